#include "cli/result_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/failure_cause.h"
#include "cli/signal_cleanup.h"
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

// Why the last C library call failed; a failure that set no errno (a short
// write without a reason) says nothing more.
std::string lastCause(int errnoValue)
{
    return errnoValue != 0 ? writeFailureCause(errnoValue) : std::string();
}

// Copies `from` over `to`; false with the errno of the failing call (0 when
// it gave none) in `failure`.
bool copyOver(const std::string& from, const std::string& to, int& failure)
{
    failure = 0;
    std::FILE* source = std::fopen(from.c_str(), "rb");
    if (!source) {
        failure = errno;
        return false;
    }
    errno = 0;
    std::FILE* target = std::fopen(to.c_str(), "wb");
    if (!target) {
        failure = errno;
        std::fclose(source);
        return false;
    }
    std::vector<char> block(65536);
    std::size_t got;
    bool copied = true;
    while (copied && (got = std::fread(block.data(), 1, block.size(), source)) > 0) {
        errno = 0;
        if (std::fwrite(block.data(), 1, got, target) != got) {
            failure = errno;
            copied = false;
        }
    }
    if (copied && std::ferror(source)) copied = false;
    std::fclose(source);
    errno = 0;
    // The last buffered bytes reach the disk here: a full disk may show
    // only now.
    if (std::fclose(target) != 0 && copied) {
        failure = errno;
        copied = false;
    }
    return copied;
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
bool placeAt(const std::string& from, const fs::path& partial, bool consume, int& failure)
{
    if (consume) {
        std::error_code error;
        fs::rename(from, partial, error);
        if (!error) return true;
    }
    return copyOver(from, partial.string(), failure);
}

int replaceThroughSibling(const std::string& from, const fs::path& target, bool targetExists, bool consume)
{
    std::error_code error;
    fs::perms mode = fs::perms::none;
    if (targetExists) {
        mode = fs::status(target, error).permissions();
        if (access(target.string().c_str(), W_OK) != 0) return refuse(target.string(), "it is read-only");
    }
    const fs::path partial = uniqueSibling(target);
    // Named before it exists, so a signal from now on removes it.
    removeFileOnSignal(partial.string());
    int failure = 0;
    if (!placeAt(from, partial, consume, failure)) {
        fs::remove(partial, error);
        forgetFileOnSignal();
        return refuse(target.string(), lastCause(failure));
    }
    if (targetExists) fs::permissions(partial, mode, error);
    fs::rename(partial, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        forgetFileOnSignal();
        return refuse(target.string(), writeFailureCause(error));
    }
    forgetFileOnSignal();
    return kSuccess;
}

// A device or a pipe: written into, never replaced.
int writeInPlace(const std::string& from, const std::string& outputPath)
{
    int failure = 0;
    return copyOver(from, outputPath, failure) ? kSuccess : refuse(outputPath, lastCause(failure));
}

}  // namespace

int writeResultFile(const std::string& from, const std::string& outputPath, bool consume)
{
    if (outputPath == "-") return writeToStdout(from);
    std::error_code error;
    if (isWindowsDeviceName(outputPath)) return writeInPlace(from, outputPath);
    const fs::file_status status = fs::status(outputPath, error);  // follows links
    if (!fs::exists(status)) return replaceThroughSibling(from, outputPath, false, consume);
    if (fs::is_directory(status)) return refuse(outputPath, "it is a folder");
    if (!fs::is_regular_file(status)) return writeInPlace(from, outputPath);
    const fs::path target = fs::is_symlink(fs::symlink_status(outputPath, error)) ? fs::canonical(outputPath, error)
                                                                                  : fs::path(outputPath);
    if (error) return refuse(outputPath, writeFailureCause(error));
    return replaceThroughSibling(from, target, true, consume);
}
