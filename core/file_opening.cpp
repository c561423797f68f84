#include "core/file_opening.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

// The shell's results up to this value mean failure.
constexpr int kShellFailureLimit = 32;

bool fileExists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

}  // namespace

FileOpening openWithViewers(const std::string& path, const std::vector<std::string>& viewers)
{
    // A viewer given a missing file would offer to create it: say it is missing instead.
    if (!fileExists(path)) return FileOpening::Missing;
    if (platform().shellOpen(path, "") > kShellFailureLimit) return FileOpening::Opened;
    for (const std::string& viewer : viewers)
        if (platform().shellOpen(viewer, "\"" + path + "\"") > kShellFailureLimit) return FileOpening::Opened;
    return FileOpening::NoProgram;
}

std::string viewerList(const std::vector<std::string>& viewers)
{
    std::string list;
    for (const std::string& viewer : viewers) list += (list.empty() ? "" : ", ") + viewer;
    return list;
}
