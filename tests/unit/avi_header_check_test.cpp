// The header check made before an AVI file reaches the system's video
// functions: the small 8 x 6 fixture with one field of its header list
// changed at a time.
#include "video/avi_header_check.h"

#include <cctype>

#include "core/text_ids.h"
#include "tests/unit/test_support.h"

namespace {

const std::string kFixtures = std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/";

// One little-endian field: `bytes` bytes at `offset` into the data of the
// first chunk named `chunk` (-4: the chunk's size).
struct Field {
    const char* chunk;
    int offset;
    std::uint32_t value;
    // 4 or 2 in the table. The bit count at 14 is two bytes wide, so a four-byte write there would
    // run into the compression at 16.
    std::size_t bytes;
};

// One row of the table: the changes made to the fixture and what the check must then report. An
// empty field list leaves the film as made.
struct HeaderCase {
    const char* name;
    std::vector<Field> fields;
    AviHeaderFault fault;
    // 0 stands for no text, as in the rows whose fault is None.
    int causeText;
    std::vector<std::string> causeValues;
};

// GoogleTest finds this through the namespace of HeaderCase, so it must stay there. Without it a
// failure would print the row as raw bytes instead of its name.
void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes the film by value, so the edits stay in this copy and its length does not change. Each
// chunk named must be present in the film for its field to land in the right place.
std::string withFields(std::string film, const std::vector<Field>& fields)
{
    for (const Field& field : fields) {
        // A RIFF chunk starts with a four-byte name and a four-byte size, so its data begin 8
        // bytes past the match. Signed arithmetic lets offset -4 step back onto the size.
        const long data = static_cast<long>(film.find(field.chunk)) + 8;
        const std::size_t at = static_cast<std::size_t>(data + field.offset);
        // Lowest byte first: 4097 is 0x1001 and is written as 01 10 00 00.
        for (std::size_t i = 0; i < field.bytes; ++i) film[at + i] = static_cast<char>((field.value >> (8 * i)) & 0xFF);
    }
    return film;
}

// Offsets: avih total frames 16, width 32, height 36; strf (the picture's
// bitmap header) size 0, width 4, height 8, bit count 14, compression 16.
constexpr std::uint32_t kHuge = 0x7FFFFFFF;
// The frame rows pin two limits at their edges. 16384 x 4096 is 67108864 pixels and passes, while
// one row more fails; 16385 x 1 has few pixels but fails by its width. A height of -6 passes as 6
// rows, and 0x80000000 must be reported as 2147483648, which a signed 32-bit number cannot hold.
// Values a row does not change come from the fixture, such as the width 8 and the 3 frames.
const HeaderCase kCases[] = {
    {"as made", {}, AviHeaderFault::None, 0, {}},
    {"frame of 0x7FFFFFFF x 0x7FFFFFFF",
     {{"strf", 4, kHuge, 4}, {"strf", 8, kHuge, 4}},
     AviHeaderFault::FrameTooLarge,
     kTextFilmFrameTooLarge,
     {"2147483647", "2147483647"}},
    {"main header of 0x7FFFFFFF x 0x7FFFFFFF",
     {{"avih", 32, kHuge, 4}, {"avih", 36, kHuge, 4}},
     AviHeaderFault::FrameTooLarge,
     kTextFilmFrameTooLarge,
     {"2147483647", "2147483647"}},
    {"the most pixels let through", {{"strf", 4, 16384, 4}, {"strf", 8, 4096, 4}}, AviHeaderFault::None, 0, {}},
    {"one row more",
     {{"strf", 4, 16384, 4}, {"strf", 8, 4097, 4}},
     AviHeaderFault::FrameTooLarge,
     kTextFilmFrameTooLarge,
     {"16384", "4097"}},
    {"a side too long",
     {{"strf", 4, 16385, 4}, {"strf", 8, 1, 4}},
     AviHeaderFault::FrameTooLarge,
     kTextFilmFrameTooLarge,
     {"16385", "1"}},
    {"stored top down", {{"strf", 8, static_cast<std::uint32_t>(-6), 4}}, AviHeaderFault::None, 0, {}},
    {"top down by the most negative height",
     {{"strf", 8, 0x80000000u, 4}},
     AviHeaderFault::FrameTooLarge,
     kTextFilmFrameTooLarge,
     {"8", "2147483648"}},
    {"no width", {{"strf", 4, 0, 4}}, AviHeaderFault::PictureDamaged, kTextFilmPictureDamaged, {}},
    {"no height", {{"strf", 8, 0, 4}}, AviHeaderFault::PictureDamaged, kTextFilmPictureDamaged, {}},
    {"negative width",
     {{"strf", 4, static_cast<std::uint32_t>(-8), 4}},
     AviHeaderFault::PictureDamaged,
     kTextFilmPictureDamaged,
     {}},
    {"uncompressed at 65535 bits a pixel",
     {{"strf", 14, 0xFFFF, 2}},
     AviHeaderFault::PictureDamaged,
     kTextFilmPictureDamaged,
     {}},
    {"compressed: the depth is the decoder's",
     {{"strf", 14, 0xFFFF, 2}, {"strf", 16, 0x47504A4D, 4}},
     AviHeaderFault::None,
     0,
     {}},
    {"picture format shorter than a bitmap header",
     {{"strf", -4, 20, 4}},
     AviHeaderFault::PictureDamaged,
     kTextFilmPictureDamaged,
     {}},
    {"more frames counted than the video holds",
     {{"avih", 16, kHuge, 4}},
     AviHeaderFault::FramesBeyondVideo,
     kTextFilmFramesBeyondVideo,
     {"2147483647", "3"}},
    {"fewer frames counted", {{"avih", 16, 2, 4}}, AviHeaderFault::None, 0, {}},
    {"no scale", {{"strh", 20, 0, 4}}, AviHeaderFault::StreamWithoutRate, kTextFilmNoRate, {}},
    {"no rate", {{"strh", 24, 0, 4}}, AviHeaderFault::StreamWithoutRate, kTextFilmNoRate, {}},
};

// TestWithParam brings its own ::testing::Test base, so a fixture that already has one takes
// WithParamInterface to get GetParam().
class AviHeaderCheckTest : public SubliraTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(AviHeaderCheckTest, FindsWhatTheSystemCannotTakeAndNamesIt)
{
    const std::string film = withFields(readFile(kFixtures + "avi_25_fps.avi"), GetParam().fields);
    const AviHeaderCheck check = checkAviHeader(writeFile("film.avi", film));
    EXPECT_EQ(check.fault, GetParam().fault);
    const AviHeaderCause cause = aviHeaderCause(check);
    EXPECT_EQ(cause.textId, GetParam().causeText);
    EXPECT_EQ(cause.values, GetParam().causeValues);
}

INSTANTIATE_TEST_SUITE_P(Fields, AviHeaderCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. "no width" becomes nowidth, so two rows may not differ
                             // in spaces or punctuation alone.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

using AviHeaderFiles = SubliraTest;

TEST_F(AviHeaderFiles, TheCommittedFilmsAreCheckedAsTheyAre)
{
    EXPECT_TRUE(checkAviHeader(kFixtures + "avi_30000_1001.avi").passed());
    EXPECT_EQ(checkAviHeader(kFixtures + "avi_scale_zero.avi").fault, AviHeaderFault::StreamWithoutRate);
    EXPECT_EQ(checkAviHeader(kFixtures + "avi_rate_zero.avi").fault, AviHeaderFault::StreamWithoutRate);
    EXPECT_EQ(checkAviHeader(kFixtures + "avi_frame_huge.avi").fault, AviHeaderFault::FrameTooLarge);
}

TEST_F(AviHeaderFiles, FilesThatAreNoAviOrAreCutShortAreLeftToTheLibrary)
{
    // Read whole, this film fails for its scale of 0. The cut and altered copies of it below
    // therefore pass only because the scan ends before that field.
    const std::string whole = readFile(kFixtures + "avi_scale_zero.avi");
    ASSERT_GT(whole.size(), 200u);
    // Cut inside the stream header, before its scale.
    EXPECT_TRUE(checkAviHeader(writeFile("cut.avi", whole.substr(0, 120))).passed());
    // 12 bytes hold the RIFF name, the size and the form type, with no chunk after them.
    EXPECT_TRUE(checkAviHeader(writeFile("head_only.avi", whole.substr(0, 12))).passed());
    EXPECT_TRUE(checkAviHeader(writeFile("empty.avi", "")).passed());
    EXPECT_TRUE(checkAviHeader(writeFile("text.avi", "RIFF is not enough\r\n")).passed());
    EXPECT_TRUE(checkAviHeader(path("missing.avi")).passed());
    // The main header claiming more bytes than the file has ends the scan.
    std::string huge = whole;
    // The RIFF header and the list header take 12 bytes each and the chunk name 4, so the main
    // header's size sits at byte 28.
    huge.replace(28, 4, std::string("\xff\xff\xff\x7f", 4));
    EXPECT_TRUE(checkAviHeader(writeFile("huge.avi", huge)).passed());
}

}  // namespace
