#include "video/player_link/player_protocol.h"

#include "core/code_pages.h"
#include "core/config_store.h"
#include "core/decimal_text.h"
#include "core/language_texts.h"
#include "core/text_encoding.h"

const char* const kPlayerLineValue = "_AVI_SYNCHRO_DATA_";
const char* const kPlayerTposValue = "_AVI_SYNCHRO_DATA_DCS";
const char* const kPlayerFrameValue = "_AVI_SYNCHRO_DATA_FRAME";
const char* const kPlayerWaitCaption = "abc_SL_";
const char* const kPlayerRunningClaim = "Korvane.Cinevue.OnePlayer";

std::string playerProgramPath(const std::string& installFolder)
{
    return installFolder + "\\Cinevue.exe";
}

void handLineToPlayer(const std::string& lineText, bool utf8)
{
    configSet(kPlayerTposValue, "");
    configSet(kPlayerFrameValue, "");
    // At most a standard line's text, cut between two letters; in Unicode.
    const std::string cut = lineText.substr(0, characterBoundary(lineText, kPlayerLineBytes - 1, utf8));
    configSetUnicode(kPlayerLineValue, utf8 ? cut : utf8FromCodePage(cut, textCodePage()));
}

PlayerAnswer takePlayerAnswer(bool frameBased)
{
    PlayerAnswer answer;
    const std::string tpos = configGet(kPlayerTposValue);
    if (tpos.empty()) return answer;
    answer.shownText = frameBased ? configGet(kPlayerFrameValue) : tpos;
    if (answer.shownText.empty()) return answer;
    answer.given = true;
    answer.value = decimalConversion(answer.shownText);
    return answer;
}
