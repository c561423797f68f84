/*
 * Turns the figures of an Alignment into lines for display: alignmentSummary puts the ratio first,
 * then the blocks in order, then the confidence, each figure formatted by a small function of its
 * own. shortSummary relies on that order when it cuts the finished list down. No state is kept
 * between calls.
 */
#include "operations/work/auto_sync/alignment_summary.h"

#include <cmath>
#include <cstdio>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/refusal.h"

namespace {

struct NamedRatio {
    double numerator;
    double denominator;
    const char* name;
};

// Both directions of a pair are listed, since a ratio and its inverse are different values; a
// ratio of 1 matches no entry and shows as digits alone.
constexpr NamedRatio kNamedRatios[] = {
    {25, 23.976, "25/23.976"}, {23.976, 25, "23.976/25"}, {24, 23.976, "24/23.976"},
    {23.976, 24, "23.976/24"}, {25, 24, "25/24"},         {24, 25, "24/25"},
};

}  // namespace

std::string ratioText(double ratio)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", ratio);
    std::string shown = text;
    for (const NamedRatio& named : kNamedRatios) {
        const double value = named.numerator / named.denominator;
        // The tolerance is relative: 24000/1001 in place of 23.976 differs by about 1e-6 and still
        // gets the name, while 25/24 and 25/23.976 lie 1e-3 apart.
        if (std::fabs(ratio / value - 1) < 2e-5) return shown + " (" + named.name + ")";
    }
    return shown;
}

std::string offsetText(double milliseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.3f", milliseconds / 1000.0);
    return text;
}

std::string clockText(double milliseconds)
{
    // Rounding comes before the split into fields, so 59999.7 gives 0:01:00.000 and not 60
    // seconds. A negative time shows as zero.
    const long long whole = std::llround(std::max(0.0, milliseconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", whole / 3600000, whole / 60000 % 60,
                  whole / 1000 % 60, whole % 1000);
    return text;
}

std::string percentText(double share)
{
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::vector<std::string> alignmentSummary(const Alignment& alignment, int firstNumber,
                                          const std::vector<double>& lineStarts)
{
    std::vector<std::string> lines;
    lines.push_back(textWith(kTextFoundRatio, {ratioText(alignment.ratio)}));
    for (const AlignedBlock& block : alignment.blocks) {
        const double start = block.firstLine < lineStarts.size() ? lineStarts[block.firstLine] : block.sourceStart;
        lines.push_back(textWith(kTextFoundBlock, {std::to_string(firstNumber + static_cast<int>(block.firstLine)),
                                                   clockText(start), offsetText(block.offset)}));
    }
    lines.push_back(textWith(kTextFoundConfidence, {percentText(alignment.confidence)}));
    return lines;
}

std::string shortSummary(const std::vector<std::string>& summary)
{
    constexpr std::size_t kMostBlockLines = 4;
    std::vector<std::string> lines = summary;
    // The ratio first and the confidence last; the block lines between.
    if (lines.size() > kMostBlockLines + 2) {
        // Both are copied before resize drops them. Five blocks make seven lines, of which blocks
        // 3 and 4 give way to the dots.
        const std::string last = lines[lines.size() - 2];
        const std::string confidence = lines.back();
        lines.resize(3);
        lines.push_back("...");
        lines.push_back(last);
        lines.push_back(confidence);
    }
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
    return joined;
}
