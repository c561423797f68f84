// Message boxes in the language file's words. The caption's text is copied
// before the body is looked up, because a lookup's result lasts only two
// further lookups; every box of the program goes through here so that rule
// is kept in one place.
#pragma once

#include <string>

#include "platform/platform.h"

// Caption and body both language texts.
Answer showTextMessage(WindowHandle owner, int bodyText, int captionText, Icon icon, Buttons buttons);
// A body already made, under the caption text `captionText`.
Answer showMessage(WindowHandle owner, const std::string& body, int captionText, Icon icon, Buttons buttons);
