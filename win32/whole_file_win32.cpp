#include "win32/whole_file_win32.h"

#include <windows.h>

bool readWholeFile(const std::string& path, std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    bool whole = high == 0 && size != INVALID_FILE_SIZE;
    if (whole) {
        bytes.assign(size, '\0');
        DWORD read = 0;
        whole = size == 0 || (ReadFile(file, &bytes[0], size, &read, nullptr) && read == size);
    }
    CloseHandle(file);
    return whole;
}
