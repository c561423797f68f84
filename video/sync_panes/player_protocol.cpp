#include "video/sync_panes/player_protocol.h"

#include "core/code_pages.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "video/sync_panes/sync_point_value.h"

const char* const kPlayerLineValue = "_AVI_SYNCHRO_DATA_";
const char* const kPlayerTposValue = "_AVI_SYNCHRO_DATA_DCS";
const char* const kPlayerFrameValue = "_AVI_SYNCHRO_DATA_FRAME";
const char* const kPlayerWaitCaption = "abc_SL_";
const char* const kPlayerNotRespondingText = "PLAYER is not responding !\n\nLet's go back to Sublira !";
const char* const kPlayerNotRespondingCaption = "ok";

std::string playerProgramPath(const std::string& installFolder)
{
    return installFolder + "\\Cinevue.exe";
}

void handLineToPlayer(const std::string& lineText, bool utf8)
{
    configSet(kPlayerTposValue, "");
    configSet(kPlayerFrameValue, "");
    configSetUnicode(kPlayerLineValue, utf8 ? lineText : utf8FromCodePage(lineText, textCodePage()));
}

PlayerAnswer takePlayerAnswer(bool frameBased)
{
    PlayerAnswer answer;
    const std::string tpos = configGet(kPlayerTposValue);
    // The TPOS value decides for both units whether there is an answer at all.
    if (tpos.empty()) return answer;
    answer.shownText = frameBased ? configGet(kPlayerFrameValue) : tpos;
    if (answer.shownText.empty()) return answer;
    answer.given = true;
    answer.value = decimalConversion(answer.shownText);
    return answer;
}
