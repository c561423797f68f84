// The time amounts of the command line (--by, and the new times of sync),
// always in the unit of the file's standard file: frames for a MicroDVD
// file, tenths of a second otherwise.
#pragma once

#include <string>

struct AmountRequest {
    std::string text;         // "N" in the file's unit, or "[+|-]H:MM:SS"
    bool frameBased = false;  // the file counts frames
    std::string frameRate;    // --fps, needed for H:MM:SS on a frame-based file
    const char* option = "--by";
};

// The convert dialog's rule for a frame rate: true, with the factor a
// conversion uses, for a rate that a float holds as a normal number above
// 0; otherwise the program's refusal (text 0074 / 0073) is shown and false
// returned. An infinite or not-a-number rate is refused like 0: no shift or
// conversion can be computed from it.
bool frameRateAccepted(double rate, float& factor);

// The amount, or an ExitStatus other than kSuccess after a message.
int amountFromText(const AmountRequest& request, int& amount);
