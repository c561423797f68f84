/*
 * Works out the frame due at a given moment from a fixed start point, so rounding does not build
 * up from call to call.
 */
#include "player/stepped_playback.h"

void SteppedPlayback::start(long frame, long long nowMs, int speed)
{
    startFrame_ = frame;
    startMs_ = nowMs;
    speed_ = speed > 0 ? speed : 1000;
    running_ = true;
}

long SteppedPlayback::frameAt(long long nowMs, const FilmShape& film)
{
    const long long elapsed = nowMs > startMs_ ? nowMs - startMs_ : 0;
    // At speed 500, 2000 ms of elapsed time moves the film on by 1000 ms.
    const long long filmMs = frameToMilliseconds(startFrame_, film.rate) + elapsed * speed_ / 1000;
    const long frame = clampFrame(millisecondsToFrame(filmMs, film.rate), film);
    if (frame >= film.frameCount - 1) running_ = false;
    return frame;
}
