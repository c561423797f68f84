/*
 * Checks that the texts in another process's window fit the space they have, and holds the list of
 * languages to check. A hook DLL is attached to the window's thread, a registered message asks for
 * a measurement, and the answer comes back as a tab-separated file that is parsed into records.
 * The meter keeps one hook per thread until it is destroyed. The expectation built on it lists the
 * texts that do not fit and can save a picture of the window.
 */
#include "tests/e2e/text_fit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace {

// Bounds the wait for a window that has stopped answering.
constexpr DWORD kMeasureTimeoutMs = 5000;

UINT measureMessage()
{
    // Windows gives the same number to every process that registers this string, so both sides
    // must spell it identically.
    static const UINT message = RegisterWindowMessageW(L"Sublira.TextFit.Measure");
    return message;
}

// Empty fields are kept so that positions stay fixed: "a\t\tb" gives three fields, the middle one
// empty.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::vector<TextFit> readReport(const std::string& path)
{
    std::vector<TextFit> fits;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fieldsOf(line);
        // A line cut short is skipped before f[8] is read. A report that does not exist yields no
        // lines and so an empty list.
        if (f.size() < 9) continue;
        TextFit fit;
        fit.kind = f[0];
        fit.id = std::atoi(f[1].c_str());
        fit.className = f[2];
        fit.neededWidth = std::atoi(f[3].c_str());
        fit.width = std::atoi(f[4].c_str());
        fit.neededHeight = std::atoi(f[5].c_str());
        fit.height = std::atoi(f[6].c_str());
        fit.inside = f[7] == "1";
        fit.text = f[8];
        fits.push_back(fit);
    }
    return fits;
}

}  // namespace

TextFitMeter::TextFitMeter(const std::string& folder) : folder_(folder)
{
    hook_ = LoadLibraryA(besideDriver("text_fit_hook.dll").c_str());
    // The exported name carries the 32-bit stdcall suffix: three arguments of 4 bytes make @12.
    if (hook_) procedure_ = reinterpret_cast<HOOKPROC>(GetProcAddress(hook_, "textFitHook@12"));
}

TextFitMeter::~TextFitMeter()
{
    // The hooks go before the library, since their procedure lives in it.
    for (const auto& [thread, hook] : hooks_) UnhookWindowsHookEx(hook);
    if (hook_) FreeLibrary(hook_);
}

std::vector<TextFit> TextFitMeter::measure(HWND window)
{
    if (!procedure_ || !window) return {};
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    // A thread already hooked is reused; a second hook would run the procedure twice for each
    // message.
    if (!hooks_.count(thread)) {
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, procedure_, hook_, thread);
        if (!hook) return {};
        hooks_[thread] = hook;
    }
    const std::string report = folder_ + "\\text_fit_" + std::to_string(++reports_) + ".txt";
    // A file left by an earlier run must not be read as this measurement if the window fails to
    // answer.
    DeleteFileA(report.c_str());
    // A pointer would mean nothing in the other process, so the path travels as a global atom,
    // whose number fits in the message.
    const ATOM name = GlobalAddAtomA(report.c_str());
    DWORD_PTR result = 0;
    // This hook type sees sent messages, not posted ones. The atom must live until the send
    // returns.
    SendMessageTimeoutW(window, measureMessage(), name, 0, SMTO_ABORTIFHUNG, kMeasureTimeoutMs, &result);
    GlobalDeleteAtom(name);
    return readReport(report);
}

std::string unfitTexts(const std::vector<TextFit>& fits)
{
    std::ostringstream out;
    for (const TextFit& fit : fits) {
        if (fit.fits()) continue;
        out << "  " << fit.kind << " " << fit.id << " (" << fit.className << ") \"" << fit.text << "\": needs "
            << fit.neededWidth << " x " << fit.neededHeight << ", has " << fit.width << " x " << fit.height
            << (fit.inside ? "" : ", and reaches outside its window") << "\n";
    }
    return out.str();
}

void expectTextsFit(TextFitMeter& meter, HWND window, const std::string& name)
{
    ASSERT_TRUE(roundTrip(window)) << name << ": the window does not answer";
    const std::vector<TextFit> fits = meter.measure(window);
    // An empty list would produce no complaints below and pass, so it counts as a failure here.
    EXPECT_FALSE(fits.empty()) << name << ": nothing measured";
    const std::string unfit = unfitTexts(fits);
    EXPECT_TRUE(unfit.empty()) << name << " (\"" << wideWindowText(window) << "\"), texts cut off:\n" << unfit;
    savePictureOf(window, name);
}

const std::vector<LanguageFile>& languageFiles()
{
    // Each file is paired with the Windows code page of its texts, such as 1250 for Central
    // European and 1253 for Greek.
    static const std::vector<LanguageFile> files = {
        {"BRAZILIAN_PORTUGUESE_language.lan", 1252},
        {"Catalan_language.lan", 1252},
        {"Cesky_jazyk.lan", 1250},
        {"DANISH_language.lan", 1252},
        {"Dutch_language.lan", 1252},
        {"ENGLISH_language.lan", 1252},
        {"Eesti_keel.lan", 1257},
        {"Espanol_language.lan", 1252},
        {"FRENCH_language.lan", 1252},
        {"Finnish_language.lan", 1252},
        {"GERMAN_language.lan", 1252},
        {"GREEK_language.lan", 1253},
        {"Galego_language.lan", 1252},
        {"HEBREW_language.lan", 1255},
        {"Hrvatski_jezik.lan", 1250},
        {"ITALIAN_language.lan", 1252},
        {"Jezyk_POLSKI.lan", 1250},
        {"Latvieshu_LATVIAN.lan", 1257},
        {"Lithuanian_language.lan", 1257},
        {"MAGYAR_nyelv.lan", 1250},
        {"Norvegian_language.lan", 1252},
        {"Portuguese_language.lan", 1252},
        {"Romana_language.lan", 1250},
        {"SLOVENSKI_jezik.lan", 1250},
        {"SWEDISH_language.lan", 1252},
        {"Slovensky_jazyk.lan", 1250},
        {"TURKSH_language.lan", 1254},
    };
    return files;
}

std::string languageCaseName(const LanguageFile& language)
{
    std::string name = language.file;
    // Test names allow only letters, digits and underscores, so the extension goes and other
    // characters become underscores: "Cesky_jazyk.lan" gives Cesky_jazyk.
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void savePictureOf(HWND window, const std::string& name)
{
    char folder[MAX_PATH] = {};
    // Pictures are saved only when the variable names a folder.
    if (!GetEnvironmentVariableA("SUBLIRA_TEXT_FIT_PICTURES", folder, sizeof folder) || !window) return;
    // The window and its children painted anew before the screen is read.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // The redraw above only marks the window for painting; its own thread needs time to do it.
    Sleep(500);
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height stores rows bottom up, the order a BMP file uses, so the bits are written
    // unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    // A bitmap still selected into a device context cannot be deleted.
    SelectObject(memory, previous);
    // Rows are padded to 4 bytes: 101 pixels take 303 bytes, rounded up to 304.
    const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + rowBytes * static_cast<DWORD>(height);
    if (std::FILE* out = std::fopen((std::string(folder) + "\\" + name + ".bmp").c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        std::fwrite(bits, rowBytes, static_cast<std::size_t>(height), out);
        std::fclose(out);
    }
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

}  // namespace e2e
