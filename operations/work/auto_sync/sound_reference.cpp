/*
 * Turns a film's sound into a reference signal. The source is opened, a decoder is chosen for its
 * format, each coded piece goes through the decoder into the voice features, and the signal is
 * made from the finished frames. A failure ends in a message and a false return, with the caller's
 * reference still untouched.
 */
#include "operations/work/auto_sync/sound_reference.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/refusal.h"
#include "operations/work/auto_sync/decoder_choice.h"
#include "operations/work/auto_sync/sound_file.h"
#include "operations/work/auto_sync/voice_detector.h"
#include "operations/work/auto_sync/voice_features.h"

namespace {

void refuse(const std::string& body)
{
    platform().progressClose();
    showMessage(nullptr, body, kTextAutoSyncCaption, Icon::Error, Buttons::Ok);
}

std::string openingText(SoundOpening why)
{
    switch (why) {
    case SoundOpening::CannotOpen: return text(kTextTempFileError);
    case SoundOpening::NoSoundStream: return text(kTextFilmWithoutSound);
    // Also takes in NotSound, which has no text of its own here.
    default: return text(kTextSoundDamaged);
    }
}

}  // namespace

bool readSoundReference(const std::string& path, SoundReference& reference)
{
    SoundOpening why = SoundOpening::Opened;
    std::unique_ptr<SoundSource> source = openSoundSource(path, why);
    if (!source) {
        refuse(openingText(why));
        return false;
    }
    std::unique_ptr<SoundDecoder> decoder = makeSoundDecoder(source->format());
    if (!decoder) {
        refuse(textWith(kTextCodecNotDecoded, {codecName(source->format().tag)}));
        return false;
    }
    VoiceFeatures features(decoder->sampleRate());
    std::string piece;
    std::vector<float> samples;
    while (source->nextPiece(piece)) {
        // decode appends, so the buffer is emptied for each piece; only one piece's samples are
        // held at a time.
        samples.clear();
        decoder->decode(piece, samples);
        features.add(samples.data(), samples.size());
        reportProgress(percentOf(source->position(), source->fileSize()));
    }
    // The decoder's held-back samples must reach the features before those are finished, or the
    // end of the sound is lost.
    samples.clear();
    decoder->finish(samples);
    features.add(samples.data(), samples.size());
    features.finish();
    if (features.frames().empty()) {
        refuse(text(kTextSoundDamaged));
        return false;
    }
    // Moves the frames onto the film's clock. This comes before the signal and the length are
    // taken, so both include the silence: with 10 ms frames, a delay of 250 ms puts 25 frames in
    // front.
    if (source->startDelayMs() > 0)
        features.prependSilence(static_cast<std::size_t>(std::lround(source->startDelayMs() / kFrameMs)));
    reference.signal = soundSignal(features.frames());
    reference.videoFrameRate = source->videoFrameRate();
    reference.seconds = static_cast<double>(features.frames().size()) * kFrameMs / 1000.0;
    return true;
}
