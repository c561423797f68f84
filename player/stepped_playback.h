// Playback at a speed other than normal, done by the player itself: from a
// start frame and moment, the frame due at each later moment. (The system's
// video device plays at normal speed; not every one honours another.)
#pragma once

#include "player/film_position.h"

class SteppedPlayback {
public:
    // Starts at `frame` at the moment `nowMs`, at `speed` thousandths of
    // the normal speed.
    void start(long frame, long long nowMs, int speed);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // The frame due at `nowMs`, held inside the film; the playback stops by
    // itself once it has reached the last frame.
    long frameAt(long long nowMs, const FilmShape& film);

private:
    long startFrame_ = 0;
    long long startMs_ = 0;
    int speed_ = 1000;
    bool running_ = false;
};
