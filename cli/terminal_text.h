// Texts on their way to a terminal: the language file's texts are in its
// code page and a Unicode subtitle's text is UTF-8, while the terminal reads
// UTF-8, or on Windows the code page of its console. A stream that is no
// Windows console (a file, a pipe, any terminal elsewhere) gets UTF-8.
#pragma once

#include <cstdio>
#include <string>

// The output code page of the Windows console `stream` writes to; 0 when it
// writes to no console, and so gets UTF-8.
unsigned consoleCodePageOf(std::FILE* stream);

// A language text (in the loaded language's code page) as `stream` shows it.
std::string terminalText(const std::string& languageText, std::FILE* stream);
// The same for standard error and standard output, with CR LF pairs as
// plain newlines.
std::string shownOnStderr(const std::string& languageText);
std::string shownOnStdout(const std::string& languageText);
// UTF-8 text as `stream` shows it.
std::string terminalTextFromUtf8(const std::string& text, std::FILE* stream);

// UTF-8 text in `codePage`, a character the code page lacks as '?'.
std::string utf8InCodePage(const std::string& text, unsigned codePage);
