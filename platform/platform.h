// The thin layer between the portable code and the operating system.
//
// Portable code (formats, commands, configuration, language texts) never
// includes <windows.h>: it asks the one installed Platform for message boxes,
// the product's registry key, beeps, pauses, the shell's "open" and the
// progress window. Sublira.exe installs the Win32 implementation, the
// command-line front end a console one, the unit tests a scripted double.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The same type as a strict HWND, so a window handle crosses the layer
// without the Windows headers.
struct HWND__;
using WindowHandle = HWND__*;

// The most a setting of the product's key holds, its terminator included.
constexpr std::size_t kProductValueBytes = 260;

enum class Icon { None, Error, Warning, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    WindowHandle owner = nullptr;
    std::string startFolder;
    // Description and pattern pairs, e.g. {"LANGAGE files (*.lan)", "*.lan"}.
    std::vector<std::pair<std::string, std::string>> filters;
    // The filter shown first, counted from 1. A save dialog adds the shown
    // filter's extension to a name typed without one (defaultExtension only
    // where that filter names several or none), so the two must agree.
    int filterIndex = 1;
    std::string defaultExtension;
    bool save = false;
    bool promptCreate = false;
    bool promptOverwrite = false;
};

// A save dialog that proposes `extension` ("srt"): it shows the filter of
// exactly that extension where the list has one, so that a name typed without
// an extension gets this one and not the first of a filter listing several.
void proposeExtension(FileDialogRequest& request, const std::string& extension);

// What the progress window shows when it opens.
struct ProgressTexts {
    std::string caption;
    std::string barTitle;
    std::string statusTitle;
    std::string status;
    std::string okButton;
};

class Platform {
public:
    virtual ~Platform() = default;

    // ---- user interaction -------------------------------------------------
    // `owner` may be null: the Windows program then takes the window the
    // user is looking at (the active dialog, else the frame).
    virtual Answer messageBox(WindowHandle owner, const std::string& text, const std::string& caption, Icon icon,
                              Buttons buttons) = 0;
    // A fact the user should hear of that the program shows nowhere (a line
    // limit reached, records dropped, a value taken from the file): the
    // command line prints it, the program keeps its windows as they are.
    virtual void notice(const std::string& text) { (void)text; }
    // The file the messages that follow are about (a command that reads a
    // second file names it while it reads it): the command line begins its
    // messages with the name, the program's boxes stay as they are.
    virtual void setSubject(const std::string& fileName) { (void)fileName; }
    // A loss the user must hear of at once (lines or records past a limit
    // left out): the program shows it in a box (owned by the progress
    // window while one is open), the command line prints it as a notice.
    virtual void lossNotice(const std::string& text, const std::string& caption)
    {
        messageBox(progressWindow(), text, caption, Icon::Warning, Buttons::Ok);
    }
    // The simple system beep (MessageBeep(0xFFFFFFFF)).
    virtual void beep() = 0;
    virtual void sleepMs(unsigned milliseconds) = 0;
    // Ends the process at once with the given exit code.
    [[noreturn]] virtual void exitProcess(int code) = 0;

    // The code page the language texts are written in; the window texts and
    // message boxes are shown converted from it.
    virtual void setTextCodePage(unsigned codePage) = 0;

    // ---- the product's key under HKEY_LOCAL_MACHINE ------------------------
    // Every call opens the key for full access and closes it again.
    // Each returns false when the key cannot be opened.
    // A missing value reads as the empty text; so does one of more than
    // `byteLimit` bytes (kProductValueBytes for the settings). A text is
    // cut at its first zero byte.
    virtual bool productValueGet(const std::string& name, std::string& value, std::size_t byteLimit) = 0;
    // Stores a REG_SZ value of `byteCount` bytes taken from `value`
    // (padded with zero bytes when the text is shorter).
    virtual bool productValueSet(const std::string& name, const std::string& value, std::size_t byteCount) = 0;
    virtual bool productValueDelete(const std::string& name) = 0;
    // A text value through the wide registry calls, as UTF-8 here: a text
    // whose letters no code page holds (a Unicode subtitle line for the
    // player). It is an ordinary REG_SZ value, which the narrow calls read in
    // the system's code page. A value of more than `characterLimit`
    // characters reads as empty.
    virtual bool productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit) = 0;
    virtual bool productUnicodeValueSet(const std::string& name, const std::string& utf8) = 0;
    // Opens the key for full access and closes it again.
    virtual bool productKeyOpens() = 0;

    // ---- other registry values (empty when missing) -----------------------
    // HKCU "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders".
    virtual std::string userShellFolder(const std::string& name) = 0;
    // HKLM "Software\Microsoft\Windows\CurrentVersion" value RegisteredOwner.
    virtual std::string registeredOwner() = 0;

    // ---- processes and the shell ------------------------------------------
    // The shell's "open" verb, window shown normally. Returns the shell's
    // result: above 32 on success.
    virtual int shellOpen(const std::string& file, const std::string& parameters) = 0;

    // ---- common dialogs ---------------------------------------------------
    // The system's open-file (or save-file) dialog. `path` holds the proposed
    // name and receives the chosen one, `title` the name without its folder.
    // Returns false when the user cancels.
    virtual bool fileDialog(const FileDialogRequest& request, std::string& path, std::string& title) = 0;

    // ---- the progress window (its own thread in the Windows program) ------
    // Starts the window with these texts and returns once it exists (or
    // after a short wait).
    virtual void progressStart(const ProgressTexts& texts) = 0;
    virtual void progressSetPosition(int percent) = 0;
    virtual void progressSetStatus(const std::string& text) = 0;
    virtual void progressSetCaption(const std::string& text) = 0;
    // The title of the bar's group (work that cannot count its progress says so there).
    virtual void progressSetBarTitle(const std::string& text) = 0;
    virtual void progressEnableOk(bool enabled) = 0;
    // Closes the newest progress window from the caller's thread.
    virtual void progressClose() = 0;
    // Lets go of the newest window: it stays open until its OK, but later
    // calls no longer reach it.
    virtual void progressDetach() = 0;
    // The newest progress window, null when none is open.
    virtual WindowHandle progressWindow() = 0;
};

// The installed platform. Installing one returns the previous one.
Platform& platform();
Platform* installPlatform(Platform* platform);
