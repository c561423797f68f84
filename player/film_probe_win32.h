// Looks into a film with the system's AVI file functions before it is
// played: its video stream, rate and length, and whether the system can
// decode its first and last frames.
#pragma once

#include <string>
#include <vector>

#include "player/film_position.h"

// Why a film cannot be played: a language text (one of the film texts of
// core/text_ids.h) and the values for its "%s" marks.
struct FilmProblem {
    int textId = 0;
    std::vector<std::string> values;
};

struct FilmProbe {
    bool playable = false;
    FilmProblem problem;
    FilmShape shape;
    int width = 0;
    int height = 0;
};

FilmProbe probeFilm(const std::string& path);
