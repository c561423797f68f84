/*
 * Decides the convert dialog's questions from plain values, without touching a window. A typed
 * frame rate passes two gates: frameRateFromText accepts only a complete decimal number and gives
 * 0 otherwise, and conversionFactorOf then rejects that 0 along with values a float cannot hold.
 * The two rectangle functions belong together, since the panel's place is measured in the dialog
 * already widened.
 */
#include "operations/convert/convert_rules.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "formats/format_handler.h"

const char* const kDefaultFrameRateText = "25.00000";

namespace {

// The room exceeds the panel's width by 15 pixels, which stay free at the dialog's outer edge.
constexpr int kPanelRoom = 270;
constexpr int kPanelTopGap = 30;
constexpr int kPanelWidth = 255;
constexpr int kPanelHeightLoss = 40;

bool isDigit(char c)
{
    // The cast is needed because isdigit is undefined for negative values, which a plain char
    // above 127 can have.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Index after the digits that start at `at`.
std::size_t skipDigits(const std::string& text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

}  // namespace

bool losesEndTimes(int sourceFormat, int targetFormat)
{
    // SRT to SubViewer 1 loses end times; SRT to MicroDVD does not, and neither does a source that
    // has none to lose.
    const bool sourceKeepsEnds = sourceFormat == MicroDvd || sourceFormat == Mpl2 || sourceFormat == Srt ||
                                 sourceFormat == Ssa || sourceFormat == SubViewer2;
    const bool targetDropsEnds = targetFormat == Clock2 || targetFormat == Clock1 || targetFormat == SubViewer1;
    return sourceKeepsEnds && targetDropsEnds;
}

bool needsFrameRate(int sourceFormat, int targetFormat)
{
    return sourceFormat == MicroDvd || targetFormat == MicroDvd;
}

// In " 23.976 " the number starts at 1, the point is at 3, the fraction ends at 7 and the blank
// brings the scan to the end, so "23.976" is converted.
double frameRateFromText(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerStart = at;
    at = skipDigits(text, at);
    bool anyDigit = at > integerStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = at + 1;
        const std::size_t fractionEnd = skipDigits(text, fractionStart);
        // Digits on one side of the point are enough: "25." and ".5" pass, "." alone does not.
        anyDigit = anyDigit || fractionEnd > fractionStart;
        at = fractionEnd;
    }
    if (!anyDigit) return 0.0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // An exponent mark needs digits, so "1e" and "1e+" are refused.
        if (exponentEnd == exponent) return 0.0;
        at = exponentEnd;
    }
    const std::size_t numberEnd = at;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    // Anything after the number ("25,5", "24fps") is no frame rate: read in
    // part it would give a wrong one.
    if (at != text.size()) return 0.0;
    // Only the characters checked above reach strtod, so neither "inf",
    // "nan" nor a hexadecimal number can.
    const std::string number = text.substr(start, numberEnd - start);
    return std::strtod(number.c_str(), nullptr);
}

bool conversionFactorOf(double value, float& factor)
{
    // The range is tested as a double, before the cast: 1e39 would not fit a float. NaN passes
    // both comparisons, hence isfinite.
    if (!std::isfinite(value) || value < FLT_MIN || value > FLT_MAX) return false;
    factor = static_cast<float>(value);
    return true;
}

ScreenRect widenedForSsaPanel(const ScreenRect& dialog)
{
    ScreenRect widened = dialog;
    widened.left -= kPanelRoom / 2;
    widened.right += kPanelRoom / 2;
    return widened;
}

ScreenRect ssaPanelPlace(const ScreenRect& dialog, bool fromTheRight)
{
    ScreenRect place;
    // For a widened dialog from -35 to 635 the panel spans 365 to 620, or -20 to 235 when
    // mirrored.
    place.left = fromTheRight ? dialog.left + kPanelRoom - kPanelWidth : dialog.right - kPanelRoom;
    place.top = dialog.top + kPanelTopGap;
    place.right = place.left + kPanelWidth;
    place.bottom = place.top + (dialog.bottom - dialog.top) - kPanelHeightLoss;
    return place;
}
