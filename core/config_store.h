// The program's settings: text values of the product's registry key.
// Every call opens the key for full access; a key that cannot be opened is
// a broken installation and ends the program with the reinstall message.
#pragma once

#include <cstddef>
#include <string>

// The value `name`, empty when it does not exist. The result stays valid
// until the next configGet (one static area, as callers expect); copy it to
// keep two values at once.
const std::string& configGet(const std::string& name);
// A value that may be longer than a setting (at most `byteLimit` bytes);
// empty when it is missing or longer.
std::string configGetLong(const std::string& name, std::size_t byteLimit);
void configSet(const std::string& name, const std::string& text);
void configDelete(const std::string& name);
// A value in Unicode (UTF-8 here), through the wide registry calls: empty
// when missing or longer than `characterLimit` characters.
std::string configGetUnicode(const std::string& name, std::size_t characterLimit);
void configSetUnicode(const std::string& name, const std::string& utf8);
// Copies `from` into `to` and removes `from`; the moved text is left in
// appState().textBuffer.
void configMove(const std::string& from, const std::string& to);

// Decimal value of a setting: 0 for empty or non-numeric text.
int configInt(const std::string& name);
// A confirmation or display switch (_CNF_ASK_n): on when empty or absent.
bool switchOn(const std::string& name);

// The message shown before the program ends when the key cannot be opened.
extern const char* const kReinstallMessage;
extern const char* const kReinstallCaption;
// Shows the reinstall message (with or without the home-page sentence) and
// ends the process with exit code 0.
[[noreturn]] void reinstallAndExit(bool withHomePage);
