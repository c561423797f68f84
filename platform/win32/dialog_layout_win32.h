// A dialog template laid out for the language: the resource as it is, or,
// for a language that reads from the right, a copy whose extended style
// mirrors the dialog (WS_EX_LAYOUTRTL), so that its controls stand, and
// their boxes, groups and buttons read, from the right. Its children take
// the layout over from it as they are made.
#pragma once

#include <windows.h>

#include <vector>

class DialogLayout {
public:
    DialogLayout(HINSTANCE instance, int templateId);
    DialogLayout(const DialogLayout&) = delete;
    DialogLayout& operator=(const DialogLayout&) = delete;

    // What DialogBoxIndirectParamW and CreateDialogIndirectParamW take; null
    // when the template is missing. Valid for the object's life.
    LPCDLGTEMPLATEW dialogTemplate() const { return template_; }

private:
    std::vector<unsigned char> mirrored_;
    LPCDLGTEMPLATEW template_ = nullptr;
};
