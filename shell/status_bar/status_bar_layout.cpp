#include "shell/status_bar/status_bar_layout.h"
#include "core/text_ids.h"

#include <cstdio>

namespace {

constexpr int kRaisedAbovePercent = 60;
constexpr int kTipCount = 9;

// A bar of 800 with a line field of 80 and a CPU field of 70 gives 650.
int tipFieldEnd(int barWidth, const StatusFieldWidths& widths)
{
    return barWidth - widths.lineField - widths.cpuField;
}

}  // namespace

std::vector<int> normalStatusParts(int barWidth, const StatusFieldWidths& widths)
{
    return {tipFieldEnd(barWidth, widths), barWidth - widths.lineField, -1};
}

TipLayout tipStatusParts(int barWidth, int tipWidth, const StatusFieldWidths& widths)
{
    if (tipWidth <= tipFieldEnd(barWidth, widths)) return {normalStatusParts(barWidth, widths), false};
    if (tipWidth <= barWidth - widths.cpuField) return {{barWidth - widths.cpuField, -1}, true};
    return {{-1}, true};
}

int statusFieldAt(int x, int barWidth, const StatusFieldWidths& widths)
{
    // In the same example x = 649 is field 0, 650 to 720 is field 1 and 721 is field 2.
    if (x < tipFieldEnd(barWidth, widths)) return 0;
    if (x > barWidth - widths.lineField) return 2;
    return 1;
}

std::string cpuMeterText(int percent)
{
    char text[32];
    std::snprintf(text, sizeof text, "CPU: %d%%", percent);
    return text;
}

bool cpuMeterRaised(int percent)
{
    return percent > kRaisedAbovePercent;
}

int processorLoadPercent(const ProcessorTimes& before, const ProcessorTimes& after)
{
    // Counters that went backwards (a wrapped or reset reading) count as no time.
    auto delta = [](unsigned long long from, unsigned long long to) { return to > from ? to - from : 0ULL; };
    const unsigned long long idle = delta(before.idle, after.idle);
    const unsigned long long total = delta(before.kernel, after.kernel) + delta(before.user, after.user);
    if (total == 0) return 0;
    const unsigned long long busy = total > idle ? total - idle : 0;
    return static_cast<int>((busy * 100 + total / 2) / total);
}

int tipTextId(int randomNumber)
{
    const int remainder = randomNumber % kTipCount;
    // The remainder takes the sign of the number, so -1 gives -1 and becomes 8, the last tip.
    return kTextFirstTip + (remainder < 0 ? remainder + kTipCount : remainder);
}
