/*
 * Gives the decoder interface's destructor its single definition, with default behaviour.
 */
#include "operations/auto_sync/sound_decoder.h"

SoundDecoder::~SoundDecoder() = default;
