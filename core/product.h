// The product's addresses on the web, named in texts, headers and menus, and
// its keys in the registry.
#pragma once

#include <string>

// The product's key under HKEY_LOCAL_MACHINE: the installer writes it, every
// program reads its settings there, the uninstaller deletes it.
constexpr const char* kProductKey = "Software\\Korvane\\Sublira";
// The system's entry for the product among the installed programs, under
// HKEY_LOCAL_MACHINE.
constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sublira";
// A key under HKEY_LOCAL_MACHINE named as the registry editor shows it, for
// messages and logs (HKEY_LOCAL_MACHINE\Software\...).
std::string machineKeyName(const char* key);

// The home page, where the installation package can be had.
extern const char* const kHomePage;
// The product's discussion forum (Help menu, Forum).
extern const char* const kForumPage;
// How to translate the program into another language (the translators' box).
extern const char* const kTranslationPage;
// What a donation pays for and how to make one, in English and in Polish.
extern const char* const kDonationPage;
extern const char* const kDonationPagePolish;
// The address the about box writes to.
extern const char* const kContactAddress;
