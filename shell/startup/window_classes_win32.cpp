#include "shell/startup/window_classes_win32.h"

#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "shell/documents/document_window.h"
#include "shell/frame/frame_window.h"
#include "shell/frame/window_class_names.h"

namespace {

struct ClassEntry {
    const char* name;
    int icon;
    // A plain COLOR_ index; registerClass adds the 1.
    int background;
    WNDPROC procedure;
};

bool registerClass(HINSTANCE instance, const ClassEntry& entry)
{
    const std::wstring name = widen(entry.name);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = entry.procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(entry.icon));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(entry.icon), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(entry.background + 1));
    windowClass.lpszClassName = name.c_str();
    return RegisterClassExW(&windowClass) != 0;
}

// One procedure serves the four document classes.
const ClassEntry kDocumentClasses[] = {
    {kSourceDocumentClass, IDI_SOURCE_DOCUMENT, COLOR_BTNFACE, documentWindowProcedure},
    {kSource2DocumentClass, IDI_SOURCE2_DOCUMENT, COLOR_BTNFACE, documentWindowProcedure},
    {kOutputDocumentClass, IDI_OUTPUT_DOCUMENT, COLOR_BTNFACE, documentWindowProcedure},
    {kOutput2DocumentClass, IDI_OUTPUT2_DOCUMENT, COLOR_BTNFACE, documentWindowProcedure},
};

}  // namespace

bool registerFrameClass(HINSTANCE instance)
{
    return registerClass(instance, {kFrameClass, IDI_FRAME, COLOR_APPWORKSPACE, frameWindowProcedure});
}

void registerDocumentClasses(HINSTANCE instance)
{
    for (const ClassEntry& entry : kDocumentClasses) registerClass(instance, entry);
}
