#include "ui/idle_animation/scene_sounds_win32.h"

#include <windows.h>
#include <mmsystem.h>

#include <atomic>

namespace {

HANDLE soundWanted = nullptr;
std::atomic<int> nextSound{0};

// Plays the latest sound asked for; earlier ones not yet started are skipped.
DWORD WINAPI playSounds(LPVOID)
{
    for (;;) {
        WaitForSingleObject(soundWanted, INFINITE);
        if (const int id = nextSound.exchange(0))
            PlaySoundW(MAKEINTRESOURCEW(id), GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
    }
}

// The player thread lives as long as the program; false without a device.
bool startPlayer()
{
    if (waveOutGetNumDevs() == 0) return false;
    soundWanted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!soundWanted) return false;
    HANDLE player = CreateThread(nullptr, 0, playSounds, nullptr, 0, nullptr);
    if (!player) return false;
    CloseHandle(player);
    return true;
}

}  // namespace

void playSceneSound(int id)
{
    // Only the animation thread asks, one scene at a time.
    static const bool playing = startPlayer();
    if (!playing) return;
    nextSound = id;
    SetEvent(soundWanted);
}
