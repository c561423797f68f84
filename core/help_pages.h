// The help as web pages, for systems without a help viewer: the folder
// "help" beside the help file ("C:\P\help.hlp" -> "C:\P\help"), one page a
// topic named by the topic's id in lower case ("C:\P\help\move_time.html"),
// and the contents as "index.html".
#pragma once

#include <string>

#include "platform/platform.h"

std::string helpPagesFolder(const std::string& helpFilePath);
std::string helpTopicPage(const std::string& helpFilePath, const char* topic);
std::string helpContentsPage(const std::string& helpFilePath);

// Opens a help page in the user's browser (the shell's program for web
// pages). When the page is missing or no browser starts, a message owned by
// `owner` says so, naming the page and the viewer the system lacks.
// True when the page was opened.
bool openHelpPage(WindowHandle owner, const std::string& page);
