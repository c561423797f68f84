// Positions in a film counted in frames, and what the player shows of them:
// the clock text hh:mm:ss.t, the position in tenths of a second (TPOS),
// steps, quick jumps and the playback speeds.
#pragma once

#include <cstdint>
#include <string>

// The film's own rate as its header gives it: `rate` / `scale` frames per
// second (25/1, 30000/1001, ...).
struct FilmRate {
    std::uint32_t rate = 0;
    std::uint32_t scale = 0;
    bool usable() const { return rate != 0 && scale != 0; }
};

// What the player knows of an opened film.
struct FilmShape {
    FilmRate rate;
    long frameCount = 0;  // the last frame is frameCount - 1
};

// The moment frame `frame` starts, in tenths of a second, to the nearest
// tenth (half a tenth rounds up). 0 for a rate that is not usable.
long frameToTpos(long frame, FilmRate rate);
// The moment in milliseconds, rounded down.
long long frameToMilliseconds(long frame, FilmRate rate);
// The frame shown at `milliseconds` (the last frame that has started).
long millisecondsToFrame(long long milliseconds, FilmRate rate);
// "hh:mm:ss.t" of the moment frame `frame` starts (the tenth rounded down,
// so the clock never runs ahead of the picture).
std::string clockText(long frame, FilmRate rate);

// `frame` held inside the film: 0 to frameCount - 1 (0 for an empty film).
long clampFrame(long frame, const FilmShape& film);
// The frame `tenths` tenths of a second away from `frame` (negative: back),
// the distance rounded to whole frames, held inside the film.
long jumpFrame(long frame, long tenths, const FilmShape& film);

// Quick jumps the player offers, in tenths of a second.
constexpr long kQuickJumps[] = {-600, -100, -10, 10, 100, 600};
// "-1 min", "-10 s", "-1 s", "+1 s", "+10 s", "+1 min".
std::string quickJumpLabel(long tenths);

// Playback speeds, in thousandths of the normal speed; kNormalSpeedIndex
// is the normal one.
constexpr int kSpeeds[] = {125, 250, 500, 750, 1000, 1500, 2000, 4000};
constexpr int kSpeedCount = sizeof kSpeeds / sizeof kSpeeds[0];
constexpr int kNormalSpeedIndex = 4;
// The speed at `index`, held inside the table.
int speedAt(int index);
// "x 0.5", "x 1", "x 1.5", "x 4".
std::string speedLabel(int thousandths);
