// The player's words: texts of the language file named by LANGUAGE, or the
// English ones built in when that file cannot be read (the player then
// still works).
#pragma once

#include <string>

#include "core/text_ids.h"

// Language texts the player shows, by number (with kTextErrorCaption,
// kTextPlayerNothingWaiting, kTextAviFilesFilter and the causes of a refused
// film, kTextFilmMissing to kTextFilmPictureDamaged).
constexpr int kTextPlayerCaption = 213;   // "Load AVI file, play it and point me when line is in movie..."
constexpr int kTextControlPanel = 214;
constexpr int kTextLineToFind = 215;      // "Remember: we're seeking for that line:"
constexpr int kTextCurrentPosition = 216;
constexpr int kTextSelectedPosition = 217;
constexpr int kTextLineIsPlaying = 218;   // the button that selects the current position
constexpr int kTextSpeed = 219;
constexpr int kTextQuickJump = 220;
constexpr int kTextSendPosition = 221;
constexpr int kTextPlay = 222;
constexpr int kTextPause = 223;
constexpr int kTextStop = 224;
constexpr int kTextOpenFilm = 225;
constexpr int kTextFrame = 228;
constexpr int kTextTime = 229;
constexpr int kTextCannotOpenFile = 254;  // "I can't open this file !"
constexpr int kTextNoFilmLoaded = 260;    // "No AVI file loaded."

// Loads the language file at `path`; false (and the English texts) when it
// cannot be read or is not a language file.
bool loadPlayerTexts(const std::string& path);
// Text `id` in the loaded language, or in English.
std::string playerText(int id);
