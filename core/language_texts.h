// The user-interface texts, looked up by number in the language file named
// by appState().languageFilePath. Line K of the file holds text K.
#pragma once

#include <string>
#include <vector>

// Loads the whole language file at `path`; false when it cannot be opened
// (the texts are then left empty).
bool loadTextsFromFile(const std::string& path);
// Text number `id`. The result lives in one of two areas used in turn (per
// thread), so two results can be held at once; copy one to keep a third.
const char* text(int id);
// Text `id` with its "%d" and "%s" place holders filled in order. The text
// is never used as a printf format, so a translation cannot break it.
std::string textWith(int id, const std::vector<std::string>& values);
// The same for a text already looked up (or a program's own English words).
std::string fillPlaceholders(const std::string& pattern, const std::vector<std::string>& values);
void freeTexts();
// Number of texts loaded (lines read).
int loadedTextCount();

// The Windows code page the loaded texts are written in, from the mark
// "//code page NNNN" that text 0391 of a language file carries; 1252 for a
// file without a readable mark. The program shows the texts (and the
// subtitle lines) converted from it.
unsigned textCodePage();
constexpr int kCodePageMarkText = 391;
constexpr unsigned kDefaultCodePage = 1252;

extern const char* const kMissingTextError;

// Loads texts from bytes already in memory, by the file's line rule: line K
// (up to its LF) is text K without its first five characters and its last
// two (the CR LF). A line longer than the 999-byte line area keeps its first
// 997 bytes and is still one line, so the later texts keep their numbers; a
// last line without LF is not loaded.
void loadTextsFromBytes(const std::string& bytes);
