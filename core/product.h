// The product's addresses on the web, named in texts, headers and menus.
#pragma once

// The home page, where the installation package can be had.
extern const char* const kHomePage;
// The product's discussion forum (Help menu, Forum).
extern const char* const kForumPage;
