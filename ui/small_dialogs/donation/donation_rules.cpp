/*
 * Keeps the countdown and the refusal in one stored number: below -4 the request is due, above
 * 1000 it is never wanted.
 */
#include "ui/small_dialogs/donation/donation_rules.h"

#include "core/config_store.h"
#include "core/product.h"

namespace {

constexpr const char* kCountdown = "NUMBER_OF_SAVED_FILES";
constexpr int kDueBelow = -4;
constexpr int kNeverAskAbove = 1000;
constexpr int kPolish = 2;

}  // namespace

bool donationDueAtStartup()
{
    return configInt(kCountdown) < kDueBelow;
}

bool donationInPolish()
{
    return configInt("SELECTED_LAN") == kPolish;
}

bool donationNeverAskStored()
{
    return configInt(kCountdown) > kNeverAskAbove;
}

void storeDonationAnswer(bool neverAskAgain)
{
    // The large value lies so far above 1000 that later saves lowering it do not undo the refusal.
    configSet(kCountdown, neverAskAgain ? "10000000" : "15");
}

const char* donationPage()
{
    return donationInPolish() ? kDonationPagePolish : kDonationPage;
}
