// The platform of the command-line front end: message boxes become lines on
// stderr, questions are answered from the --yes switch, the product key is
// an in-memory map, and nothing is ever shown or opened.
#pragma once

#include <map>
#include <string>

#include "platform/platform.h"

struct ConsoleOptions {
    // Answer every question the affirmative way (Yes / OK).
    bool answerYes = false;
    // Print the progress percentage to stderr.
    bool showProgress = false;
    // How stderr shows a language text (which is in the language's code
    // page); unchanged when null.
    std::string (*shownText)(const std::string& languageText) = nullptr;
};

class ConsolePlatform : public Platform {
public:
    explicit ConsolePlatform(ConsoleOptions options);
    ~ConsolePlatform() override;
    ConsolePlatform(const ConsolePlatform&) = delete;
    ConsolePlatform& operator=(const ConsolePlatform&) = delete;

    // True once a question was answered the negative way: the command must
    // stop without writing its result.
    bool questionDeclined() const { return questionDeclined_; }
    // Number of error boxes shown (a file or its contents were refused).
    int errorMessages() const { return errorMessages_; }
    // Settings of the product key (e.g. the SSA options) before a command runs.
    void setProductValue(const std::string& name, const std::string& value) { values_[name] = value; }

    Answer messageBox(WindowHandle owner, const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override;
    void notice(const std::string& text) override;
    // The command line prints a loss like any other notice.
    void lossNotice(const std::string& text, const std::string&) override { notice(text); }
    void beep() override;
    // The file a message is about: messages and notices then begin with
    // its name.
    void setSubject(const std::string& fileName) override { subject_ = fileName; }
    void sleepMs(unsigned) override {}
    [[noreturn]] void exitProcess(int code) override;

    bool productValueGet(const std::string& name, std::string& value, std::size_t byteLimit) override;
    bool productValueSet(const std::string& name, const std::string& value, std::size_t byteCount) override;
    bool productValueDelete(const std::string& name) override;
    bool productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit) override;
    bool productUnicodeValueSet(const std::string& name, const std::string& utf8) override;
    bool productKeyOpens() override { return true; }
    std::string userShellFolder(const std::string&) override { return std::string(); }
    std::string registeredOwner() override { return std::string(); }

    int shellOpen(const std::string& file, const std::string& parameters) override;
    bool fileDialog(const FileDialogRequest&, std::string&, std::string&) override { return false; }

    void progressStart(const ProgressTexts& texts) override;
    // The texts are shown through ConsoleOptions::shownText, which knows
    // the code page from the language texts themselves.
    void setTextCodePage(unsigned) override {}
    void progressSetPosition(int percent) override;
    void progressSetStatus(const std::string&) override {}
    void progressSetCaption(const std::string&) override {}
    void progressSetBarTitle(const std::string&) override {}
    void progressEnableOk(bool) override {}
    void progressClose() override;
    WindowHandle progressWindow() override { return nullptr; }
    void progressDetach() override {}

    // Ends a percentage line left open on stderr.
    void endProgressLine();

private:
    // A message text for stderr: plain newlines, in the terminal's encoding.
    std::string shown(const std::string& text) const;

    ConsoleOptions options_;
    std::map<std::string, std::string> values_;
    bool questionDeclined_ = false;
    int errorMessages_ = 0;
    int lastPercent_ = -1;
    std::string subject_;
    Platform* previous_;
};

// CR LF pairs (and lone CRs) of a message text as plain newlines.
std::string consoleText(const std::string& text);
