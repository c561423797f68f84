// The help topics the program opens, one row each: F1 in a command dialog
// opens its dialog's topic. A row names the topic three ways:
// - the keyword the help index lists it under (the dialogs name their topic
//   by it);
// - the number the help file maps to the topic, which the viewer's context
//   call takes: every viewer shows a topic by its number, while some ignore
//   the keyword call;
// - the topic's id, which names its page among the help pages written
//   beside the help file for systems without a help viewer.
// The help compiler (resources/help/make_help.py) reads the rows below: it
// writes the map from their numbers and stops the build when a row's topic
// does not exist or does not list its keyword, so F1 never lands elsewhere.
#pragma once

#include <string>
#include <vector>

struct HelpTopicLink {
    const char* keyword;
    int context;
    const char* topic;
};

// clang-format off
inline constexpr HelpTopicLink kHelpMoveTime{"MOVE TIME command", 101, "MOVE_TIME"};
inline constexpr HelpTopicLink kHelpConvert{"CONVERT command", 102, "CONVERT"};
inline constexpr HelpTopicLink kHelpSynchronize{"SYNCHRONIZE command", 103, "SYNCHRONIZE"};
inline constexpr HelpTopicLink kHelpRepair{"REPAIR command", 104, "REPAIR"};
inline constexpr HelpTopicLink kHelpJoin{"JOIN TWO FILES command", 105, "JOIN"};
inline constexpr HelpTopicLink kHelpSplit{"SPLIT FILE command", 106, "SPLIT"};
inline constexpr HelpTopicLink kHelpSubtitleInformation{"GET INFORMATION SUBTITLE FILES command", 107, "SUBTITLE_INFORMATION"};
inline constexpr HelpTopicLink kHelpStampLine{"Add stamp-line to output file... command", 108, "STAMP_LINE"};
inline constexpr HelpTopicLink kHelpAviInformation{"GET INFORMATION ABOUT AVI FILE command", 109, "AVI_INFORMATION"};
inline constexpr HelpTopicLink kHelpConfiguration{"CONFIGURATION command", 110, "CONFIGURATION"};
// clang-format on

inline constexpr const char* kHelpKeywordMoveTime = kHelpMoveTime.keyword;
inline constexpr const char* kHelpKeywordConvert = kHelpConvert.keyword;
inline constexpr const char* kHelpKeywordSynchronize = kHelpSynchronize.keyword;
inline constexpr const char* kHelpKeywordRepair = kHelpRepair.keyword;
inline constexpr const char* kHelpKeywordJoin = kHelpJoin.keyword;
inline constexpr const char* kHelpKeywordSplit = kHelpSplit.keyword;
inline constexpr const char* kHelpKeywordSubtitleInformation = kHelpSubtitleInformation.keyword;
inline constexpr const char* kHelpKeywordStampLine = kHelpStampLine.keyword;
inline constexpr const char* kHelpKeywordAviInformation = kHelpAviInformation.keyword;
inline constexpr const char* kHelpKeywordConfiguration = kHelpConfiguration.keyword;

// All rows above, in this order.
const std::vector<HelpTopicLink>& helpTopicLinks();
// The row of a keyword (compared as spelled), null for any other text.
const HelpTopicLink* helpTopicOfKeyword(const std::string& keyword);
