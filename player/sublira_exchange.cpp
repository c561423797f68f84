#include "player/sublira_exchange.h"

#include "core/config_store.h"

const char* const kLineValue = "_AVI_SYNCHRO_DATA_";
const char* const kTposValue = "_AVI_SYNCHRO_DATA_DCS";
const char* const kFrameValue = "_AVI_SYNCHRO_DATA_FRAME";
const char* const kLastFilmValue = "_AVI_SYNCHRO_LASTFILE_";
const char* const kWaitingWindowCaption = "abc_SL_";

std::string lineToFind()
{
    std::string shown;
    for (char c : configGet(kLineValue)) {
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
    if (frame < 0) frame = 0;
    configSet(kTposValue, std::to_string(frameToTpos(frame, rate)));
    configSet(kFrameValue, std::to_string(frame));
}

std::string lastFilm()
{
    return configGet(kLastFilmValue);
}

void rememberFilm(const std::string& path)
{
    configSet(kLastFilmValue, path);
}
