// The Help menu's documents in the program folder: the read-me and the FAQ
// document of the language (text 0332). Each opens with the program the
// shell has for its kind of file, else with the system's own viewer for it;
// when none can show it, or it is not there, a message owned by `frame`
// names the file.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

void openReadme(WindowHandle frame);
void openFaq(WindowHandle frame);

// The viewers tried after the shell: the text editor, then the word
// processor for the read-me; the word processor and its older name for the
// rich-text FAQ documents.
const std::vector<std::string>& readmeViewers();
const std::vector<std::string>& faqViewers();
