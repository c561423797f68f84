/*
 * Answers the questions of usersFilesInTheWay from the real disk, comparing files there byte for
 * byte with the resources setup carries.
 */
#include "setup/folder_probe_win32.h"

#include <windows.h>

#include <cstring>

#include "setup/payload_writer_win32.h"
#include "win32/whole_file_win32.h"

bool MachineFolderProbe::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A folder of the same name does not count as a file, nor does a path whose attributes cannot
    // be read.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MachineFolderProbe::holdsPayload(const std::string& path, const PayloadRow& row)
{
    const ResourceBytes carried =
        carriedResource(row.resource, row.kind == PayloadKind::Lan ? kLanResourceType : kExeResourceType);
    std::string bytes;
    // The sizes are compared first, so memcmp stays within both buffers. A missing resource or an
    // unreadable file gives false, and the file is then treated as the user's own.
    return carried.bytes && readWholeFile(path, bytes) && bytes.size() == carried.size &&
           std::memcmp(bytes.data(), carried.bytes, bytes.size()) == 0;
}
