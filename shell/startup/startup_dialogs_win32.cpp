#include "shell/startup/startup_dialogs_win32.h"

#include "core/app_state.h"
#include "core/config_store.h"
#include "ui/small_dialogs/donation/donation_dialog.h"
#include "ui/small_dialogs/donation/donation_rules.h"
#include "ui/small_dialogs/logo/logo_window.h"

// The donation request comes first and is answered before anything else
// shows; the logo then stays until the frame has been made (it closes
// itself two seconds after the frame's command).
void showStartupDialogs(HINSTANCE)
{
    if (donationDueAtStartup()) showDonationDialog(nullptr);
    if (switchOn("_CNF_ASK_8")) appState().logoWindow = createLogoWindow();
}
