// Whether the texts of a window of another process fit their controls,
// measured inside that process with each control's own font: the driver
// hooks the window's thread with text_fit_hook.dll, which answers a
// registered message with one line a text (tests/e2e/hooks/text_fit_hook.cpp).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

struct TextFit {
    std::string kind;       // "caption" or "control"
    int id = 0;             // the control's id
    std::string className;  // "Button", "Static", "tab", ...
    int neededWidth = 0;
    int width = 0;
    int neededHeight = 0;
    int height = 0;
    bool inside = true;  // within its parent's client area
    std::string text;    // UTF-8, line breaks as "\n"

    bool fits() const { return inside && neededWidth <= width && neededHeight <= height; }
};

class TextFitMeter {
public:
    // Reports are written into `folder`, which the driver and the program share.
    explicit TextFitMeter(const std::string& folder);
    ~TextFitMeter();
    TextFitMeter(const TextFitMeter&) = delete;
    TextFitMeter& operator=(const TextFitMeter&) = delete;

    // The texts of `window` (its caption and every visible control at any
    // depth); empty when the window did not answer.
    std::vector<TextFit> measure(HWND window);

private:
    std::string folder_;
    HMODULE hook_ = nullptr;
    HOOKPROC procedure_ = nullptr;
    std::map<DWORD, HHOOK> hooks_;  // by thread
    int reports_ = 0;
};

// One line a text that does not fit: where, which control, what it needs.
std::string unfitTexts(const std::vector<TextFit>& fits);

// Measures `window` as it stands and fails the case for each text that does
// not fit, naming `name`; a window the meter cannot measure fails it too.
// With SUBLIRA_TEXT_FIT_PICTURES set, the window is kept as a picture.
void expectTextsFit(TextFitMeter& meter, HWND window, const std::string& name);

// The language files the product ships and their code pages (line 0391).
struct LanguageFile {
    const char* file;
    UINT codePage;
};
const std::vector<LanguageFile>& languageFiles();
// A case's name for the language: its file name without the extension.
std::string languageCaseName(const LanguageFile& language);

// With SUBLIRA_TEXT_FIT_PICTURES naming a folder, the window as the screen
// shows it, saved there as NAME.bmp; nothing otherwise.
void savePictureOf(HWND window, const std::string& name);

}  // namespace e2e
