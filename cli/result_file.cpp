/*
 * Delivers a finished file to standard output, a device or an ordinary path. writeResultFile
 * chooses the way by what the output path is at that moment. New and regular files go through
 * replaceThroughSibling, which first completes a file next to the target and then renames it over
 * the target; devices and pipes are written directly. Failures on these paths end in refuse, which
 * prints the message and supplies the status.
 */
#include "cli/result_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "cli/exit_status.h"
#include "cli/error_report.h"
#include "formats/standard_file.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
// The Windows headers have _access but no W_OK; 2 is its mode for write permission.
#define W_OK 2
#define access _access
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

int processId()
{
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

// The file is read completely before anything is printed, so a failed read puts nothing on stdout.
int writeToStdout(const std::string& from)
{
    std::string bytes;
    if (!readFileBytes(from, bytes)) return kRefused;
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 ? kSuccess : kRefused;
}

// The Windows device names that stand for no file ("NUL", "CON").
bool isWindowsDeviceName(const std::string& outputPath)
{
#ifdef _WIN32
    // Only the last path component is compared, in upper case, so "out\nul" counts as the device
    // too.
    std::string name = fs::path(outputPath).filename().string();
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name == "NUL" || name == "CON";
#else
    (void)outputPath;
    return false;
#endif
}

int refuse(const std::string& outputPath, const std::string& reason)
{
    reportError("cannot write " + outputPath + (reason.empty() ? "" : ": " + reason));
    return kRefused;
}

// A sibling name no other run uses at the same time: the process id and a
// random number.
fs::path uniqueSibling(const fs::path& target)
{
    // Seeded once per process, so later calls continue the sequence. The name extends the target's
    // own path, which keeps both in one folder and lets the final rename stay within a file
    // system.
    static std::mt19937 generator(std::random_device{}());
    return target.string() + ".sublira-part-" + std::to_string(processId()) + "-" +
           std::to_string(generator() % 1000000000u);
}

// Puts `from` at `partial`: moved when allowed and on the same file system,
// copied otherwise.
bool placeAt(const std::string& from, const fs::path& partial, bool consume)
{
    // `consume` permits a move but does not promise one: when the rename fails, for instance
    // across file systems, the copy below is made and `from` remains.
    if (consume) {
        std::error_code error;
        fs::rename(from, partial, error);
        if (!error) return true;
    }
    return copyFileOver(from, partial.string());
}

int replaceThroughSibling(const std::string& from, const fs::path& target, bool targetExists, bool consume)
{
    std::error_code error;
    fs::perms mode = fs::perms::none;
    if (targetExists) {
        // Read before the replacement, because the file renamed into place brings its own mode
        // along.
        mode = fs::status(target, error).permissions();
        // Renaming over a file can succeed on POSIX systems although the file itself is read-only,
        // so this has to be asked explicitly.
        if (access(target.string().c_str(), W_OK) != 0) return refuse(target.string(), "it is read-only");
    }
    const fs::path partial = uniqueSibling(target);
    if (!placeAt(from, partial, consume)) {
        fs::remove(partial, error);
        return refuse(target.string(), std::string());
    }
    // Done before the rename, so the new content does not appear under the target's name with
    // another mode first.
    if (targetExists) fs::permissions(partial, mode, error);
    fs::rename(partial, target, error);
    if (error) {
        // A second error code, since remove would overwrite the reason that the message below
        // reports.
        std::error_code ignored;
        fs::remove(partial, ignored);
        return refuse(target.string(), error.message());
    }
    return kSuccess;
}

}  // namespace

// With `consume` the caller must not count on `from` afterwards, even when the result is kRefused.
int writeResultFile(const std::string& from, const std::string& outputPath, bool consume)
{
    if (outputPath == "-") return writeToStdout(from);
    std::error_code error;
    if (isWindowsDeviceName(outputPath))
        return copyFileOver(from, outputPath) ? kSuccess : refuse(outputPath, std::string());
    const fs::file_status status = fs::status(outputPath, error);  // follows links
    if (!fs::exists(status)) return replaceThroughSibling(from, outputPath, false, consume);
    if (fs::is_directory(status)) return refuse(outputPath, "it is a folder");
    if (!fs::is_regular_file(status)) {
        // A device or a pipe: write into it, never put a file in its place.
        return copyFileOver(from, outputPath) ? kSuccess : refuse(outputPath, std::string());
    }
    // A link is resolved to its real file, so the sibling is created there and the link itself
    // survives the rename.
    const fs::path target = fs::is_symlink(fs::symlink_status(outputPath, error))
                                ? fs::canonical(outputPath, error)
                                : fs::path(outputPath);
    if (error) return refuse(outputPath, error.message());
    return replaceThroughSibling(from, target, true, consume);
}
