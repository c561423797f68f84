// Frame commands that start other programs.
#include "shell/frame/command_ids.h"
#include "tests/e2e/document_fixture.h"

using namespace e2e;

using FrameCommandsTest = DocumentTest;

TEST_F(FrameCommandsTest, CheckForUpgradeStartsTheCheckerWithoutParameters)
{
    const std::string checker = productFolder() + "\\upgrade.exe";
    const std::string marker = productFolder() + "\\upgrade_started_with_.txt";
    ASSERT_TRUE(CopyFileA(besideDriver("upgrade_probe.exe").c_str(), checker.c_str(), FALSE));
    // A marker left by an earlier run would satisfy the wait at once, so it goes before the
    // program starts.
    DeleteFileA(marker.c_str());
    launch();

    postCommand(frame(), IDM_CHECK_UPGRADE);
    EXPECT_TRUE(waitUntil([&] { return fileExists(marker); }));

    DeleteFileA(marker.c_str());
    // Windows refuses to delete an executable while it runs, so the delete is retried until the
    // probe has ended.
    waitUntil([&] { return DeleteFileA(checker.c_str()) != 0; });
}
