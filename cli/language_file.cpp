/*
 * Picks the language file by trying paths in order and returning the first that is a regular file
 * and opens for reading. A requested path is the only one tried, with no fallback; otherwise the
 * list starts at the program's own folder, climbs its parents and ends with the source tree if the
 * build names one.
 */
#include "cli/language_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kEnglishFile = "ENGLISH_language.lan";
constexpr int kFoldersUp = 4;

bool readable(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    return std::ifstream(path, std::ios::binary).good();
}

fs::path executableFolder(const char* argv0)
{
    std::error_code error;
#ifndef _WIN32
    // Where this link cannot be read, argv0 decides the folder.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    if (!argv0 || !*argv0) return fs::path();
    const fs::path given = fs::absolute(fs::path(argv0), error);
    return error ? fs::path() : given.parent_path();
}

std::vector<fs::path> candidates(const char* argv0)
{
    std::vector<fs::path> places;
    fs::path folder = executableFolder(argv0);
    if (!folder.empty()) {
        places.push_back(folder / kEnglishFile);
        places.push_back(folder / "languages" / kEnglishFile);
        // Covers the program's folder and up to four folders above it.
        for (int up = 0; up <= kFoldersUp && !folder.empty(); ++up) {
            places.push_back(folder / "resources" / "languages" / kEnglishFile);
            const fs::path parent = folder.parent_path();
            // The root is its own parent, so going on would repeat it.
            if (parent == folder) break;
            folder = parent;
        }
    }
#ifdef SUBLIRA_SOURCE_DIR
    places.push_back(fs::path(SUBLIRA_SOURCE_DIR) / "resources" / "languages" / kEnglishFile);
#endif
    return places;
}

}  // namespace

std::string findLanguageFile(const std::string& requested, const char* argv0)
{
    if (!requested.empty()) return readable(requested) ? requested : std::string();
    for (const fs::path& place : candidates(argv0))
        if (readable(place)) return place.string();
    return std::string();
}
