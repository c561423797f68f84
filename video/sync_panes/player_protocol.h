// What Sublira and the AVI player agree on: the registry values that carry
// the line to find and the position chosen, the caption of the window that
// waits for the player, its two messages and how long it waits.
#pragma once

#include <cstddef>
#include <string>

// Registry values of the product key.
extern const char* const kPlayerLineValue;   // the line text the player is to find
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

// The box shown when the wait runs out.
extern const char* const kPlayerNotRespondingText;
extern const char* const kPlayerNotRespondingCaption;

// The player program in the installation folder.
std::string playerProgramPath(const std::string& installFolder);

// The most characters of a line the player is handed: a standard line's
// text of at most 999 bytes.
constexpr std::size_t kPlayerLineCharacters = 999;

// Before the player starts: the line text is handed over and both answer
// values are emptied, so that only what the player stores during this wait
// can become the line's new time. The line goes in Unicode, every letter as
// the source has it: `lineText` is UTF-8 when `utf8` (a Unicode source),
// otherwise in the language's code page.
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
