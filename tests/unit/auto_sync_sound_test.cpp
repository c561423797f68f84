// Reading a film's sound: WAV files and AVI films taken apart chunk by
// chunk, the program's own decoders held sample for sample to what ffmpeg
// decodes from the same files, and the codecs this build cannot decode
// refused by name. The files are made by tests/fixtures/make_sound_fixtures.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "operations/work/auto_sync/decoder_choice.h"
#include "operations/work/auto_sync/sound_file.h"
#include "operations/work/auto_sync/sound_reference.h"
#include "tests/unit/test_support.h"

namespace {

const std::string kFixtures = std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/";

// Shows how far a file got: a stage that was not reached leaves its fields at these defaults.
struct Decoded {
    SoundOpening opening = SoundOpening::Opened;
    SoundFormat format;
    bool decodable = false;
    double videoFrameRate = 0;
    std::vector<float> samples;
};

// Runs a file through opening, choosing a decoder and decoding, and stops at the first stage that
// fails. Without a source, opening tells why; without a decoder, the format is still filled in,
// which the codec cases rely on.
Decoded decodeFile(const std::string& path)
{
    Decoded result;
    std::unique_ptr<SoundSource> source = openSoundSource(path, result.opening);
    if (!source) return result;
    result.format = source->format();
    result.videoFrameRate = source->videoFrameRate();
    std::unique_ptr<SoundDecoder> decoder = makeSoundDecoder(source->format());
    if (!decoder) return result;
    result.decodable = true;
    std::string piece;
    while (source->nextPiece(piece)) decoder->decode(piece, result.samples);
    // Called after the last piece and with the same buffer, so samples a decoder may have held
    // back are compared too.
    decoder->finish(result.samples);
    return result;
}

struct DecoderCase {
    const char* coded;
    const char* decodedByFfmpeg;
    unsigned tag;
    // IMA ADPCM is decoded by the reference's shifts and sums, as the
    // system's codec does; ffmpeg rounds its one product differently, by a
    // few steps of the 16 bits.
    float tolerance;
};

class SoundDecoders : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(SoundDecoders, GiveTheSamplesFfmpegGives)
{
    const Decoded coded = decodeFile(kFixtures + GetParam().coded);
    // The reference takes the same way through decodeFile, so a difference points to the decoder
    // under test.
    const Decoded reference = decodeFile(kFixtures + GetParam().decodedByFfmpeg);
    ASSERT_TRUE(coded.decodable);
    ASSERT_TRUE(reference.decodable);
    EXPECT_EQ(coded.format.tag, GetParam().tag);
    EXPECT_TRUE(decodedNatively(coded.format));
    // Equal sizes are needed before the loop indexes both, and the minimum below keeps two empty
    // results from passing as equal.
    ASSERT_EQ(coded.samples.size(), reference.samples.size());
    ASSERT_GT(coded.samples.size(), 2000u);
    // The worst single sample decides, not an average that could hide a short fault.
    float largest = 0;
    for (std::size_t i = 0; i < coded.samples.size(); ++i)
        largest = std::max(largest, std::fabs(coded.samples[i] - reference.samples[i]));
    EXPECT_LE(largest, GetParam().tolerance);
}

// A tolerance of 0 asks for identical samples. With a full scale of 1.0, a step of 16 bits is
// 1/32768, about 0.00003, so 1e-3 allows some 32 steps.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SoundDecoders,
    ::testing::Values(DecoderCase{"sound_ms_adpcm_stereo.wav", "sound_ms_adpcm_stereo_pcm.wav", 2, 0.0f},
                      DecoderCase{"sound_ima_adpcm_mono.wav", "sound_ima_adpcm_mono_pcm.wav", 0x11, 1e-3f}));

TEST(SoundFiles, PcmInAWavAndInAnAviGiveTheSameSamples)
{
    const Decoded wave = decodeFile(kFixtures + "sound_pcm16_mono.wav");
    ASSERT_TRUE(wave.decodable);
    EXPECT_EQ(wave.format.sampleRate, 8000u);
    EXPECT_EQ(wave.samples.size(), 2400u) << "0.3 s at 8 kHz";
    // A WAV has no pictures, so its frame rate stays 0.
    EXPECT_EQ(wave.videoFrameRate, 0);

    const Decoded film = decodeFile(kFixtures + "film_pcm.avi");
    ASSERT_TRUE(film.decodable);
    EXPECT_DOUBLE_EQ(film.videoFrameRate, 5.0);
    // Compared exactly: splitting the sound into the film's chunks must neither lose, repeat nor
    // change a sample.
    EXPECT_EQ(film.samples, wave.samples);
}

