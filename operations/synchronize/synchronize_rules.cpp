/*
 * Holds the dialog's choices as plain functions that work on counts, points and paths. At OK the
 * points are first compared for a change and only then passed to canSynchronize. The rest prepares
 * the request for a reference file and tells whether the picked one is a film to remember.
 */
#include "operations/synchronize/synchronize_rules.h"

#include <cctype>

#include "core/language_texts.h"
#include "core/text_ids.h"

const char* const kLastFilmSetting = "_AVI_SYNCHRO_LASTFILE_";

int firstListCount(int recordCount)
{
    return recordCount > 0 ? recordCount / 2 : 0;
}

bool bothListsHaveLines(int recordCount)
{
    // The second list gets the larger half, so testing the first is enough: 1 record is shared as
    // 0 and 1, 2 records as 1 and 1.
    return firstListCount(recordCount) > 0;
}

SyncOkOutcome synchronizeOkOutcome(int recordCount, const SyncPoints& points)
{
    // Tested first, so untouched points report no changes even where the old starts are equal.
    if (points.newFirst == points.oldFirst && points.newSecond == points.oldSecond) return SyncOkOutcome::NoChanges;
    switch (canSynchronize(recordCount, points.oldFirst, points.oldSecond)) {
    case SyncRefusal::TooFewRecords: return SyncOkOutcome::TooFewRecords;
    case SyncRefusal::SameOldStarts: return SyncOkOutcome::SameOldStarts;
    case SyncRefusal::None: break;
    }
    return SyncOkOutcome::Run;
}

FileDialogRequest referenceRequest(WindowHandle owner, const std::string& lastFilm, std::string& proposedName)
{
    FileDialogRequest request;
    request.owner = owner;
    request.filters = {{text(kTextReferenceFilter), "*.srt;*.sub;*.txt;*.ssa;*.avi;*.wav"},
                       {text(kTextAllFilesFilter), "*.*"}};
    const std::size_t separator = lastFilm.find_last_of("\\/");
    // A bare file name has no separator and leaves the start folder empty.
    request.startFolder = separator == std::string::npos ? std::string() : lastFilm.substr(0, separator);
    proposedName = lastFilm;
    return request;
}

bool remembersAsLastFilm(const std::string& path)
{
    // For a shorter path, size() - 4 would wrap round to a huge position.
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".avi";
}
