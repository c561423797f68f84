/*
 * Sorts the error of a failed write into a few causes and returns the language file's text for
 * each, or the system's own message when none fits. An errno value is wrapped in an error_code
 * first, so both overloads share one classification.
 */
#include "cli/failure_cause.h"

#include <cerrno>

#include "core/language_texts.h"
#include "core/text_ids.h"

namespace {

enum class Cause { PermissionDenied, NoSuchFolder, DiskFull, Other };

Cause causeOf(const std::error_code& error)
{
#ifdef _WIN32
    // The Windows calls' own codes, as std::filesystem reports them.
    if (error.category() == std::system_category()) {
        constexpr int kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5, kWriteProtect = 19, kHandleDiskFull = 39,
                      kDiskFull = 112, kInvalidName = 123;
        // A code not listed leaves the switch and still goes through the portable comparison
        // below.
        switch (error.value()) {
        case kAccessDenied:
        case kWriteProtect: return Cause::PermissionDenied;
        case kFileNotFound:
        case kPathNotFound:
        case kInvalidName: return Cause::NoSuchFolder;
        case kHandleDiskFull:
        case kDiskFull: return Cause::DiskFull;
        default: break;
        }
    }
#endif
    // Maps the code to a portable condition where one exists, so the same comparisons serve system
    // codes and errno values.
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return Cause::PermissionDenied;
    // The second condition arises when a path runs through a plain file, as in film.srt/out.srt.
    if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory)
        return Cause::NoSuchFolder;
    if (condition == std::errc::no_space_on_device) return Cause::DiskFull;
#ifdef EDQUOT
    // std::errc has no name for an exhausted disk quota, so the condition is built from the macro,
    // where the platform defines it.
    if (condition == std::error_condition(EDQUOT, std::generic_category())) return Cause::DiskFull;
#endif
    return Cause::Other;
}

}  // namespace

std::string writeFailureCause(const std::error_code& error)
{
    switch (causeOf(error)) {
    case Cause::PermissionDenied: return text(kTextPermissionDenied);
    case Cause::NoSuchFolder: return text(kTextNoSuchFolder);
    case Cause::DiskFull: return text(kTextDiskFull);
    case Cause::Other: break;
    }
    return error.message();
}

std::string writeFailureCause(int errnoValue)
{
    // errno numbers belong to the generic category; under the system category Windows would read
    // them as its own codes. ENOSPC, for example, ends as the disk-full text.
    return writeFailureCause(std::error_code(errnoValue, std::generic_category()));
}
