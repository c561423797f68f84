// The idle scene's sounds, played from the program's "WAVE" resources on a
// thread of their own, so that a slow or missing sound device never holds
// the figure up. A new sound cuts off the one still playing.
#pragma once

// Asks for sound resource `id`; returns at once. Without a sound device
// nothing plays.
void playSceneSound(int id);
