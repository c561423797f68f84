#include "setup/payload_writer_win32.h"

ResourceBytes carriedResource(int id, const char* type)
{
    ResourceBytes resource;
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    resource.bytes = loaded ? LockResource(loaded) : nullptr;
    if (resource.bytes) resource.size = SizeofResource(nullptr, found);
    return resource;
}

bool writeResourceToFile(int id, const char* type, const std::string& path)
{
    const ResourceBytes resource = carriedResource(id, type);
    const void* bytes = resource.bytes;
    if (!bytes) return false;
    const DWORD size = resource.size;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes, size, &written, nullptr) && written == size;
    const bool closed = CloseHandle(file) != 0;
    if (whole && closed) return true;
    // A disk that filled up leaves no half file behind.
    DeleteFileA(path.c_str());
    return false;
}

namespace {

// Creates the folder and the folders above it that are missing; one that
// exists already is what we want.
void createFolders(const std::string& path)
{
    // Starting at 3 skips the drive root. For "C:\Program Files\Sublira" the first backslash found
    // is at 16, so "C:\Program Files" is created here and the full path after the loop.
    for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    CreateDirectoryA(path.c_str(), nullptr);
}

// Writes one row; false when its file could not be written.
bool writeRow(const std::string& folder, const PayloadRow& row, PayloadReporter& reporter)
{
    const std::string path = folder + row.path;
    if (row.kind == PayloadKind::Folder) {
        createFolders(path);
    } else {
        const char* type = row.kind == PayloadKind::Exe ? kExeResourceType : kLanResourceType;
        if (!writeResourceToFile(row.resource, type, path)) return false;
    }
    reporter.rowWritten(row.progress, path);
    return true;
}

}  // namespace

std::string writePayload(const std::string& folder, PayloadReporter& reporter)
{
    for (const PayloadRow& row : kPayload)
        if (!writeRow(folder, row, reporter)) return folder + row.path;
    for (const PayloadRow& row : helpPagePayload())
        if (!writeRow(folder, row, reporter)) return folder + row.path;
    return std::string();
}
