// The small window that says a check asked for from the menu is running.
#pragma once

#include <windows.h>

#include <memory>

class CheckingWindow;

// Shows the window; it closes when the holder goes.
class CheckingNotice {
public:
    CheckingNotice();
    ~CheckingNotice();
    CheckingNotice(const CheckingNotice&) = delete;
    CheckingNotice& operator=(const CheckingNotice&) = delete;
    HWND window() const;

private:
    std::unique_ptr<CheckingWindow> window_;
};
