// Sublira's ways into its help and documents: the Help menu and F1 open the
// help file's contents, a missing help file leaves the frame working, Readme
// and FAQ open their documents by the file's association, and where the
// system has none (the test prefix, like a fresh Windows without a program
// for .doc, knows neither .txt nor .doc) in the system's own viewers; a
// document that is not there is named in a message.
#include <fstream>
#include <string>
#include <utility>

#include "shell/frame/command_ids.h"
#include "tests/e2e/help_viewer.h"
#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

// Associates a file extension with a registered file type, as a Windows
// machine does out of the box (the test prefix knows neither .txt nor .doc),
// and takes it back afterwards.
class FileAssociation {
public:
    FileAssociation(const std::string& extension, const std::string& type) : key_(extension)
    {
        RegSetValueA(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, type.c_str(), static_cast<DWORD>(type.size()));
    }
    ~FileAssociation() { RegDeleteKeyA(HKEY_CLASSES_ROOT, key_.c_str()); }
    FileAssociation(const FileAssociation&) = delete;
    FileAssociation& operator=(const FileAssociation&) = delete;

private:
    std::string key_;
};

// A file moved aside for the case, and put back.
class MovedAway {
public:
    explicit MovedAway(std::string path) : path_(std::move(path))
    {
        moved_ = MoveFileExA(path_.c_str(), (path_ + ".away").c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    }
    ~MovedAway()
    {
        if (moved_) MoveFileExA((path_ + ".away").c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    MovedAway(const MovedAway&) = delete;
    MovedAway& operator=(const MovedAway&) = delete;
    bool moved() const { return moved_; }

private:
    std::string path_;
    bool moved_ = false;
};

}  // namespace

using HelpFromSubliraTest = ProgramTest;

TEST_F(HelpFromSubliraTest, HelpMenuAndF1OpenTheContents)
{
    endAllViewers();
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, IDM_HELP_FILE);
    EXPECT_NE(waitForTopic("Sublira Help"), nullptr) << "Help file did not open the contents";
    holdForScreenshot();
    endAllViewers();

    ASSERT_TRUE(pressF1(frame));
    EXPECT_NE(waitForTopic("Sublira Help"), nullptr) << "F1 in the frame did not open the contents";
    endAllViewers();

    closeAndExpectCleanExit(*program, frame);
}

// A missing help file: the viewer says so in its own message, and the frame
// goes on working meanwhile (it closes on request while the message is up).
TEST_F(HelpFromSubliraTest, MissingHelpFileGivesTheViewersMessageAndLeavesTheFrameWorking)
{
    endAllViewers();
    setProductValue("HELP_FILE_PATH", productFolder() + "\\no_such_help.hlp");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, IDM_HELP_FILE);
    HWND message = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        HWND viewer = FindWindowA(kViewerClass, nullptr);
        if (!viewer) return false;
        for (HWND dialog : dialogs(processOf(viewer)))
            if (FindWindowExA(dialog, nullptr, "Static", nullptr)) message = dialog;
        return message != nullptr;
    })) << "the viewer showed no message about the missing file";
    EXPECT_NE(windowText(GetDlgItem(message, 0xFFFF)).find("no_such_help"), std::string::npos)
        << windowText(GetDlgItem(message, 0xFFFF));

    closeAndExpectCleanExit(*program, frame);
    endAllViewers();
}

TEST_F(HelpFromSubliraTest, ReadmeItemOpensTheInstalledReadme)
{
    FileAssociation txt(".txt", "txtfile");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(fileExists(productFolder() + "\\readme.txt"));

    postCommand(frame, IDM_README);
    HWND editor = waitForWindowNaming("readme", program->id());
    ASSERT_NE(editor, nullptr) << "the shell opened no window on readme.txt";
    holdForScreenshot();
    endProcessOf(editor);

    closeAndExpectCleanExit(*program, frame);
}

TEST_F(HelpFromSubliraTest, WithoutAnAssociationTheReadmeOpensInTheTextEditor)
{
    RegDeleteKeyA(HKEY_CLASSES_ROOT, ".txt");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, IDM_README);
    HWND editor = waitForWindowNaming("readme", program->id());
    ASSERT_NE(editor, nullptr) << "nothing opened readme.txt";
    EXPECT_TRUE(dialogs(program->id()).empty()) << "a message came up although the read-me opened";
    holdForScreenshot();
    endProcessOf(editor);

    closeAndExpectCleanExit(*program, frame);
}

TEST_F(HelpFromSubliraTest, AMissingDocumentIsNamedInAMessageAndNothingIsStartedOnIt)
{
    const std::string readme = productFolder() + "\\readme.txt";
    MovedAway away(readme);
    ASSERT_TRUE(away.moved());
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, IDM_README);
    MessageBoxSeen message = waitForMessageBox(program->id(), "Document cannot be opened");
    ASSERT_TRUE(message) << "a missing read-me was passed over in silence";
    EXPECT_NE(message.body.find(readme), std::string::npos) << message.body;
    EXPECT_EQ(GetWindow(message.window, GW_OWNER), frame);
    EXPECT_EQ(waitForWindowNaming("readme", program->id(), 500), nullptr) << "an editor was started on it";
    holdForScreenshot();
    ASSERT_TRUE(pressButton(message.window, IDOK));

    closeAndExpectCleanExit(*program, frame);
}

// The FAQ item opens the program folder's document named by text 0332,
// FAQ-English.doc, a rich-text file that the word processor shows.
TEST_F(HelpFromSubliraTest, FaqItemOpensTheEnglishFaqDocument)
{
    const std::string faq = productFolder() + "\\FAQ-English.doc";
    ASSERT_TRUE(fileExists(faq));
    std::ifstream document(faq, std::ios::binary);
    std::string opening(6, '\0');
    document.read(&opening[0], 6);
    EXPECT_EQ(opening, "{\\rtf1");

    FileAssociation doc(".doc", "rtffile");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    postCommand(frame, IDM_FAQ);
    HWND editor = waitForWindowNaming("FAQ-English", program->id());
    ASSERT_NE(editor, nullptr) << "the shell opened no window on FAQ-English.doc";
    holdForScreenshot();
    endProcessOf(editor);

    closeAndExpectCleanExit(*program, frame);
}
