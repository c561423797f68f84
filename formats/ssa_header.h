// The SSA output settings of the convert command (font, size, outline,
// shadow, script height, bottom margin, border style): kept in the
// configuration between runs and written as the header of an SSA output.
#pragma once

#include <array>
#include <string>

#include "formats/format_handler.h"

struct SsaOutputSettings {
    std::string fontName = "Times New Roman CE";
    int fontSize = 28;
    int outline = 3;
    int shadow = 0;
    int playResY = 304;
    int bottomMargin = 10;
    int borderStyle = 1;
};

// The seven settings as texts, in the panel's field order: font name, size,
// outline, shadow, PlayResY, bottom margin, border style.
constexpr std::size_t kSsaSettingCount = 7;
using SsaSettingTexts = std::array<std::string, kSsaSettingCount>;
// Configuration value of each field, in the same order.
extern const std::array<const char*, kSsaSettingCount> kSsaSettingNames;

SsaSettingTexts settingTexts(const SsaOutputSettings& settings);
// Numbers are read as decimal (text that is no number gives 0).
SsaOutputSettings settingsFromTexts(const SsaSettingTexts& texts);
// The stored texts, or the defaults when the stored font name is shorter
// than 3 characters (no setting yet).
SsaSettingTexts storedSettingTexts();
SsaOutputSettings loadSsaSettings();
void storeSsaSettings(const SsaOutputSettings& settings);

// Pieces of an SSA header.
// "[Script info]" with PlayResY, then the "[V4 Styles]" head and its Format line.
std::string ssaScriptInfoAndStylesHead(int playResY);
// One "Style:" line; `italic` is 0 or 1.
std::string ssaStyleLine(const char* name, int italic, const SsaOutputSettings& settings);
// The "[Events]" head and its Format line, after an empty line.
extern const char* const kSsaEventsHead;

// Writes the header built from the settings into appState().headerFile and
// sets target.headerCaptured to 1; on failure shows the temp-file message
// and sets it to 0. Returns whether the header was written.
bool writeSsaHeader(const SsaOutputSettings& settings, FormatHandler& target);
