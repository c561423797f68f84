/*
 * Converts a TPOS count to hours, minutes and seconds and back; the way back yields whole seconds,
 * so 36615 returns as 36610.
 */
#include "operations/synchronize/sync_point_value.h"

#include <algorithm>
#include <climits>

ClockParts clockPartsOf(int value)
{
    return splitTpos(value);
}

int valueOfClockParts(int hours, int minutes, int seconds)
{
    // Summed in 64 bits: 60000 hours alone give 2160000000, past the int range.
    const long long value = static_cast<long long>(hours) * 36000 + static_cast<long long>(minutes) * 600 +
                            static_cast<long long>(seconds) * 10;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
