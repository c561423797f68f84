// Looks into a film with the system's AVI file functions before it is
// played: its video stream, rate and length, and whether the system can
// decode its first and last frames.
#pragma once

#include <string>

#include "player/film_position.h"

struct FilmProbe {
    bool playable = false;
    std::string problem;  // why not, in a few words naming the cause
    FilmShape shape;
    int width = 0;
    int height = 0;
};

FilmProbe probeFilm(const std::string& path);
