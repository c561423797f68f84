/*
 * Converts texts to the encoding the receiving stream expects. Language texts go from their own
 * code page to UTF-8 and then, for a console with another code page, into that one; UTF-8 texts
 * need only the second step.
 */
#include "cli/terminal_text.h"

#include "core/code_pages.h"
#include "core/language_texts.h"
#include "platform/console/console_platform.h"

#ifndef _WIN32
// Elsewhere every terminal reads UTF-8.
unsigned consoleCodePageOf(std::FILE*)
{
    // Callers take 0 as "no console code page", which makes them leave UTF-8 unchanged.
    return 0;
}

std::string utf8InCodePage(const std::string& text, unsigned codePage)
{
    return codePageFromUtf8(text, codePage).bytes;
}
#endif

std::string terminalTextFromUtf8(const std::string& text, std::FILE* stream)
{
    constexpr unsigned kUtf8CodePage = 65001;
    const unsigned codePage = consoleCodePageOf(stream);
    return codePage == 0 || codePage == kUtf8CodePage ? text : utf8InCodePage(text, codePage);
}

std::string terminalText(const std::string& languageText, std::FILE* stream)
{
    const unsigned codePage = consoleCodePageOf(stream);
    // A console of the language's own code page shows the bytes as they are.
    if (codePage == textCodePage()) return languageText;
    // For example, a 1250 text for an 852 console goes 1250 to UTF-8 to 852.
    return terminalTextFromUtf8(utf8FromCodePage(languageText, textCodePage()), stream);
}

std::string shownOnStderr(const std::string& languageText)
{
    return terminalText(consoleText(languageText), stderr);
}

std::string shownOnStdout(const std::string& languageText)
{
    return terminalText(consoleText(languageText), stdout);
}
