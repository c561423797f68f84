#include "player/film_position.h"

#include <cstdio>

namespace {

// frame × scale × unitsPerSecond / rate, in 64 bits (a frame count of a few
// million times a scale of a few thousand stays far below the limit).
long long scaled(long frame, FilmRate rate, long long unitsPerSecond, bool roundToNearest)
{
    const long long numerator = static_cast<long long>(frame) * rate.scale * unitsPerSecond;
    const long long half = roundToNearest ? rate.rate / 2 : 0;
    return (numerator + half) / rate.rate;
}

}  // namespace

long frameToTpos(long frame, FilmRate rate)
{
    if (!rate.usable() || frame <= 0) return 0;
    return static_cast<long>(scaled(frame, rate, 10, true));
}

long long frameToMilliseconds(long frame, FilmRate rate)
{
    if (!rate.usable() || frame <= 0) return 0;
    return scaled(frame, rate, 1000, false);
}

long millisecondsToFrame(long long milliseconds, FilmRate rate)
{
    if (!rate.usable() || milliseconds <= 0) return 0;
    return static_cast<long>(milliseconds * rate.rate / (1000LL * rate.scale));
}

std::string clockText(long frame, FilmRate rate)
{
    const long long tenths = frameToMilliseconds(frame, rate) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%lld", tenths / 36000, tenths / 600 % 60,
                  tenths / 10 % 60, tenths % 10);
    return text;
}

long clampFrame(long frame, const FilmShape& film)
{
    if (film.frameCount <= 0 || frame < 0) return 0;
    return frame >= film.frameCount ? film.frameCount - 1 : frame;
}

long jumpFrame(long frame, long tenths, const FilmShape& film)
{
    if (!film.rate.usable()) return clampFrame(frame, film);
    const long long moment = frameToMilliseconds(clampFrame(frame, film), film.rate) + tenths * 100LL;
    if (moment <= 0) return 0;
    // The frame that starts nearest after the moment the jump aims at, so a
    // jump forward of 10 s from frame 0 at 25 fps lands on frame 250.
    const long long exact = moment * film.rate.rate;
    const long long perFrame = 1000LL * film.rate.scale;
    return clampFrame(static_cast<long>((exact + perFrame - 1) / perFrame), film);
}

std::string quickJumpLabel(long tenths)
{
    const char sign = tenths < 0 ? '-' : '+';
    const long size = tenths < 0 ? -tenths : tenths;
    char text[24];
    if (size >= 600 && size % 600 == 0)
        std::snprintf(text, sizeof text, "%c%ld min", sign, size / 600);
    else if (size % 10 == 0)
        std::snprintf(text, sizeof text, "%c%ld s", sign, size / 10);
    else
        std::snprintf(text, sizeof text, "%c%ld.%ld s", sign, size / 10, size % 10);
    return text;
}

int speedAt(int index)
{
    if (index < 0) index = 0;
    if (index >= kSpeedCount) index = kSpeedCount - 1;
    return kSpeeds[index];
}

std::string speedLabel(int thousandths)
{
    char text[24];
    std::snprintf(text, sizeof text, "x %g", thousandths / 1000.0);
    return text;
}
