#include "operations/work/auto_sync/system_sound_decoder.h"

#ifndef _WIN32
// Without the Audio Compression Manager only the program's own decoders are there.
std::unique_ptr<SoundDecoder> openSystemSoundDecoder(const SoundFormat&)
{
    return nullptr;
}
#endif
