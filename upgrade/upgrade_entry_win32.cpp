// upgrade.exe: asks the product's address for the newest version and tells
// the user what they need. Started from the Help menu it always answers;
// started by Sublira at start-up ("1") it speaks only of a newer version,
// and the start-up's second start ("2") does nothing, so one start-up makes
// one request. It downloads and runs nothing.
#include <windows.h>

#include <string>

#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "core/texts_with_fallback.h"
#include "platform/win32/win32_platform.h"
#include "upgrade/bounded_check_win32.h"
#include "upgrade/check_start.h"
#include "upgrade/checking_window.h"
#include "upgrade/upgrade_check.h"

namespace {

// Exit codes, for whoever starts the checker by hand.
constexpr int kExitDone = 0;
constexpr int kExitUnknownParameter = 1;
constexpr int kExitNoProduct = 2;

CheckOutcome check(CheckStart start, const std::string& address, const std::string& installed)
{
    if (start != CheckStart::Asked) return runBoundedCheck(address, installed);
    CheckingNotice notice;
    return runBoundedCheck(address, installed);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    static Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    const CheckStart start = readCheckStart(commandLine ? commandLine : "");
    if (start == CheckStart::Unknown) return kExitUnknownParameter;
    if (start == CheckStart::Nothing) return kExitDone;
    // Without the product's key there is nothing to compare; only a user
    // who asked hears of it.
    if (!platform().productKeyOpens()) {
        if (start == CheckStart::Asked) reinstallAndExit(true);
        return kExitNoProduct;
    }
    loadTextsIfReadable(configGet("LANGUAGE"), kTextUpgradeCaption);
    platform().setTextCodePage(textCodePage());
    const std::string address = checkAddress();
    const std::string installed = configGet("VER");
    const CheckOutcome outcome = check(start, address, installed);
    const Notice notice = noticeFor(start, outcome, address);
    if (!notice.shown) return kExitDone;
    const Answer answer = platform().messageBox(nullptr, notice.body, notice.caption, notice.icon, notice.buttons);
    if (notice.offersHomePage && answer == Answer::Yes) platform().shellOpen(kHomePage, "");
    return kExitDone;
}
