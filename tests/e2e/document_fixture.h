// The fixture of the cases that open files in Sublira: the program started
// with subtitle information after an open switched off, files written into
// the case's own folders, the document windows found by class in the MDI
// client, and the common road of opening a file through the file dialog.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/frame/command_ids.h"
#include "tests/e2e/program_fixture.h"

namespace documents {

constexpr const char* kSourceClass = "MdiSourceDocument";
constexpr const char* kSource2Class = "MdiSource2Document";
constexpr const char* kOutputClass = "MdiDestinationDocument";
constexpr const char* kOutput2Class = "MdiDestination2Document";

// Four records with CR LF line ends, as a subtitle editor writes them.
const std::string kSrtFile =
    "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
    "2\r\n00:00:05,200 --> 00:00:07,000\r\nSecond\r\n\r\n"
    "3\r\n00:00:08,000 --> 00:00:09,500\r\nThird\r\n\r\n"
    "4\r\n00:00:10,000 --> 00:00:12,000\r\nFourth\r\n\r\n";
// The same file after a binary-mode transfer: lone LFs.
const std::string kSrtFileWithLfEnds =
    "1\n00:00:01,500 --> 00:00:04,000\nLine one\nLine two\n\n"
    "2\n00:00:05,200 --> 00:00:07,000\nSecond\n\n";
const std::string kSrtFileWithLfEndsRepaired =
    "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
    "2\r\n00:00:05,200 --> 00:00:07,000\r\nSecond\r\n\r\n";
const std::string kMicroDvdFile = "{25}{100}Fine\r\n{300}{400}After\r\n";

}  // namespace documents

class DocumentTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The subtitle information an open shows is not what these cases look at.
        e2e::setProductValue("_CNF_ASK_6", "1");
    }

    void TearDown() override
    {
        if (program_ && program_->running() && IsWindow(frame_)) {
            PostMessageA(frame_, WM_CLOSE, 0, 0);
            e2e::MessageBoxSeen question = e2e::waitForMessageBox(program_->id(), "Really exit now ?", 1500);
            if (question) e2e::pressButton(question.window, IDYES);
            DWORD code = 0;
            program_->waitForExit(code);
        }
        program_.reset();
    }

    // Starts Sublira, with further variables of `environment` when given.
    void launch(const std::map<std::string, std::string>& environment = {})
    {
        program_ = start(e2e::programPath(), environment);
        frame_ = e2e::waitForFrame(*program_);
        ASSERT_NE(frame_, nullptr);
        mdiClient_ = FindWindowExA(frame_, nullptr, "MDICLIENT", nullptr);
        ASSERT_NE(mdiClient_, nullptr);
    }

    DWORD processId() const { return program_->id(); }
    HWND frame() const { return frame_; }
    HWND mdiClient() const { return mdiClient_; }
    HWND statusBar() const { return e2e::findChildOfClass(frame_, "msctls_statusbar32"); }

    // A file of its own folder (created fresh for the case).
    std::string fileIn(const std::string& folderName, const std::string& name, const std::string& bytes)
    {
        const std::string folder = e2e::freshFolder(folderName);
        const std::string path = folder + "\\" + name;
        e2e::writeTextFile(path, bytes);
        return path;
    }

    // Chooses `path` in the file dialog that `command` opens.
    void chooseThroughDialog(int command, const std::string& path)
    {
        e2e::postCommand(frame_, command);
        HWND dialog = e2e::waitForFileDialog(processId());
        ASSERT_NE(dialog, nullptr) << "no file dialog after command " << command;
        ASSERT_TRUE(e2e::chooseFile(dialog, path));
    }

    HWND document(const char* windowClass) const { return FindWindowExA(mdiClient_, nullptr, windowClass, nullptr); }
    HWND waitForDocument(const char* windowClass, DWORD timeoutMs = e2e::kDefaultTimeoutMs) const
    {
        HWND found = nullptr;
        e2e::waitUntil([&] { return (found = document(windowClass)) != nullptr; }, timeoutMs);
        // The window can be found while it is still being made; once its
        // thread answers, its creation (and the filling of its list) is over.
        if (found) e2e::roundTrip(found);
        return found;
    }
    int documentCount() const
    {
        int count = 0;
        for (const char* windowClass :
             {documents::kSourceClass, documents::kSource2Class, documents::kOutputClass, documents::kOutput2Class})
            for (HWND w = document(windowClass); w; w = FindWindowExA(mdiClient_, w, windowClass, nullptr)) ++count;
        return count;
    }
    static std::vector<std::string> lines(HWND documentWindow)
    {
        return e2e::listBoxLines(GetDlgItem(documentWindow, 1));
    }

    // Opens a subtitle file that needs no question and waits for its window.
    HWND openSource(const std::string& path)
    {
        chooseThroughDialog(IDM_OPEN, path);
        return waitForDocument(documents::kSourceClass);
    }

    // Opens a file with lone LF line ends and lets the quick scan repair it:
    // the result waits in the output window.
    HWND openRepairedResult(const std::string& path)
    {
        chooseThroughDialog(IDM_OPEN, path);
        e2e::MessageBoxSeen offer = e2e::waitForMessageBox(processId(), "WARNING !");
        EXPECT_TRUE(offer);
        if (!offer) return nullptr;
        EXPECT_NE(offer.body.find("wrong line ends (LF instead of CR LF)"), std::string::npos) << offer.body;
        e2e::pressButton(offer.window, IDYES);
        closeFinishedProgressWindow();
        return waitForDocument(documents::kOutputClass);
    }

    // The progress window of a finished command, once its OK button is
    // enabled; null after the time.
    HWND waitForFinishedProgressWindow(DWORD timeoutMs = e2e::kDefaultTimeoutMs)
    {
        HWND progress = nullptr;
        e2e::waitUntil(
            [&] {
                for (HWND dialog : e2e::dialogs(processId()))
                    if (e2e::windowText(dialog).find("DONE !") != std::string::npos) progress = dialog;
                return progress != nullptr && IsWindowEnabled(GetDlgItem(progress, IDOK));
            },
            timeoutMs);
        return progress && IsWindowEnabled(GetDlgItem(progress, IDOK)) ? progress : nullptr;
    }

    // The progress window of a finished command, closed with its OK button.
    void closeFinishedProgressWindow(DWORD timeoutMs = e2e::kDefaultTimeoutMs)
    {
        HWND progress = waitForFinishedProgressWindow(timeoutMs);
        ASSERT_NE(progress, nullptr) << "the progress window did not finish";
        ASSERT_TRUE(e2e::pressButton(progress, IDOK));
    }

    // The client-area rectangle of a document window in MDI client coordinates.
    RECT placeOf(HWND documentWindow) const
    {
        RECT r{};
        GetWindowRect(documentWindow, &r);
        MapWindowPoints(nullptr, mdiClient_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // With SUBLIRA_SCENE_PAUSE_MS set, the case holds still that long so that
    // a screenshot of the screen can be taken from outside.
    static void holdForScreenshot()
    {
        char pause[16] = {};
        if (GetEnvironmentVariableA("SUBLIRA_SCENE_PAUSE_MS", pause, sizeof pause))
            Sleep(static_cast<DWORD>(std::atoi(pause)));
    }

    std::unique_ptr<e2e::Process> program_;
    HWND frame_ = nullptr;
    HWND mdiClient_ = nullptr;
};

// Reads a whole file in binary.
inline std::string fileBytes(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
        std::fclose(file);
    }
    return bytes;
}
