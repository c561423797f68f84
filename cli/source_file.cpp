/*
 * Turns the name a user gave into a path that can be opened repeatedly. resolveSourceFile hands a
 * plain file back unchanged and sends everything else through copyStream into a numbered work
 * file. Failures go through refuse, which puts the display name before the cause. Once the input
 * is usable, the console platform is told that name, so messages speak of the user's file and not
 * of a work copy.
 */
#include "cli/source_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "formats/standard_file.h"
#include "platform/console/console_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Copies an open stream into `to`; false on a read or write error.
bool copyStream(std::FILE* from, const std::string& to)
{
    File output(to, "wb");
    if (!output) return false;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, from)) > 0)
        if (std::fwrite(block, 1, got, output.get()) != got) return false;
    // fread returns 0 both at the end and on an error, and only ferror tells them apart. The flush
    // brings out write errors of the last buffered block.
    return !std::ferror(from) && std::fflush(output.get()) == 0;
}

std::string folderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    // The separator is kept, so "/film.srt" gives "/" and not an empty path.
    return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

int refuse(const std::string& given, const std::string& cause)
{
    reportError(displayName(given) + ": " + cause);
    return kRefused;
}

void nameTheSubject(const std::string& given)
{
    // On a platform of another type the cast gives null and nothing is set.
    if (auto* console = dynamic_cast<ConsolePlatform*>(&platform())) console->setSubject(displayName(given));
}

}  // namespace

std::string displayName(const std::string& given)
{
    if (given == "-") return "standard input";
    const std::size_t separator = given.find_last_of("/\\");
    return separator == std::string::npos ? given : given.substr(separator + 1);
}

int resolveSourceFile(const std::string& given, std::string& usable)
{
    // The number rises with every call, so two copied sources in one run do not overwrite each
    // other.
    static int copies = 0;
    const std::string copy = workFilePath(("\\source-copy-" + std::to_string(++copies)).c_str());
    if (given == "-") {
#ifdef _WIN32
        // In text mode Windows would turn CR LF into LF and stop at a Ctrl-Z byte.
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        if (!copyStream(stdin, copy)) return refuse(given, "cannot be read");
        usable = copy;
        nameTheSubject(given);
        return kSuccess;
    }
    struct stat status {};
    if (stat(given.c_str(), &status) != 0) {
        // A missing file and a missing folder give the same ENOENT; a second stat on the folder
        // tells them apart. ENOTDIR below means that a part of the path is a file, as in
        // "film.srt/x".
        if (errno == ENOENT) {
            struct stat folder {};
            const bool folderThere = stat(folderOf(given).c_str(), &folder) == 0;
            return refuse(given, folderThere ? "no such file" : "no such folder");
        }
        if (errno == ENOTDIR) return refuse(given, "no such folder");
        return refuse(given, std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) return refuse(given, "it is a folder");
    // stat succeeds without read permission, so opening is what shows whether the file can be
    // read. A pipe is copied from this same handle, because its bytes can be read only once.
    std::FILE* file = std::fopen(given.c_str(), "rb");
    if (!file) return refuse(given, errno == EACCES ? "permission denied" : std::strerror(errno));
    nameTheSubject(given);
    if (S_ISREG(status.st_mode)) {
        std::fclose(file);
        usable = given;
        return kSuccess;
    }
    // A pipe or a device: read once, into the work folder.
    const bool copied = copyStream(file, copy);
    std::fclose(file);
    if (!copied) return refuse(given, "cannot be read");
    usable = copy;
    return kSuccess;
}
