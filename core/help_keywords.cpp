/*
 * Keeps the help topic rows in one static list, built on the first call, and finds a row by its
 * keyword, letter case included. The pointer handed out refers into that list, which does not
 * change afterwards.
 */
#include "core/help_keywords.h"

const std::vector<HelpTopicLink>& helpTopicLinks()
{
    static const std::vector<HelpTopicLink> links = {
        kHelpMoveTime,       kHelpConvert,       kHelpSynchronize,         kHelpRepair,
        kHelpJoin,           kHelpSplit,         kHelpSubtitleInformation, kHelpStampLine,
        kHelpAviInformation, kHelpConfiguration,
    };
    return links;
}

const HelpTopicLink* helpTopicOfKeyword(const std::string& keyword)
{
    for (const HelpTopicLink& link : helpTopicLinks())
        if (keyword == link.keyword) return &link;
    return nullptr;
}
