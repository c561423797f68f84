// A scripted platform for the unit tests: message boxes are answered from a
// queue and recorded, the product key lives in memory, exitProcess throws.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

struct ProcessExit {
    int code;
};

struct RecordedMessage {
    WindowHandle owner;
    std::string text;
    std::string caption;
    Icon icon;
    Buttons buttons;
};

class FakePlatform : public Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    // ---- script and records ----
    std::deque<Answer> answers;  // next answers; empty gives Ok / Yes
    std::vector<RecordedMessage> messages;
    std::vector<std::string> notices;
    int beeps = 0;
    std::vector<unsigned> sleeps;
    bool keyExists = true;
    std::map<std::string, std::string> values;       // the product key
    std::map<std::string, std::size_t> storedBytes;  // byte count of each store
    std::map<std::string, std::string> shellFolders;
    std::string owner;
    std::vector<std::pair<std::string, std::string>> shellOpens;
    int shellOpenResult = 42;
    std::deque<int> shellOpenResults;     // results of the next calls; then shellOpenResult
    std::deque<std::string> pickedFiles;  // fileDialog answers; empty cancels
    std::vector<FileDialogRequest> fileDialogs;

    struct ProgressEvent {
        std::string what;
        std::string text;
        int value;
    };
    std::vector<ProgressEvent> progress;
    WindowHandle progressHandle = nullptr;
    // The handle every progress window of the double has while it is open.
    static WindowHandle openProgressHandle() { return reinterpret_cast<WindowHandle>(0x105); }

    // The recorded texts of all message boxes, in order.
    std::vector<std::string> messageTexts() const;
    int lastPosition() const;
    std::string lastStatus() const;
    std::string lastCaption() const;

    // ---- Platform ----
    void notice(const std::string& text) override { notices.push_back(text); }
    Answer messageBox(WindowHandle owner, const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override;
    void beep() override { ++beeps; }
    void sleepMs(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
    [[noreturn]] void exitProcess(int code) override { throw ProcessExit{code}; }
    bool productValueGet(const std::string& name, std::string& value, std::size_t byteLimit) override;
    bool productValueSet(const std::string& name, const std::string& value, std::size_t byteCount) override;
    bool productValueDelete(const std::string& name) override;
    // A Unicode value is kept in `values` as its UTF-8 bytes and named in
    // `unicodeValues`.
    bool productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit) override;
    bool productUnicodeValueSet(const std::string& name, const std::string& utf8) override;
    std::map<std::string, bool> unicodeValues;
    bool productKeyOpens() override { return keyExists; }
    std::string userShellFolder(const std::string& name) override;
    std::string registeredOwner() override { return owner; }
    int shellOpen(const std::string& file, const std::string& parameters) override;
    bool fileDialog(const FileDialogRequest& request, std::string& path, std::string& title) override;
    void progressStart(const ProgressTexts& texts) override;
    void setTextCodePage(unsigned codePage) override { codePageInUse = codePage; }
    unsigned codePageInUse = 0;
    void progressSetPosition(int percent) override;
    void progressSetStatus(const std::string& text) override;
    void progressSetCaption(const std::string& text) override;
    void progressSetBarTitle(const std::string& text) override;
    void progressEnableOk(bool enabled) override;
    void progressClose() override;
    WindowHandle progressWindow() override { return progressHandle; }
    void progressDetach() override { progressHandle = nullptr; }

private:
    Platform* previous_;
};
