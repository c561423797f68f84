// The Win32 implementation of the platform layer, installed by Sublira.exe
// and by the small Windows test programs.
#pragma once

#include <windows.h>

#include <string>

#include "platform/platform.h"

class Win32Platform : public Platform {
public:
    // `productKey`: the product's key under HKEY_LOCAL_MACHINE (kProductKey),
    // which the product-value calls open.
    Win32Platform(HINSTANCE instance, const char* productKey);

    Answer messageBox(WindowHandle owner, const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override;
    void setTextCodePage(unsigned codePage) override;
    void beep() override;
    void sleepMs(unsigned milliseconds) override;
    [[noreturn]] void exitProcess(int code) override;
    bool productValueGet(const std::string& name, std::string& value, std::size_t byteLimit) override;
    bool productValueSet(const std::string& name, const std::string& value, std::size_t byteCount) override;
    bool productValueDelete(const std::string& name) override;
    bool productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit) override;
    bool productUnicodeValueSet(const std::string& name, const std::string& utf8) override;
    bool productKeyOpens() override;
    std::string userShellFolder(const std::string& name) override;
    std::string registeredOwner() override;
    int shellOpen(const std::string& file, const std::string& parameters) override;
    bool fileDialog(const FileDialogRequest& request, std::string& path, std::string& title) override;
    void progressStart(const ProgressTexts& texts) override;
    void progressSetPosition(int percent) override;
    void progressSetStatus(const std::string& text) override;
    void progressSetCaption(const std::string& text) override;
    void progressSetBarTitle(const std::string& text) override;
    void progressEnableOk(bool enabled) override;
    void progressClose() override;
    WindowHandle progressWindow() override;
    void progressDetach() override;

    HINSTANCE instance() const { return instance_; }

private:
    HINSTANCE instance_;
    std::string productKey_;
};
