#include "setup/folder_probe_win32.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "setup/payload_writer_win32.h"

namespace {

// Closes the file handle when the comparison ends, however it ends.
struct FileHandle {
    HANDLE handle;
    ~FileHandle()
    {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

bool MachineFolderProbe::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MachineFolderProbe::holdsPayload(const std::string& path, const PayloadRow& row)
{
    const ResourceBytes carried =
        carriedResource(row.resource, row.kind == PayloadKind::Lan ? kLanResourceType : kExeResourceType);
    if (!carried.bytes) return false;
    FileHandle file{CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    const DWORD size = GetFileSize(file.handle, &high);
    if (high != 0 || size != carried.size) return false;
    std::vector<char> bytes(size);
    DWORD read = 0;
    if (size > 0 && (!ReadFile(file.handle, bytes.data(), size, &read, nullptr) || read != size)) return false;
    return size == 0 || std::memcmp(bytes.data(), carried.bytes, size) == 0;
}
