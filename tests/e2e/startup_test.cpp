// Start-up of Sublira.exe: the product key, the language file, the single
// instance and the upgrade checker.
#include "tests/e2e/program_fixture.h"

using namespace e2e;

using StartupTest = ProgramTest;

TEST_F(StartupTest, MissingProductKeyEndsWithTheReinstallMessage)
{
    deleteProductKey();
    auto program = start();
    MessageBoxSeen box = waitForMessageBox(program->id(), "Can't run program.");
    ASSERT_TRUE(box);
    // rfind from position 0 checks the beginning alone; the rest of the text may vary.
    EXPECT_EQ(box.body.rfind("Reinstall Sublira - registry is corrupted !\r\n\r\n", 0), 0u) << box.body;
    EXPECT_NE(box.body.find("http://"), std::string::npos) << "names the home page: " << box.body;
    EXPECT_EQ(FindWindowA("MdiSL_Frame", nullptr), nullptr);
    ASSERT_TRUE(pressButton(box.window, IDOK));
    // The program ends with 0 here although it could not start properly.
    expectExitCode(*program, 0);
}

TEST_F(StartupTest, MissingLanguageFileBeepsThenLetsTheUserPickAnother)
{
    setProductValue("LANGUAGE", productFolder() + "\\languages\\MISSING_language.lan");
    // Taken before the start, so the program's own loading time counts in; the beeps alone give
    // ten gaps of 200 ms, the 2000 ms asked for below.
    const DWORD started = GetTickCount();
    auto program = start();
    MessageBoxSeen box = waitForMessageBox(program->id(), "Ready to select language ?");
    ASSERT_TRUE(box);
    // Eleven beeps, 200 ms apart, come before the question.
    EXPECT_GE(GetTickCount() - started, 2000u);
    EXPECT_EQ(box.body,
              "I can't find language file !\r\n\r\nClick OK to open dialog window and point "
              "file that contains language texts.");
    ASSERT_TRUE(pressButton(box.window, IDOK));

    HWND picker = waitForFileDialog(program->id());
    ASSERT_NE(picker, nullptr);
    // Choosing a file does not go on to the frame: the program stores the path, asks for a restart
    // and ends.
    ASSERT_TRUE(chooseFile(picker, englishLanguageFile()));
    MessageBoxSeen restart = waitForMessageBox(program->id(), "Restart program");
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart.body.rfind("You selected new LANGUAGE file.", 0), 0u) << restart.body;
    ASSERT_TRUE(pressButton(restart.window, IDOK));
    expectExitCode(*program, 0);
    EXPECT_EQ(productValue("LANGUAGE"), englishLanguageFile());
    EXPECT_EQ(FindWindowA("MdiSL_Frame", nullptr), nullptr);
}

TEST_F(StartupTest, MissingLanguageFileAndNoChoiceEndsTheProgram)
{
    const std::string missing = productFolder() + "\\languages\\MISSING_language.lan";
    setProductValue("LANGUAGE", missing);
    auto program = start();
    MessageBoxSeen box = waitForMessageBox(program->id(), "Ready to select language ?");
    ASSERT_TRUE(box);
    ASSERT_TRUE(pressButton(box.window, IDOK));
    HWND picker = waitForFileDialog(program->id());
    ASSERT_NE(picker, nullptr);
    // Cancelling must leave the stored path as it was, which the last check compares.
    ASSERT_TRUE(pressButton(picker, IDCANCEL));
    MessageBoxSeen refusal = waitForMessageBox(program->id(), "ERROR:");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body, "No language files were selected !\r\nReinstall program !");
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    expectExitCode(*program, 0);
    EXPECT_EQ(productValue("LANGUAGE"), missing);
}

TEST_F(StartupTest, SecondStartBringsTheRunningFrameForward)
{
    auto first = start();
    HWND frame = waitForFrame(*first);
    ASSERT_NE(frame, nullptr);

    // Something else in front first, so the second start has work to do.
    HWND other = CreateWindowExA(0, "STATIC", "in front", WS_POPUP | WS_VISIBLE, 300, 300, 200, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    // Without this wait the frame could still be in front when the second start runs, and the
    // check that it came forward would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == other; }));

    auto second = start();
    expectExitCode(*second, 0);
    EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == frame; }));
    DestroyWindow(other);

    EXPECT_TRUE(first->running());
    // The search goes on behind the frame among the top-level windows, so it finds a second one of
    // the same class if there is any.
    EXPECT_EQ(FindWindowExA(nullptr, frame, "MdiSL_Frame", nullptr), nullptr) << "only one frame exists";
    closeAndExpectCleanExit(*first, frame);
}

TEST_F(StartupTest, UpgradeCheckerStartsTwiceWhenTheBackgroundCheckIsOn)
{
    const std::string checker = productFolder() + "\\upgrade.exe";
    const std::string marker = productFolder() + "\\upgrade_started_with_";
    // The probe stands in for the upgrade checker under the name the program starts; it leaves a
    // marker file for the parameter it was given.
    ASSERT_TRUE(CopyFileA(besideDriver("upgrade_probe.exe").c_str(), checker.c_str(), FALSE));
    // Markers of an earlier run would satisfy the wait below at once, so they go first.
    for (const char* parameter : {"1", "2"}) DeleteFileA((marker + parameter + ".txt").c_str());
    // An empty value switches the check on.
    setProductValue("_CNF_ASK_11", "");

    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(waitUntil([&] { return fileExists(marker + "1.txt") && fileExists(marker + "2.txt"); }));
    closeAndExpectCleanExit(*program, frame);

    for (const char* parameter : {"1", "2"}) DeleteFileA((marker + parameter + ".txt").c_str());
    // Windows does not delete an executable that is still running, so the delete is tried again
    // until the probe has ended or the wait runs out.
    waitUntil([&] { return DeleteFileA(checker.c_str()) != 0; });
}
