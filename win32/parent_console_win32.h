// A line on the console of the script that started a windowless program
// (setup.exe /S, uninstall.exe /S), so it reads there why the program failed.
#pragma once

#include <string>

// Writes "`program`: `message`" and a line end on the parent's standard
// error; nothing when the program was not started from a console.
void tellParentConsole(const char* program, const std::string& message);
