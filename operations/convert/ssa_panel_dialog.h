// The SSA settings panel the convert dialog shows inside itself while SSA is
// the target: font, size, outline, shadow, PlayResY, bottom margin and
// border style, kept in the configuration between runs.
#pragma once

#include <windows.h>

#include <memory>

#include "formats/ssa_header.h"

class SsaPanel {
public:
    SsaPanel();
    ~SsaPanel();
    SsaPanel(const SsaPanel&) = delete;
    SsaPanel& operator=(const SsaPanel&) = delete;

    // Creates the panel inside `dialog`, filled from the configuration (the
    // defaults on first use), at `place` in screen pixels, and shows it.
    // False when it cannot be made.
    bool open(HWND dialog, const RECT& place);
    bool isOpen() const;
    HWND window() const;
    void moveTo(const RECT& place);
    // The fields as they stand, the numbers read as decimal.
    SsaOutputSettings settings() const;
    // Stores the fields in the configuration and closes the panel.
    void storeAndClose();

private:
    class Pane;
    std::unique_ptr<Pane> pane_;
};
