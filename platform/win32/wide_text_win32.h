// The texts the program shows are bytes in the language file's code page
// (the subtitle lines are shown in the same one); the windows get them as
// UTF-16 through the wide-character functions, so they read the same on a
// system of any language.
#pragma once

#include <windows.h>

#include <string>

// The code page of the language texts; one the system lacks falls back to
// Windows-1252. For a language that reads from the right it also lays the
// process's new windows out from the right.
void setWideTextCodePage(unsigned codePage);
// Hebrew reads right to left.
bool wideTextReadsRightToLeft();
// The character set a font needs for the code page's letters.
BYTE wideTextCharset();

// A language text as a window shows it; in a language that reads from the
// right, each of its lines is embedded right to left (platform/reading_order.h).
std::wstring widen(const std::string& text);
// A subtitle line as every window lists it (the document windows, the
// synchronize dialog, the player): UTF-8 when the file is Unicode (`utf8`),
// otherwise bytes in the language's code page, as the texts around it.
std::wstring widenSubtitleText(const std::string& text, bool utf8);
// The way back, for a line a window lists.
std::string narrowSubtitleText(const std::wstring& text, bool utf8);
// A line made of a language text and parts in other code pages (a file's
// name) shown as one: in a language that reads from the right, the whole
// line is embedded right to left, so the name stands where a reader of
// the language expects it.
std::wstring shownAsOneLine(const std::wstring& line);
// A window's text back in the language's code page, without those marks.
std::string narrow(const std::wstring& text);
// File names and paths are in the system's own code page.
std::wstring widenSystemText(const std::string& text);
std::string narrowSystemText(const std::wstring& text);
