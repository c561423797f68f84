// The product's addresses on the web, named in texts, headers and menus.
#pragma once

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
