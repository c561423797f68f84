// Where the status bar's fields end, and which field a click falls in.
// The fields are 0 (rotating tips), 1 (CPU meter) and 2 (line display).
#pragma once

#include <string>
#include <vector>

struct StatusFieldWidths {
    int lineField = 0;  // width of "Ln: 9999___"
    int cpuField = 0;   // width of "CPU: 100% "
};

// Right edges of the three fields for a bar `barWidth` wide; the last field
// runs to the border (-1).
std::vector<int> normalStatusParts(int barWidth, const StatusFieldWidths& widths);

struct TipLayout {
    std::vector<int> parts;
    bool widened = false;  // the tip field covers the line display or more
};

// The layout that shows a tip of `tipWidth` pixels (its text plus the room
// for the icon): the normal one when the tip fits into field 0, else the tip
// field up to the CPU field, else one field over the whole bar.
TipLayout tipStatusParts(int barWidth, int tipWidth, const StatusFieldWidths& widths);

// The field of the normal layout under horizontal position `x`.
int statusFieldAt(int x, int barWidth, const StatusFieldWidths& widths);

// The text of the CPU field for a load in percent, and whether the field is
// drawn raised.
std::string cpuMeterText(int percent);
bool cpuMeterRaised(int percent);

// The processor time totals of the system (kernel time includes idle time).
struct ProcessorTimes {
    unsigned long long idle = 0;
    unsigned long long kernel = 0;
    unsigned long long user = 0;
};

// The load between two readings, 0 to 100; 0 when no time passed.
int processorLoadPercent(const ProcessorTimes& before, const ProcessorTimes& after);

// Tip texts are 0170 to 0178; `randomNumber` picks one of them.
int tipTextId(int randomNumber);
