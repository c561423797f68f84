/*
 * Passes the line, the answer and the last film's path through the configuration store as text.
 */
#include "player/sublira_exchange.h"

#include "core/config_store.h"

const char* const kLastFilmValue = "_AVI_SYNCHRO_LASTFILE_";

std::string lineToFind()
{
    std::string shown;
    for (char c : configGetUnicode(kPlayerLineValue, kPlayerLineBytes - 1)) {
        // "Yes.|No." becomes two lines, while line breaks already in the value are dropped.
        if (c == '|')
            shown += "\r\n";
        else if (c == '\r' || c == '\n')
            continue;  // the line's own end
        else
            shown += c;
    }
    return shown;
}

void storeAnswer(long frame, FilmRate rate)
{
    // A negative frame is stored as 0, in both values.
    if (frame < 0) frame = 0;
    configSet(kPlayerTposValue, std::to_string(frameToTpos(frame, rate)));
    configSet(kPlayerFrameValue, std::to_string(frame));
}

std::string lastFilm()
{
    return configGet(kLastFilmValue);
}

void rememberFilm(const std::string& path)
{
    configSet(kLastFilmValue, path);
}
