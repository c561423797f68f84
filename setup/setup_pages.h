// How a page of the installer ends: forward, the user quits, or a failure
// that has been shown to the user and ends the program.
#pragma once

enum class PageEnd { Forward, Quit, Failed };
