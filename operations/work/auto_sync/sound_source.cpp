/*
 * Anchors the abstract source's virtual destructor in one translation unit.
 */
#include "operations/work/auto_sync/sound_source.h"

SoundSource::~SoundSource() = default;
