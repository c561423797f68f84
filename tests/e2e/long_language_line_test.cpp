// A language file with one line of 100 KB (a translator's editor joined a
// paragraph, or the file was damaged): every program that reads language
// files cuts that line and keeps the numbers of the texts after it, so its
// windows and messages say what they should.
// Winsock's header must come before <windows.h>, which the fixture brings.
#include "tests/e2e/version_server.h"

#include <fstream>
#include <iterator>

#include "player/player_window_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "video/avi_information/avi_information_dialog_ids.h"

using namespace e2e;

namespace {

class LongLanguageLineTest : public CommandDialogTest {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        // The English file with text 2 a hundred kilobytes long.
        std::ifstream in(englishLanguageFile(), std::ios::binary);
        std::string english{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::size_t start = english.find("\r\n") + 2;
        const std::size_t end = english.find("\r\n", start);
        ASSERT_EQ(english.compare(start, 5, "0002:"), 0);
        english.replace(start + 5, end - start - 5, std::string(100 * 1024, 'W'));
        const std::string file = freshFolder("long_language_line") + "\\LONG_language.lan";
        writeTextFile(file, english);
        setProductValue("LANGUAGE", file);
    }
};

TEST_F(LongLanguageLineTest, SubliraShowsTheTextsAfterItUnderTheirOwnNumbers)
{
    launch();
    HWND dialog = openCommandDialog(IDM_AVI_INFORMATION);
    ASSERT_NE(dialog, nullptr) << "the dialog's caption (text 253) is not where it belongs";
    EXPECT_EQ(controlText(dialog, IDC_AVI_MAX_BYTES_LABEL), "Max Bytes per sec:");
    EXPECT_EQ(controlText(dialog, IDOK), "OK");
    ASSERT_TRUE(pressButton(dialog, IDOK));
}

TEST_F(LongLanguageLineTest, ThePlayerShowsTheTextsAfterItUnderTheirOwnNumbers)
{
    ASSERT_TRUE(CopyFileA(besideDriver("Cinevue.exe").c_str(), (productFolder() + "\\Cinevue.exe").c_str(), FALSE));
    setProductValue("_AVI_SYNCHRO_LASTFILE_", besideDriver("films\\counter_25fps.avi"));
    auto player = start(productFolder() + "\\Cinevue.exe");
    HWND window = nullptr;
    waitUntil([&] {
        for (HWND found : dialogs(player->id()))
            if (windowText(found) == "Load AVI file, play it and point me when line is in movie...") window = found;
        return window != nullptr;
    });
    ASSERT_NE(window, nullptr) << "the player's caption (text 213) is not where it belongs";
    EXPECT_EQ(windowText(GetDlgItem(window, IDC_PLAYER_SEND)), "Send selected position to Sublira");
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(LongLanguageLineTest, TheUpgradeCheckerShowsTheTextsAfterItUnderTheirOwnNumbers)
{
    ASSERT_TRUE(CopyFileA(besideDriver("upgrade.exe").c_str(), (productFolder() + "\\upgrade.exe").c_str(), FALSE));
    VersionServer server(VersionServer::Behaviour::Version, "2.9\r\n");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    auto checker = start(productFolder() + "\\upgrade.exe");
    MessageBoxSeen box = waitForMessageBox(checker->id(), "Sublira upgrade");
    ASSERT_TRUE(box) << "the caption (text 158) is not where it belongs";
    EXPECT_EQ(box.body, "You have the newest version of Sublira.");
    ASSERT_TRUE(pressButton(box.window, IDOK));
    expectExitCode(*checker, 0);
}

}  // namespace
