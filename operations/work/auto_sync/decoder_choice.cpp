#include "operations/work/auto_sync/decoder_choice.h"

#include "operations/work/auto_sync/ima_adpcm_decoder.h"
#include "operations/work/auto_sync/ms_adpcm_decoder.h"
#include "operations/work/auto_sync/pcm_decoder.h"
#include "operations/work/auto_sync/system_sound_decoder.h"

bool decodedNatively(const SoundFormat& format)
{
    return pcmDecodes(format) || msAdpcmDecodes(format) || imaAdpcmDecodes(format);
}

std::unique_ptr<SoundDecoder> makeSoundDecoder(const SoundFormat& format)
{
    if (format.channels == 0 || format.sampleRate == 0) return nullptr;
    if (pcmDecodes(format)) return makePcmDecoder(format);
    // Compressed sound goes to the system's decoders where there are any;
    // the two ADPCM codecs can also be decoded here.
    if (std::unique_ptr<SoundDecoder> system = openSystemSoundDecoder(format)) return system;
    if (msAdpcmDecodes(format)) return makeMsAdpcmDecoder(format);
    if (imaAdpcmDecodes(format)) return makeImaAdpcmDecoder(format);
    return nullptr;
}
