#include "win32/safe_save_win32.h"

#include <windows.h>

bool saveFileOver(const std::string& from, const std::string& target)
{
    const std::string temporary = target + ".sublira-saving";
    if (!CopyFileA(from.c_str(), temporary.c_str(), FALSE)) {
        DeleteFileA(temporary.c_str());
        return false;
    }
    // ReplaceFile keeps the replaced file's attributes and security; a file
    // that does not exist yet (Save As) is simply moved into place.
    const bool targetExists = GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool replaced = targetExists
                              ? ReplaceFileA(target.c_str(), temporary.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE
                              : MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!replaced) DeleteFileA(temporary.c_str());
    return replaced;
}
