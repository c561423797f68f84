// The player's side of the exchange with Sublira's synchronize dialog: the
// line to find and the chosen position travel through three values of the
// product key; the window that waits is found by its caption and told of
// the player's work and answer by two messages.
#pragma once

#include <string>

#include "player/film_position.h"
#include "video/player_link/player_protocol.h"

extern const char* const kLastFilmValue;  // the film opened last (shared with AVI information)

// The values, the waiting window's caption and its messages are Sublira's
// (video/player_link/player_protocol.h). The waiting window gives up
// kPlayerKeepAliveMs after the last keep-alive; the player speaks well
// within that.
constexpr unsigned kKeepAliveIntervalMs = 4000;
static_assert(kKeepAliveIntervalMs * 3 <= kPlayerKeepAliveMs, "keep-alives well within the wait");

// The line Sublira asks for (UTF-8: it is handed over in Unicode), with its
// "|" line separators shown as line breaks ("\r\n") for an edit box.
std::string lineToFind();
// Stores the answer: the frame number and its moment in tenths of a
// second, both as decimal text. Sublira reads them once the answer message
// arrives, so they are written first.
void storeAnswer(long frame, FilmRate rate);

// The film opened last (empty when none), and the one just opened.
std::string lastFilm();
void rememberFilm(const std::string& path);
