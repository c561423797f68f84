/*
 * Turns the text of a time amount into the unit of the file's standard file. A whole number is
 * taken as it is; a clock time is first read as tenths of a second and, for a file counted in
 * frames, converted with the checked frame rate. Either way the amount passes the same range check
 * before it is returned.
 */
#include "cli/amounts.h"

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/options.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/convert/convert_rules.h"
#include "operations/work/join_split.h"
#include "platform/platform.h"

namespace {

// An amount that moves every time past the standard file's range makes no
// result: refused, and never negated or added where it could overflow.
int amountInRange(const AmountRequest& request, int amount)
{
    if (amount >= -kMaxStandardValue && amount <= kMaxStandardValue) return kSuccess;
    reportError(std::string(request.option) + " " + request.text + " is out of range: at most " +
                std::to_string(kMaxStandardValue) + " units either way");
    return kUsageError;
}

}  // namespace

bool frameRateAccepted(double rate, float& factor)
{
    if (conversionFactorOf(rate, factor)) return true;
    showTextMessage(nullptr, kTextInvalidFrameRate, kTextInvalidValueCaption, Icon::Error, Buttons::Ok);
    return false;
}

int amountFromText(const AmountRequest& request, int& amount)
{
    // Tried first, so a bare number needs no --fps: "100" is 100 frames in a MicroDVD file and 10
    // seconds elsewhere.
    if (parseInteger(request.text, amount)) return amountInRange(request, amount);
    int tenths = 0;
    if (!parseClockShift(request.text, tenths)) {
        reportError(std::string(request.option) + " needs a whole number in the file's unit or a time as " +
                    "[+|-]H:MM:SS[.f] or [+|-]S[.f]s, not '" + request.text + "'");
        return kUsageError;
    }
    if (!request.frameBased) {
        // "0:00:02.5" arrives here as 25.
        amount = tenths;
        return amountInRange(request, amount);
    }
    if (request.frameRate.empty()) {
        reportError(std::string(request.option) + " as H:MM:SS on a file counted in frames needs --fps");
        return kUsageError;
    }
    double rate = 0;
    if (!parseFrameRate(request.frameRate, rate)) {
        reportError("--fps needs a number above 0 with '.' as decimal point, not '" + request.frameRate + "'");
        return kUsageError;
    }
    // Only the acceptance matters here; the factor itself is not used.
    float factor = 0;
    if (!frameRateAccepted(rate, factor)) return kUsageError;
    // 25 tenths at 24 frames per second are 60 frames. Above 10 frames per second the number
    // grows, so the range is checked on the converted amount.
    amount = tenthsInFrames(tenths, rate);
    return amountInRange(request, amount);
}
