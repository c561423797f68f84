// The subtitle file information dialog's contents, apart from the window:
// the open files it lists, each one's subtitle count, the size text and the
// format description, and the "show on opening" switch.
#pragma once

#include <string>
#include <vector>

struct AppState;

struct LoadedFile {
    std::string caption;  // "Source file:"; the list shows it, a tab and the path
    std::string path;
    int subtitleCount = 0;  // -1 when the file cannot be read
};

// The open files in list order: first source, second source (while a
// source reader exists), first output, second output.
std::vector<LoadedFile> loadedFiles(const AppState& state);

// The number of subtitles in a file, counted by the rule of the format its
// opening bytes show: the records of a format that spans several lines
// (SRT, SubViewer, SSA), otherwise the lines. -1 when it cannot be read.
int subtitleCountOf(const std::string& path);

// The file can be opened for reading now.
bool opensForReading(const std::string& path);

// "2.00 kb": the size in bytes divided by 1024.
std::string sizeText(unsigned long long bytes);

// The language text describing format `code` (317 + code; 317, empty, for
// an unknown format).
int formatDescriptionText(int code);
// The format code (1..8) the file's opening bytes show; 0 when none does or
// the file cannot be read.
int formatOfFile(const std::string& path);

// _CNF_ASK_6: the dialog is shown after every open while it is empty.
bool showsOnOpening();
void storeShowsOnOpening(bool shown);
