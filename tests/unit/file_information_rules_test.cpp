// The subtitle file information dialog's contents: the listed files, the
// subtitle counts by each file's own format, the size and format texts.
#include "operations/file_information/file_information_rules.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/test_support.h"

namespace {

// Three records, the first with two text lines. A count of text lines would give 4, so a result of
// 3 shows that records are counted.
const std::string kSrt =
    "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
    "2\r\n00:00:05,200 --> 00:00:07,000\r\nSecond\r\n\r\n"
    "3\r\n00:00:08,000 --> 00:00:09,500\r\nThird\r\n\r\n";
// Each line is one record here. The bar in the second line only splits the displayed text and must
// not add to the count.
const std::string kMicroDvd = "{25}{100}Fine\r\n{300}{400}After|two lines\r\n{500}{600}Last\r\n";

using FileInformationRules = SubliraTest;

TEST_F(FileInformationRules, CountsSubtitlesByEachFilesOwnFormat)
{
    EXPECT_EQ(subtitleCountOf(writeFile("three.srt", kSrt)), 3) << "records, not text lines";
    EXPECT_EQ(subtitleCountOf(writeFile("three.sub", kMicroDvd)), 3);
    // A MicroDVD source converted to SRT: the output is counted as SRT.
    CopyingHandler microDvd{MicroDvd};
    // The reader now says MicroDVD while the file holds SRT, so a count that followed the reader's
    // format would not find the three records. The pointer refers to a local object and has to be
    // cleared before the test ends.
    appState().sourceReader = &microDvd;
    EXPECT_EQ(subtitleCountOf(writeFile("converted.srt", kSrt)), 3);
    appState().sourceReader = nullptr;
    // A file that cannot be read counts as -1, which keeps it apart from a file with no subtitles.
    EXPECT_EQ(subtitleCountOf(path("missing.srt")), -1);
    EXPECT_TRUE(fake.messages.empty()) << "counting shows no message";
}

TEST_F(FileInformationRules, ListsTheOpenFilesInOrder)
{
    AppState& state = appState();
    state.sourceOpen = 1;
    state.sourcePath = writeFile("film.srt", kSrt);
    // The second source is marked open and has a path, yet it stays out of the first list because
    // no source reader is set.
    state.source2Open = 1;
    state.source2Path = writeFile("second.srt", kSrt);
    state.outputOpen = 1;
    state.outputPath = writeFile("result.sub", kMicroDvd);

    std::vector<LoadedFile> files = loadedFiles(state);
    ASSERT_EQ(files.size(), 2u) << "the second source is listed only with a source reader";
    EXPECT_EQ(files[0].caption, "Source file:");
    EXPECT_EQ(files[0].path, state.sourcePath);
    EXPECT_EQ(files[0].subtitleCount, 3);
    EXPECT_EQ(files[1].caption, "Output file:");
    EXPECT_EQ(files[1].path, state.outputPath);

    CopyingHandler srt{Srt};
    // With a reader set, the second source moves in at index 1 and pushes the output file to index
    // 2, so the second output lands at index 3.
    state.sourceReader = &srt;
    state.output2Open = 1;
    state.output2Path = path("gone.srt");
    files = loadedFiles(state);
    // Cleared before the next ASSERT, because a failing ASSERT leaves the test at once and the
    // shared state would keep a pointer to the dead local handler.
    state.sourceReader = nullptr;
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[1].caption, "Source file no 2:");
    EXPECT_EQ(files[1].path, state.source2Path);
    EXPECT_EQ(files[3].caption, "Output file no 2:");
    EXPECT_EQ(files[3].path, state.output2Path);
    // A missing file is still listed with its caption and path; only its count shows that it could
    // not be read.
    EXPECT_EQ(files[3].subtitleCount, -1);
    EXPECT_TRUE(loadedFiles(AppState()).empty());
}

TEST_F(FileInformationRules, ShowOnOpeningIsStoredAsAnEmptyText)
{
    // The setting is stored the other way round: "1" means the dialog is not shown.
    storeShowsOnOpening(false);
    EXPECT_EQ(fake.values["_CNF_ASK_6"], "1");
    EXPECT_FALSE(showsOnOpening());
    storeShowsOnOpening(true);
    EXPECT_EQ(fake.values["_CNF_ASK_6"], "");
    EXPECT_TRUE(showsOnOpening());
}

TEST_F(FileInformationRules, FormatOfAFileComesFromItsOpeningBytes)
{
    EXPECT_EQ(formatOfFile(writeFile("a.srt", kSrt)), Srt);
    EXPECT_EQ(formatOfFile(writeFile("a.sub", kMicroDvd)), MicroDvd);
    EXPECT_EQ(formatOfFile(writeFile("notes.txt", "Shopping list\r\n")), NotRecognised);
    // A missing file gives the same code as unknown text, so the result alone cannot tell the two
    // apart.
    EXPECT_EQ(formatOfFile(path("missing")), NotRecognised);
}

TEST(FileInformationTexts, SizeInKilobytesWithTwoDecimals)
{
    // A kilobyte is 1024 bytes: 1000 / 1024 = 0.976..., shown rounded as 0.98. The last size is 5
    // × 2^30 bytes, which no longer fits in 32 bits, hence the ull suffix.
    const std::pair<unsigned long long, const char*> sizes[] = {
        {0, "0.00 kb"}, {2048, "2.00 kb"}, {1536, "1.50 kb"}, {1000, "0.98 kb"}, {5ull << 30, "5242880.00 kb"}};
    for (const auto& [bytes, shown] : sizes) EXPECT_EQ(sizeText(bytes), shown) << bytes;
}

TEST(FileInformationTexts, FormatDescriptionByCode)
{
    // Codes 1 to 8 lie at 317 plus the code, so 5 gives 322. The codes just outside that range,
    // and -1, fall back to 317.
    const std::pair<int, int> texts[] = {{0, 317}, {1, 318}, {3, 320}, {5, 322}, {8, 325}, {9, 317}, {-1, 317}};
    for (const auto& [code, textId] : texts) EXPECT_EQ(formatDescriptionText(code), textId) << code;
}

}  // namespace
