/*
 * Keeps the SSA output settings in the configuration and writes the script header made from them.
 * Settings travel as an array of texts between the configuration and the numeric struct, with one
 * field order on both sides. The header is built as four pieces, written in turn to the
 * application's header file, and the target handler's flag records whether that succeeded.
 */
#include "formats/ssa_header.h"

#include <cstdlib>

#include "core/app_state.h"
#include "core/code_pages.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/operation_frame.h"
#include "core/text_encoding.h"
#include "formats/standard_file.h"
#include "formats/writer_frame.h"

// The order is that of the indexes in settingTexts and settingsFromTexts; change all three
// together, or stored values land in the wrong setting.
const std::array<const char*, kSsaSettingCount> kSsaSettingNames = {
    "_SSA_CONVERT__FONT_NAME",  "_SSA_CONVERT__FONT_SIZE",   "_SSA_CONVERT__OUTLINE", "_SSA_CONVERT__SHADOW",
    "_SSA_CONVERT__PLAYERRESY", "_SSA_CONVERT__BOTTOM_MARG", "_SSA_CONVERT__BORDER",
};

const char* const kSsaEventsHead =
    "\r\n[Events]\r\n"
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

namespace {

constexpr std::size_t kFontNameField = 0;
constexpr std::size_t kShortestStoredFontName = 3;

const char* const kStylesHead =
    "[V4 Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, "
    "BackColour, Bold, Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
    "MarginV, AlphaLevel, Encoding\r\n";

// A piece holds what the 1000-byte text buffer holds; a longer one (a very
// long font name) is cut, but keeps its closing line end so that the next
// piece still starts a line of its own.
std::string fitPiece(const std::string& piece)
{
    const std::size_t room = kTextBufferSize - 1;
    if (piece.size() <= room) return piece;
    // Two bytes are given up for the line end, so a cut piece is exactly `room` bytes long.
    return piece.substr(0, room - 2) + "\r\n";
}

}  // namespace

SsaSettingTexts settingTexts(const SsaOutputSettings& settings)
{
    return {settings.fontName,
            std::to_string(settings.fontSize),
            std::to_string(settings.outline),
            std::to_string(settings.shadow),
            std::to_string(settings.playResY),
            std::to_string(settings.bottomMargin),
            std::to_string(settings.borderStyle)};
}

// atoi reads leading digits and gives 0 where there are none: "12pt" becomes 12, "abc" becomes 0.
// No range is checked here.
SsaOutputSettings settingsFromTexts(const SsaSettingTexts& texts)
{
    SsaOutputSettings settings;
    settings.fontName = texts[0];
    settings.fontSize = std::atoi(texts[1].c_str());
    settings.outline = std::atoi(texts[2].c_str());
    settings.shadow = std::atoi(texts[3].c_str());
    settings.playResY = std::atoi(texts[4].c_str());
    settings.bottomMargin = std::atoi(texts[5].c_str());
    settings.borderStyle = std::atoi(texts[6].c_str());
    return settings;
}

SsaSettingTexts storedSettingTexts()
{
    // A font name under three bytes means nothing usable is stored: all seven fields then take
    // their defaults, never a mix of stored and default values.
    if (configGet(kSsaSettingNames[kFontNameField]).size() < kShortestStoredFontName)
        return settingTexts(SsaOutputSettings());
    SsaSettingTexts texts;
    for (std::size_t field = 0; field < kSsaSettingCount; ++field) texts[field] = configGet(kSsaSettingNames[field]);
    return texts;
}

SsaOutputSettings loadSsaSettings()
{
    return settingsFromTexts(storedSettingTexts());
}

void storeSsaSettings(const SsaOutputSettings& settings)
{
    const SsaSettingTexts texts = settingTexts(settings);
    for (std::size_t field = 0; field < kSsaSettingCount; ++field) configSet(kSsaSettingNames[field], texts[field]);
}

std::string ssaScriptInfoAndStylesHead(int playResY)
{
    return formatted("[Script info]\r\nPlayResY: %d\r\n\r\n", playResY) + kStylesHead;
}

// The values follow the Format line in kStylesHead, so border style comes before outline and
// shadow, unlike in the settings array.
std::string ssaStyleLine(const char* name, int italic, const SsaOutputSettings& settings)
{
    return formatted("Style: %s,%s,%d,16777215,65535,65535,0,1,%d,%d,%d,%d,2,30,30,%d,0,238\r\n", name,
                     settings.fontName.c_str(), settings.fontSize, italic, settings.borderStyle, settings.outline,
                     settings.shadow, settings.bottomMargin);
}

bool writeSsaHeader(const SsaOutputSettings& settings, FormatHandler& target)
{
    const std::string pieces[] = {
        ssaScriptInfoAndStylesHead(settings.playResY),
        ssaStyleLine("NORMAL", 0, settings),
        ssaStyleLine("ITALIC", 1, settings),
        kSsaEventsHead,
    };
    // Binary mode keeps each CR LF as it stands; text mode on Windows would add a second CR.
    File header(appState().headerFile, "wb");
    bool written = static_cast<bool>(header);
    // A Unicode source's output holds UTF-8: a font name stored in the
    // language's code page is converted (one already in UTF-8 stays).
    const bool utf8 = appState().sourceEncoding.isUnicode();
    for (const std::string& piece : pieces) {
        // Converted before fitting, because UTF-8 can take more bytes than the code page and the
        // limit is on the bytes written.
        const std::string held = utf8 && !isValidUtf8(piece) ? utf8FromCodePage(piece, textCodePage()) : piece;
        written = written && header.write(fitPiece(held));
    }
    // Flushing brings out a failed write, such as on a full disk, while it can still be reported.
    // It stands before `&& written` so that it runs even after an earlier failure.
    if (header) written = std::fflush(header.get()) == 0 && written;
    header.close();
    if (!written) {
        showTempFileError();
        target.headerCaptured = 0;
        return false;
    }
    // Set only once the whole header has been written and flushed.
    target.headerCaptured = 1;
    return true;
}
