/*
 * Supplies the player's wording from two sources: the loaded language file and a built-in English
 * table. Each lookup hands the English text along as the fallback, so a caller need not know
 * whether loading succeeded.
 */
#include "player/player_texts.h"

#include "core/texts_with_fallback.h"

namespace {

struct EnglishText {
    int id;
    const char* text;
};

// The film causes start in lower case and have no full stop, because the error box puts them on a
// line of their own and adds the stop. Each "%s" takes one value of FilmProblem, in order: the
// frame size text needs width and then height. A new text that can be asked for needs a row here.
constexpr EnglishText kEnglish[] = {
    {kTextErrorCaption, "ERROR !"},
    {kTextPlayerCaption, "Load AVI file, play it and point me when line is in movie..."},
    {kTextControlPanel, "Control panel:"},
    {kTextLineToFind, "Remember: we're seeking for that line:"},
    {kTextCurrentPosition, "Current position:"},
    {kTextSelectedPosition, "Selected position:"},
    {kTextLineIsPlaying, "Line below is playing NOW !"},
    {kTextSpeed, "Speed"},
    {kTextQuickJump, "Quick jump"},
    {kTextSendPosition, "Send selected position to Sublira"},
    {kTextPlay, "Play"},
    {kTextPause, "Pause"},
    {kTextStop, "Stop"},
    {kTextOpenFilm, "Open AVI file..."},
    {kTextFrame, "Frame:"},
    {kTextTime, "Time:"},
    {kTextCannotOpenFile, "I can't open this file !"},
    {kTextNoFilmLoaded, "No AVI file loaded."},
    {kTextPlayerNothingWaiting, "Sublira is not waiting for a position: the player works on its own."},
    {kTextAviFilesFilter, "AVI files (*.avi)"},
    {kTextFilmMissing, "the file does not exist"},
    {kTextFilmHeld, "another program holds the file, or it may not be read"},
    {kTextFilmNotAvi, "it is not an AVI film"},
    {kTextFilmDamaged, "it is damaged or cut short"},
    {kTextFilmNotAviOrDamaged, "it is not an AVI film, or it is damaged"},
    {kTextFilmNoVideo, "it holds no video"},
    {kTextFilmVideoUnreadable, "its video cannot be read"},
    {kTextFilmNoRate, "its frame rate is not given"},
    {kTextFilmNoFrames, "it holds no frames"},
    {kTextFilmNoDecoder, "this system has no decoder for its video (%s)"},
    {kTextFilmNoVideoWindow, "the system's video window cannot be created"},
    {kTextFilmDeviceRefuses, "the system's video device cannot play it (it says: %s)"},
    {kTextFilmFrameTooLarge, "its frame size, %s x %s, is larger than a film can have"},
    {kTextFilmFramesBeyondVideo, "its header counts %s frames, but its video holds only %s"},
    {kTextFilmPictureDamaged, "its picture format is damaged"},
};

const char* english(int id)
{
    for (const EnglishText& row : kEnglish)
        if (row.id == id) return row.text;
    // An id without a row gives an empty text, not null, so the result can always be made into a
    // string.
    return "";
}

}  // namespace

bool loadPlayerTexts(const std::string& path)
{
    return loadTextsIfReadable(path, kTextNoFilmLoaded);
}

std::string playerText(int id)
{
    return textOr(id, english(id));
}
