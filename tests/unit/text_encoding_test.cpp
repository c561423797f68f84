// How a file's bytes name its encoding, and the conversions between the
// encodings the program reads and the UTF-8 it holds Unicode text in.
#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include "core/code_page_tables.h"
#include "core/code_pages.h"
#include "tests/unit/iconv_text.h"

namespace {

// Holds std::string rather than a C string because several inputs contain zero bytes. Those cases
// pass an explicit length, since building the string from a plain literal would stop at the first
// zero.
struct DetectionCase {
    const char* what;
    std::string bytes;
    FileEncoding expected;
};

// Must stay in the namespace of DetectionCase: GoogleTest finds it by argument-dependent lookup
// and then prints the description of a failing case instead of the raw bytes of the object.
std::ostream& operator<<(std::ostream& out, const DetectionCase& c)
{
    return out << c.what;
}

class EncodingOfBytesTest : public ::testing::TestWithParam<DetectionCase> {};

// The flag tells whether the file begins with a byte order mark. Both UTF-16 constants carry it,
// because UTF-16 without a mark is expected to come out as ANSI.
const FileEncoding kUtf8{TextEncoding::Utf8, false};
const FileEncoding kUtf8Mark{TextEncoding::Utf8, true};
const FileEncoding kUtf16Le{TextEncoding::Utf16Le, true};
const FileEncoding kUtf16Be{TextEncoding::Utf16Be, true};

}  // namespace

TEST_P(EncodingOfBytesTest, NamesTheEncoding)
{
    EXPECT_EQ(encodingOfBytes(GetParam().bytes), GetParam().expected);
}

// A file read block by block: cut in two at every place, and byte by byte.
TEST_P(EncodingOfBytesTest, TheScanOfPiecesNamesTheSameEncoding)
{
    const std::string& bytes = GetParam().bytes;
    // Runs up to and including size(), so the first and last rounds also pass an empty piece. The
    // cuts in between fall inside marks and multi-byte sequences, so the scan has to carry its
    // state from one add to the next.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        EncodingScan scan;
        scan.add(bytes.data(), cut);
        scan.add(bytes.data() + cut, bytes.size() - cut);
        EXPECT_EQ(scan.result(), GetParam().expected) << "cut after " << cut << " bytes";
    }
    // For the empty case this loop adds nothing at all, so a scan that was never fed must already
    // answer ANSI.
    EncodingScan byteByByte;
    for (const char byte : bytes) byteByByte.add(&byte, 1);
    EXPECT_EQ(byteByByte.result(), GetParam().expected) << "byte by byte";
}

