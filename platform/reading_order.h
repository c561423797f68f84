// The reading order of a text in a right-to-left language. A text that holds
// Hebrew letters reads from the right even where the window showing it
// lays its text out from the left, and even where it also holds Latin words
// ("Sublira", "AVI") and ends in punctuation: each of its lines, and each
// part of a menu text beside its shortcut, is embedded right to left. The
// embedding marks are formatting characters: they take no room, and a text
// read back from a window loses them again.
#pragma once

#include <string>

// `text` with each line and tab-separated part that holds a right-to-left
// letter between RIGHT-TO-LEFT EMBEDDING and POP DIRECTIONAL FORMATTING.
std::wstring embeddedRightToLeft(const std::wstring& text);
// `text` without the directional embedding and override marks.
std::wstring withoutEmbeddingMarks(const std::wstring& text);
