// Files held in memory instead of on disk. A process whose work files no
// other program reads (the command line) names its work folder, and every
// file under it then lives in memory for as long as the process runs: no
// folder is made, nothing reaches the disk and nothing is left behind. The
// calls below work on the disk for every other path, and for every path
// where the C library cannot make a stream over memory (it is the GNU C
// library's; the Windows programs keep their work files on disk).
#pragma once

#include <cstdio>
#include <string>

// Holds every file under `folder` in memory from now on; false, and nothing
// changes, where the system cannot.
bool holdFilesInMemory(const std::string& folder);
// Lets go of the held files (their memory is freed once no stream of them is
// open) and keeps later files on disk again.
void releaseFilesInMemory();
// True when `path` lies in the folder held in memory.
bool isHeldInMemory(const std::string& path);

// std::fopen for every path ("rb", "wb", "ab", "r+b", "w+b"), errno set on
// failure as there.
std::FILE* openFile(const std::string& path, const char* mode);
// std::remove: true when the file was there and is gone.
bool deleteFile(const std::string& path);
// True, with its size in bytes, when `path` is a regular file.
bool regularFileSize(const std::string& path, unsigned long long& size);
