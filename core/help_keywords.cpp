/*
 * Gathers the help keywords into one list, built on the first call and shared by later ones.
 */
#include "core/help_keywords.h"

const std::vector<const char*>& helpKeywords()
{
    static const std::vector<const char*> keywords = {
        kHelpKeywordMoveTime,   kHelpKeywordConvert,
        kHelpKeywordSynchronize, kHelpKeywordRepair,
        kHelpKeywordJoin,       kHelpKeywordSplit,
        kHelpKeywordSubtitleInformation, kHelpKeywordStampLine,
        kHelpKeywordAviInformation, kHelpKeywordConfiguration,
    };
    return keywords;
}
