#include "cli/source_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/reader_frame.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "platform/console/console_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// No subtitle file the readers take is larger: 20,000 lines of the reading
// loop, each of at most 999 bytes and each taking at most five more lines of
// its record with it (an SRT time line's text lines). A longer input (an
// endless pipe, /dev/zero) is no subtitle file, and reading it to its end
// would fill the disk.
constexpr unsigned long long kLargestSubtitleFile = static_cast<unsigned long long>(kReaderLineLimit) * 6 *
                                                    kMaxLineBytes;

enum class CopyOutcome { Copied, Failed, TooLarge };

// Copies an open stream into `to`, at most kLargestSubtitleFile bytes; a
// copy that stops leaves no file.
CopyOutcome copyStream(std::FILE* from, const std::string& to)
{
    CopyOutcome outcome = CopyOutcome::Copied;
    {
        File output(to, "wb");
        if (!output) return CopyOutcome::Failed;
        char block[65536];
        std::size_t got;
        unsigned long long total = 0;
        while (outcome == CopyOutcome::Copied && (got = std::fread(block, 1, sizeof block, from)) > 0) {
            total += got;
            if (total > kLargestSubtitleFile)
                outcome = CopyOutcome::TooLarge;
            else if (std::fwrite(block, 1, got, output.get()) != got)
                outcome = CopyOutcome::Failed;
        }
        if (outcome == CopyOutcome::Copied && (std::ferror(from) || std::fflush(output.get()) != 0))
            outcome = CopyOutcome::Failed;
    }
    if (outcome != CopyOutcome::Copied) removeFile(to);
    return outcome;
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

int refuseTooLarge(const std::string& given)
{
    return refuse(given, textWith(kTextLargerThanAnySubtitleFile, {std::to_string(kLargestSubtitleFile)}));
}

int refuseCopy(const std::string& given, CopyOutcome outcome)
{
    return outcome == CopyOutcome::TooLarge ? refuseTooLarge(given) : refuse(given, "cannot be read");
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
    static int copies = 0;
    const std::string copy = workFilePath(("\\source-copy-" + std::to_string(++copies)).c_str());
    if (given == "-") {
#ifdef _WIN32
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        const CopyOutcome copied = copyStream(stdin, copy);
        if (copied != CopyOutcome::Copied) return refuseCopy(given, copied);
        usable = copy;
        nameTheSubject(given);
        return kSuccess;
    }
    struct stat status {};
    if (stat(given.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            struct stat folder {};
            const bool folderThere = stat(folderOf(given).c_str(), &folder) == 0;
            return refuse(given, text(folderThere ? kTextNoSuchFile : kTextNoSuchFolder));
        }
        if (errno == ENOTDIR) return refuse(given, text(kTextNoSuchFolder));
        return refuse(given, std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) return refuse(given, "it is a folder");
    std::FILE* file = std::fopen(given.c_str(), "rb");
    if (!file) return refuse(given, errno == EACCES ? text(kTextPermissionDenied) : std::strerror(errno));
    nameTheSubject(given);
    if (S_ISREG(status.st_mode)) {
        std::fclose(file);
        if (static_cast<unsigned long long>(status.st_size) > kLargestSubtitleFile) return refuseTooLarge(given);
        usable = given;
        return kSuccess;
    }
    // A pipe or a device: read once, into the work folder.
    const CopyOutcome copied = copyStream(file, copy);
    std::fclose(file);
    if (copied != CopyOutcome::Copied) return refuseCopy(given, copied);
    usable = copy;
    return kSuccess;
}
