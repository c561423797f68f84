// The player's side of the exchange with Sublira's synchronize dialog: the
// line to find and the chosen position travel through three values of the
// product key; the window that waits is found by its caption and told of
// the player's work and answer by two messages.
#pragma once

#include <string>

#include "player/film_position.h"

extern const char* const kLineValue;      // the line text the player is to find
extern const char* const kTposValue;      // the chosen position in tenths of a second
extern const char* const kFrameValue;     // the chosen position in frames
extern const char* const kLastFilmValue;  // the film opened last (shared with AVI information)

// Caption of Sublira's waiting window.
extern const char* const kWaitingWindowCaption;
// Player -> waiting window: still working, wait another 15 seconds.
constexpr unsigned kKeepAliveMessage = 1029;
// Player -> waiting window: the answer is stored, end the wait.
constexpr unsigned kAnswerMessage = 1034;
// The waiting window gives up 15 s after the last keep-alive (20 s after
// its creation); the player speaks well within that.
constexpr unsigned kKeepAliveIntervalMs = 4000;

// The line Sublira asks for, with its "|" line separators shown as line
// breaks ("\r\n") for an edit box.
std::string lineToFind();
// Stores the answer: the frame number and its moment in tenths of a
// second, both as decimal text. Sublira reads them once the answer message
// arrives, so they are written first.
void storeAnswer(long frame, FilmRate rate);

// The film opened last (empty when none), and the one just opened.
std::string lastFilm();
void rememberFilm(const std::string& path);
