// The film on screen: an MCI AVI window inside the player, driven in frames.
#pragma once

#include <windows.h>

#include <string>

#include "player/film_probe_win32.h"

class FilmView {
public:
    FilmView() = default;
    ~FilmView();
    FilmView(const FilmView&) = delete;
    FilmView& operator=(const FilmView&) = delete;

    // Opens the film in a new MCI window over `area` (a child of `parent`),
    // the picture fitted into it. False, with the cause and the device's own
    // words in `problem`, when the device refuses it.
    bool open(HWND parent, const RECT& area, const std::string& path, int width, int height, FilmProblem& problem);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    void play();
    void pause();
    // Stops and shows the first frame.
    void stop();
    bool playing() const;
    void seek(long frame);
    // The frame shown now.
    long position() const;

private:
    HWND window_ = nullptr;
};
