/*
 * Supplies the player's words, taking each from the loaded language file and falling back on the
 * English table here. The table is searched by text number, so its rows may stand in any order.
 */
#include "player/player_texts.h"

#include "core/texts_with_fallback.h"

const char* const kNothingWaitingText =
    "Sublira is not waiting for a position: the player works on its own.";
const char* const kFilmFilterName = "AVI files (*.avi)";

namespace {

struct EnglishText {
    int id;
    const char* text;
};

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
};

const char* english(int id)
{
    for (const EnglishText& row : kEnglish)
        if (row.id == id) return row.text;
    // A number without a row gives an empty text, not a null pointer, so a new text needs its row
    // in kEnglish.
    return "";
}

}  // namespace

bool loadPlayerTexts(const std::string& path)
{
    // kTextNoFilmLoaded, 260, is the highest text number in the table.
    return loadTextsIfReadable(path, kTextNoFilmLoaded);
}

std::string playerText(int id)
{
    return textOr(id, english(id));
}
