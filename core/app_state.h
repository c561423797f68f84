// The one program-wide record of the work in hand: open files and their
// format, work files, result flags, the selected line, window handles and the
// shared scratch text. Plain data, owned by the user-interface thread; the
// few words other threads touch are atomics written whole.
#pragma once

#include <atomic>
#include <string>

#include "core/text_encoding.h"
#include "platform/platform.h"

class FormatHandler;
struct HFONT__;
using FontHandle = HFONT__*;

// Sentinel of `selectedLine` while no line is selected.
constexpr int kNoSelectedLine = -99;

struct AppState {
    // ---- files being worked on ----
    std::string sourcePath;
    std::string sourceTitle = "brak nazwy pliku";
    std::string source2Path;
    std::string source2Title = "brak nazwy pliku";
    int sourceFormat = 0;
    // The first source's encoding, found when it is read: every result is
    // written back in it. Its text is held as UTF-8 when it is Unicode.
    FileEncoding sourceEncoding;
    int selectedLine = kNoSelectedLine;
    std::string outputPath;
    std::string output2Path;
    std::string standardFile1;
    std::string standardFile2;
    std::string headerFile;
    std::string outputStandardFile1;
    std::string outputStandardFile2;

    // ---- result state ----
    int outputModified = 0;
    int output2Modified = 0;
    // Commands and file dialogs running now, one inside another; the
    // toolbar rests while any is.
    int commandsRunning = 0;

    // ---- what was left out at a limit (the cut notices, one a line) ----
    // The reader's notice when standardFile1 (standardFile2) holds less than
    // its source file; empty when the file was read whole.
    std::string sourceCut;
    std::string source2Cut;
    // What the result in outputPath lacks: the cuts of the files it was made
    // from and of the command itself. A Save over the source asks first.
    std::string outputCut;

    // ---- which document windows exist ----
    int sourceOpen = 0;
    int source2Open = 0;
    int outputOpen = 0;
    int output2Open = 0;

    // ---- objects ----
    FormatHandler* sourceReader = nullptr;
    FormatHandler* convertWriter = nullptr;

    // ---- window handles ----
    WindowHandle frame = nullptr;
    WindowHandle mdiClient = nullptr;
    WindowHandle statusBar = nullptr;
    WindowHandle toolbarWindow = nullptr;
    WindowHandle sourceWindow = nullptr;
    WindowHandle source2Window = nullptr;
    WindowHandle outputWindow = nullptr;
    WindowHandle output2Window = nullptr;
    WindowHandle logoWindow = nullptr;

    // ---- shared text and configuration copies ----
    // Scratch area for message texts and hand-overs; writers cut it at
    // kTextBufferSize - 1 characters (see setTextBuffer).
    std::string textBuffer;
    std::string emptyText;
    std::string installFolder;
    std::string languageFilePath;
    std::string pickedLanguageFile;
    std::string titleText;

    // ---- layout metrics ----
    int dialogUnitHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;

    // ---- status bar, CPU meter, idle detection ----
    FontHandle statusFont = nullptr;
    int lineFieldWidth = 0;
    int cpuFieldWidth = 0;
    std::atomic<int> cpuMeterState{-1};
    std::atomic<int> idleFlag{0};
    std::atomic<int> animationRunning{0};
    int tipCountdown = 0;
    int lineDisplayToggle = 0;
    int statusPartsWidened = 0;
};

constexpr std::size_t kTextBufferSize = 1000;
constexpr std::size_t kPathSize = 260;

// The single instance for the life of the process.
AppState& appState();
// Starts again from a fresh record (tests and the command-line front end).
void resetAppState();

// Replaces textBuffer with `text`, cut to fit the 1000-byte area.
void setTextBuffer(const std::string& text);

// Cuts a text to what a buffer of `size` bytes holds (size - 1 characters).
std::string fitTo(const std::string& text, std::size_t size);
