#include "cli/amounts.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "cli/error_report.h"
#include "platform/platform.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

bool frameRateAccepted(double rate)
{
    if (rate > 0 && rate <= FLT_MAX) return true;
    showTextMessage(nullptr, kTextInvalidFrameRate, kTextInvalidValueCaption, Icon::Error, Buttons::Ok);
    return false;
}

int amountFromText(const AmountRequest& request, int& amount)
{
    if (parseInteger(request.text, amount)) return kSuccess;
    int tenths = 0;
    if (!parseClockShift(request.text, tenths)) {
        reportError(std::string(request.option) +
                    " needs a whole number or a time as [+|-]H:MM:SS, not '" + request.text + "'");
        return kUsageError;
    }
    if (!request.frameBased) {
        amount = tenths;
        return kSuccess;
    }
    if (request.frameRate.empty()) {
        reportError(std::string(request.option) +
                    " as H:MM:SS on a file counted in frames needs --fps");
        return kUsageError;
    }
    const double rate = frameRateValue(request.frameRate);
    if (!frameRateAccepted(rate)) return kUsageError;
    const double frames = std::trunc(tenths / 10 * rate);
    if (frames > INT_MAX || frames < INT_MIN) {
        reportError(std::string(request.option) + " is too large");
        return kUsageError;
    }
    amount = static_cast<int>(frames);
    return kSuccess;
}
