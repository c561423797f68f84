// The offer to open a source file in the system's text editor, after a
// message that says what is wrong with it.
#pragma once

#include <string>

// The editor: the folder that holds the user's desktop folder, followed by
// "write.exe" ("write.exe" alone when that folder cannot be read).
std::string textEditorPath();

// Shows `message` (caption text 0052, error icon, Yes and No, no owner); on
// Yes opens sourcePath in the editor, or with the program associated with
// the file when the editor cannot be started.
void offerEditor(const std::string& sourcePath, const std::string& message);
