/*
 * Anchors the abstract decoder's virtual destructor in one translation unit.
 */
#include "operations/work/auto_sync/sound_decoder.h"

SoundDecoder::~SoundDecoder() = default;
