/*
 * Gives the sound source interface's destructor its single definition, with default behaviour.
 */
#include "operations/auto_sync/sound_source.h"

SoundSource::~SoundSource() = default;
