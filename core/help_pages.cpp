/*
 * Derives the paths of the web help pages from the help file's path and opens a page through the
 * shell, turning a failed opening into a warning.
 */
#include "core/help_pages.h"

#include <cctype>

#include "core/file_opening.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

std::string helpPagesFolder(const std::string& helpFilePath)
{
    const std::size_t nameStart = helpFilePath.find_last_of("\\/");
    // The separator stays on the folder, so a bare "help.hlp" gives the relative folder "help" and
    // not one at a root.
    const std::string folder = nameStart == std::string::npos ? std::string() : helpFilePath.substr(0, nameStart + 1);
    return folder + "help";
}

std::string helpTopicPage(const std::string& helpFilePath, const char* topic)
{
    std::string name = topic;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return helpPagesFolder(helpFilePath) + "\\" + name + ".html";
}

std::string helpContentsPage(const std::string& helpFilePath)
{
    return helpPagesFolder(helpFilePath) + "\\index.html";
}

bool openHelpPage(WindowHandle owner, const std::string& page)
{
    // The empty list leaves only the shell's own program to try, with no fallback viewer.
    const FileOpening opening = openWithViewers(page, {});
    if (opening == FileOpening::Opened) return true;
    const int body = opening == FileOpening::Missing ? kTextHelpPageMissing : kTextHelpPageNoBrowser;
    showMessage(owner, textWith(body, {page}), kTextHelpCannotBeShownCaption, Icon::Warning, Buttons::Ok);
    return false;
}