// Without a mark, one bad sequence makes the whole file ANSI, wherever it stands: C0 AF is '/'
// spelled in two bytes, ED A0 80 is the surrogate D800. With the UTF-8 mark the mark decides, even
// before a stray BF. Literals such as the mark and "1" are written in two parts because a hex
// escape takes every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodingOfBytesTest,
    ::testing::Values(DetectionCase{"empty", "", kAnsiEncoding},
                      DetectionCase{"ASCII only", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n", kAnsiEncoding},
                      DetectionCase{"UTF-8 letters", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", kUtf8},
                      DetectionCase{"a four-byte sequence", "\xF0\x9F\x98\x80", kUtf8},
                      DetectionCase{"code page 1250 letters", "Za\xBF\xF3\xB3\xE6", kAnsiEncoding},
                      DetectionCase{"UTF-8 and then a stray byte", "\xC5\xBC and \xB3", kAnsiEncoding},
                      DetectionCase{"an overlong sequence", "\xC0\xAF", kAnsiEncoding},
                      DetectionCase{"a UTF-8 surrogate", "\xED\xA0\x80", kAnsiEncoding},
                      DetectionCase{"a sequence cut at the end", "ok \xC5", kAnsiEncoding},
                      DetectionCase{"UTF-8 mark",
                                    "\xEF\xBB\xBF"
                                    "1\r\n",
                                    kUtf8Mark},
                      DetectionCase{"UTF-8 mark before bytes that are no UTF-8", "\xEF\xBB\xBFZa\xBF", kUtf8Mark},
                      DetectionCase{"UTF-16 LE mark",
                                    std::string("\xFF\xFE"
                                                "1\0",
                                                4),
                                    kUtf16Le},
                      DetectionCase{"UTF-16 BE mark",
                                    std::string("\xFE\xFF\0"
                                                "1",
                                                4),
                                    kUtf16Be},
                      DetectionCase{"UTF-32 LE mark, which begins like UTF-16 LE's",
                                    std::string("\xFF\xFE\0\0"
                                                "1\0\0\0",
                                                8),
                                    kAnsiEncoding},
                      DetectionCase{"UTF-16 LE without a mark", std::string("1\0\r\0\n\0", 6), kAnsiEncoding},
                      DetectionCase{"a UTF-8 mark alone", "\xEF\xBB\xBF", kUtf8Mark},
                      DetectionCase{"a stray byte after many sequences",
                                    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xB3 end",
                                    kAnsiEncoding}));

TEST(TextEncodingTest, Utf16IsReadAsUtf8AndWrittenBackByteForByte)
{
    // "Zażółć" and a letter outside the Basic Multilingual Plane (a pair of
    // surrogates), in both byte orders.
    const std::string text = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9D\x84\x9E\r\n";
    // The letter outside the plane is U+1D11E, the pair D834 DD1E: bytes 34 D8 1E DD in little
    // endian, D8 34 DD 1E in big endian.
    for (const auto& [encoding, iconvName, mark] : {std::tuple{kUtf16Le, "UTF-16LE", std::string("\xFF\xFE")},
                                                    std::tuple{kUtf16Be, "UTF-16BE", std::string("\xFE\xFF")}}) {
        SCOPED_TRACE(iconvName);
        // Given a name with an explicit byte order, iconv writes no mark, so the mark is put in
        // front by hand.
        const std::string bytes = mark + iconvText(text, "UTF-8", iconvName);
        EXPECT_EQ(utf8FromFile(bytes, encoding), text);
        EXPECT_EQ(fileFromUtf8(text, encoding), bytes);
    }
}

TEST(TextEncodingTest, LoneSurrogatesAndAnOddLastByteSurviveAsWellAsTheyCan)
{
    // A high surrogate with no partner keeps its unit through the round trip.
    const std::string lone(
        "\xFF\xFE"
        "a\0"
        "\x00\xD8"
        "b\0",
        8);
    // The eight bytes are the mark and three units: 'a', D800, 'b'. The lone unit is held as the
    // three bytes ED A0 80, which strict UTF-8 forbids but which still spell D800.
    const std::string held = utf8FromFile(lone, kUtf16Le);
    EXPECT_EQ(held,
              "a\xED\xA0\x80"
              "b");
    // Works only because the unit itself was held; a U+FFFD in its place could not be turned back
    // into D800.
    EXPECT_EQ(fileFromUtf8(held, kUtf16Le), lone);
    // An odd last byte is no character.
    EXPECT_EQ(utf8FromFile(std::string("\xFF\xFE"
                                       "a\0"
                                       "b",
                                       5),
                           kUtf16Le),
              "a\xEF\xBF\xBD");
    // Bytes that are no UTF-8 (a line cut inside a letter) become U+FFFD in UTF-16.
    EXPECT_EQ(fileFromUtf8("a\xC5", kUtf16Be), std::string("\xFE\xFF\0a\xFF\xFD", 6));
}

TEST(TextEncodingTest, Utf8KeepsItsBytesAndOnlyTheMarkComesAndGoes)
{
    const std::string text = "\xC5\xBC\xC3\xB3\xC5\x82w\r\n";
    // The mark is taken off on reading and put back from the flag alone, so the held text does not
    // contain it.
    EXPECT_EQ(utf8FromFile("\xEF\xBB\xBF" + text, kUtf8Mark), text);
    EXPECT_EQ(fileFromUtf8(text, kUtf8Mark), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(utf8FromFile(text, kUtf8), text);
    EXPECT_EQ(fileFromUtf8(text, kUtf8), text);
    // These bytes are no valid UTF-8 and still pass unchanged: ANSI text is not converted here.
    EXPECT_EQ(fileFromUtf8("\xBF\xF3", kAnsiEncoding), "\xBF\xF3");
}

TEST(TextEncodingTest, CharactersAreCountedAndCutWhole)
{
    const std::string text = "\xC5\xBC\xC3\xB3\xC5\x82w";  // "żółw": 4 letters, 7 bytes
    EXPECT_EQ(characterCount(text, true), 4u);
    EXPECT_EQ(characterCount(text, false), 7u);
    // The letters begin at bytes 0, 2, 4 and 6. Offset 3 is inside the second letter and moves
    // back to 2, while 4 is already a beginning. With false each byte is a character, so 3 stays,
    // and an offset past the end becomes the length, 7.
    EXPECT_EQ(characterBoundary(text, 3, true), 2u);
    EXPECT_EQ(characterBoundary(text, 4, true), 4u);
    EXPECT_EQ(characterBoundary(text, 3, false), 3u);
    EXPECT_EQ(characterBoundary(text, 99, true), 7u);
}

TEST(CodePagesTest, EveryByteOfEveryCodePageReadsAsIconvReadsIt)
{
    for (unsigned codePage : {1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u}) {
        SCOPED_TRACE(codePage);
        const char16_t* table = codePageUpperHalf(codePage);
        // An ASSERT, since the loop below reads through the pointer.
        ASSERT_NE(table, nullptr);
        const std::string name = "CP" + std::to_string(codePage);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            // The table starts at byte 80 hex, so byte BF is entry 3F hex. A zero entry has no
            // character to compare or to convert back.
            if (table[byte - 0x80] == 0) continue;  // undefined in the code page
            const std::string one(1, static_cast<char>(byte));
            EXPECT_EQ(utf8FromCodePage(one, codePage), iconvText(one, name.c_str(), "UTF-8")) << byte;
            // The way back is a search by character, so it must give the very byte the character
            // came from.
            EXPECT_EQ(codePageFromUtf8(utf8FromCodePage(one, codePage), codePage).bytes, one) << byte;
        }
    }
}

TEST(CodePagesTest, ACharacterTheCodePageLacksIsNamedWithItsPlace)
{
    // "Ελλάδα żółw" in code page 1250: the Greek letters are not there.
    const CodePageText result = codePageFromUtf8("a \xCE\x95\xCE\xBB \xC5\xBC", 1250);
    // Each missing letter becomes one question mark, although it takes two bytes in UTF-8; the
    // last letter exists in 1250 as BF.
    EXPECT_EQ(result.bytes, "a ?? \xBF");
    // The place is counted from 0: "a " takes 0 and 1. Only the first missing letter is reported,
    // as its UTF-8 bytes, and npos means that none is missing.
    EXPECT_EQ(result.firstMissing, 2u);
    EXPECT_EQ(result.missingCharacter, "\xCE\x95");
    EXPECT_EQ(codePageFromUtf8("a \xC5\xBC", 1250).firstMissing, std::string::npos);
    // A code page outside the tables is read as 1252.
    EXPECT_EQ(utf8FromCodePage("\xE9", 437), "\xC3\xA9");
}
