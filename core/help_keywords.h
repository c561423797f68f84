// The help file's keywords the program calls: F1 in each command dialog opens
// the help at its keyword. The help compiler (resources/help/make_help.py)
// reads the texts in quotes below and stops the build when a topic lacks one,
// so every keyword is spelled here once and the help follows it.
#pragma once

#include <vector>

inline constexpr const char* kHelpKeywordMoveTime = "MOVE TIME command";
inline constexpr const char* kHelpKeywordConvert = "CONVERT command";
inline constexpr const char* kHelpKeywordSynchronize = "SYNCHRONIZE command";
inline constexpr const char* kHelpKeywordRepair = "REPAIR command";
inline constexpr const char* kHelpKeywordJoin = "JOIN TWO FILES command";
inline constexpr const char* kHelpKeywordSplit = "SPLIT FILE command";
inline constexpr const char* kHelpKeywordSubtitleInformation = "GET INFORMATION SUBTITLE FILES command";
inline constexpr const char* kHelpKeywordStampLine = "Add stamp-line to output file... command";
inline constexpr const char* kHelpKeywordAviInformation = "GET INFORMATION ABOUT AVI FILE command";
inline constexpr const char* kHelpKeywordConfiguration = "CONFIGURATION command";

// All of the above, in this order.
const std::vector<const char*>& helpKeywords();
