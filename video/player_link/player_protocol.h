// What Sublira and the AVI player agree on: the registry values that carry
// the line to find and the position chosen, the caption of the window that
// waits for the player, its two messages and how long it waits.
#pragma once

#include <cstddef>
#include <string>

#include "formats/standard_file.h"

// Registry values of the product key.
extern const char* const kPlayerLineValue;  // the line text the player is to find
// The line value holds a whole line of the standard file, longer than a
// setting may be; both sides read it with this limit (terminator included).
constexpr std::size_t kPlayerLineBytes = kMaxLineBytes + 1;
extern const char* const kPlayerTposValue;   // the chosen position in TPOS
extern const char* const kPlayerFrameValue;  // the chosen position in frames

// The player finds the waiting window by this caption.
extern const char* const kPlayerWaitCaption;
// Player -> waiting window: still working, extend the wait.
constexpr unsigned kPlayerKeepAliveMessage = 1024 + 5;
// Player -> waiting window: the answer is stored, end the wait.
constexpr unsigned kPlayerAnsweredMessage = 1024 + 10;

// The wait for the first contact, and the wait each keep-alive allows.
constexpr unsigned kPlayerFirstContactMs = 20000;
constexpr unsigned kPlayerKeepAliveMs = 15000;
// The pause between the player's answer and the end of the wait.
constexpr unsigned kPlayerAnswerPauseMs = 200;

// The player holds a named object of this name (a mutex) for as long as it
// runs, so a wait can tell a player that handed the line on to one already
// running from a player that has ended.
extern const char* const kPlayerRunningClaim;

// The player program in the installation folder.
std::string playerProgramPath(const std::string& installFolder);

// Before the player starts: the line text (at most kPlayerLineBytes - 1
// bytes of it) is handed over and both answer values are emptied, so that
// only what the player stores during this wait can become the line's new
// time. The line goes in Unicode, every letter as the source has it:
// `lineText` is UTF-8 when `utf8` (a Unicode source), otherwise in the
// language's code page; the player reads at most kPlayerLineBytes - 1
// characters of it.
void handLineToPlayer(const std::string& lineText, bool utf8);

// What the player left when the wait ended.
struct PlayerAnswer {
    bool given = false;     // false: the pane keeps its value
    int value = 0;          // in the source's unit
    std::string shownText;  // the stored text, shown as it was read
};

// Reads the answer in the source's unit: TPOS from the TPOS value; frames
// from the frame value, taken only when both values are stored.
PlayerAnswer takePlayerAnswer(bool frameBased);
