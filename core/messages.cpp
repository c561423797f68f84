/*
 * Both functions turn text numbers into words, put them in the platform's message box and hand
 * back the user's answer unchanged.
 */
#include "core/messages.h"

#include "core/language_texts.h"

Answer showTextMessage(WindowHandle owner, int bodyText, int captionText, Icon icon, Buttons buttons)
{
    const std::string caption = text(captionText);
    return platform().messageBox(owner, text(bodyText), caption, icon, buttons);
}

Answer showMessage(WindowHandle owner, const std::string& body, int captionText, Icon icon, Buttons buttons)
{
    return platform().messageBox(owner, body, text(captionText), icon, buttons);
}