TEST(SoundFiles, AnExtensibleFormatBlockNamesItsCodecInsideAndItsChannelsAreMixed)
{
    const Decoded three = decodeFile(kFixtures + "sound_extensible_24bit.wav");
    // The tag is that of the codec named inside the block, not the extensible format's own 0xFFFE.
    EXPECT_EQ(three.format.tag, kTagPcm);
    EXPECT_EQ(three.format.channels, 3u);
    ASSERT_TRUE(three.decodable);
    // One mixed value for each moment; channels left side by side would give three times as many.
    EXPECT_EQ(three.samples.size(), 800u);
    float loudest = 0;
    for (float s : three.samples) loudest = std::max(loudest, std::fabs(s));
    // The lower limit rules out silence. The mean of three tones of 0.3 cannot pass 0.3, while
    // their sum could come near 0.9.
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LE(loudest, 0.31f) << "three tones of 0.3 mixed, not added";
}

TEST(SoundFiles, WhatIsNotSoundIsToldApart)
{
    EXPECT_TRUE(isSoundFile(kFixtures + "film_pcm.avi"));
    EXPECT_TRUE(isSoundFile(kFixtures + "sound_pcm16_mono.wav"));
    EXPECT_FALSE(isSoundFile(kFixtures + "srt_four_records.srt"));
    // The three failures must stay distinct: a file of another kind, a film without a sound
    // stream, and a file that is not there.
    EXPECT_EQ(decodeFile(kFixtures + "srt_four_records.srt").opening, SoundOpening::NotSound);
    EXPECT_EQ(decodeFile(kFixtures + "film_silent.avi").opening, SoundOpening::NoSoundStream);
    EXPECT_EQ(decodeFile(kFixtures + "no_such_film.avi").opening, SoundOpening::CannotOpen);
}

TEST(SoundFiles, CodecsAreNamed)
{
    EXPECT_EQ(codecName(0x0055), "MP3");
    EXPECT_EQ(codecName(0x2000), "AC-3");
    EXPECT_EQ(codecName(0x0002), "MS-ADPCM");
    // A tag without a known name is shown as its hexadecimal number.
    EXPECT_EQ(codecName(0x1234), "format 0x1234");
    // The tag is read even where no decoder exists, which is what lets a refusal name the codec.
    EXPECT_EQ(decodeFile(kFixtures + "film_mp3.avi").format.tag, 0x0055u);
    EXPECT_EQ(decodeFile(kFixtures + "film_ac3.avi").format.tag, 0x2000u);
}

class SoundReferenceTest : public SubliraTest {};

TEST_F(SoundReferenceTest, ACutShortWavGivesTheSoundItHolds)
{
    std::string bytes = readFile(kFixtures + "sound_pcm16_mono.wav");
    // The header still promises the full length, so the reader must go by the bytes present. With
    // a 44-byte header, 4844 bytes are cut to 2423, which leaves 2379 of sound or 1189 whole
    // samples, within the 60 allowed around 1200.
    const std::string half = writeFile("half.wav", bytes.substr(0, bytes.size() / 2 + 1));
    const Decoded decoded = decodeFile(half);
    ASSERT_TRUE(decoded.decodable);
    EXPECT_NEAR(static_cast<double>(decoded.samples.size()), 1200, 60);
}

TEST_F(SoundReferenceTest, SoundTheBuildCannotDecodeIsRefusedNamingTheCodec)
{
    struct Case {
        const char* film;
        const char* named;
    };
    for (const Case& c : {Case{"film_mp3.avi", "MP3"}, Case{"film_ac3.avi", "AC-3"}}) {
        SCOPED_TRACE(c.film);
        // The messages add up from film to film, so they are cleared before each one is expected
        // to give exactly one.
        fake.messages.clear();
        SoundReference reference;
        ASSERT_FALSE(readSoundReference(kFixtures + c.film, reference));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text,
                  std::string("Its sound is ") + c.named + ", which this build of Sublira cannot decode.");
    }
    // A film without a sound stream gets a message of its own that names no codec.
    fake.messages.clear();
    SoundReference reference;
    EXPECT_FALSE(readSoundReference(kFixtures + "film_silent.avi", reference));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "This film holds no sound.");
}

TEST_F(SoundReferenceTest, AFilmsSoundBecomesVoiceFeaturesOfItsLength)
{
    SoundReference reference;
    ASSERT_TRUE(readSoundReference(kFixtures + "film_pcm.avi", reference));
    EXPECT_DOUBLE_EQ(reference.videoFrameRate, 5.0);
    // The slack is just over one step of the 10 ms features.
    EXPECT_NEAR(reference.seconds, 0.3, 0.011);
    // 0.3 s in steps of 10 ms gives 30 values.
    EXPECT_EQ(reference.signal.activity.size(), 30u);
    EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
