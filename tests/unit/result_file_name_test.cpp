#include "formats/result_file_name.h"

#include <gtest/gtest.h>

#include "formats/format_handler.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "tests/unit/test_support.h"

TEST(ResultFileName, EachFormatItsOwnExtension)
{
    const struct {
        int format;
        const char* extension;
    } cases[] = {{Clock2, "txt"},     {Clock1, "txt"}, {MicroDvd, "sub"},   {Mpl2, "txt"}, {Srt, "srt"},
                 {SubViewer1, "sub"}, {Ssa, "ssa"},    {SubViewer2, "sub"}, {0, "txt"}};
    for (const auto& entry : cases) EXPECT_STREQ(resultExtension(entry.format), entry.extension) << entry.format;
}

TEST(ResultFileName, TheFileNamesExtensionIsReplacedOrAdded)
{
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"C:\\films\\film.txt", "C:\\films\\film.srt"},
        {"C:\\films\\film.en.sub", "C:\\films\\film.en.srt"},
        {"C:\\films\\film", "C:\\films\\film.srt"},
        {"C:\\my.films\\film", "C:\\my.films\\film.srt"},  // a dot in a folder is no extension
        {"C:\\films\\.hidden", "C:\\films\\.hidden.srt"},
        {"film.txt", "film.srt"},
        {"", ".srt"},
    };
    for (const auto& entry : cases) EXPECT_EQ(nameWithExtension(entry.source, "srt"), entry.expected) << entry.source;
}

class SaveAsResultFormat : public SubliraTest {};

TEST_F(SaveAsResultFormat, ReadFromTheResultsFirstBytes)
{
    EXPECT_EQ(resultFormat(writeFile("a.txt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n")), Srt);
    EXPECT_EQ(resultFormat(writeFile("b.txt", "{1}{25}x\r\n")), MicroDvd);
    EXPECT_EQ(resultFormat(writeFile("c.txt", "nothing like a subtitle\r\n")), 0);
    EXPECT_EQ(resultFormat(path("missing.txt")), 0);
    EXPECT_TRUE(fake.messages.empty());
}

// The save dialog adds the shown filter's extension to a name typed without
// one: it shows the result's own filter, not "all supported formats" (whose
// first extension, .txt, turned film_moved into film_moved.txt).
class SaveDialogFilter : public SubliraTest {};

TEST_F(SaveDialogFilter, ShowsTheFilterOfTheResultsExtension)
{
    fillOpenDialogSettings(nullptr);
    const struct {
        const char* extension;
        int filter;
    } cases[] = {{"srt", 4}, {"sub", 3}, {"ssa", 5}, {"txt", 2}};
    std::string name = "C:\\films\\film.srt";
    std::string title = "film.srt";
    for (const auto& entry : cases) {
        fake.fileDialogs.clear();
        EXPECT_FALSE(showSaveDialog(name, title, entry.extension));
        ASSERT_EQ(fake.fileDialogs.size(), 1u);
        const FileDialogRequest& request = fake.fileDialogs[0];
        EXPECT_EQ(request.filterIndex, entry.filter) << entry.extension;
        EXPECT_EQ(request.filters.at(entry.filter - 1).second, std::string("*.") + entry.extension);
        EXPECT_EQ(request.defaultExtension, entry.extension);
    }
    fake.fileDialogs.clear();
    EXPECT_FALSE(showOpenDialog(name, title));
    EXPECT_EQ(fake.fileDialogs.at(0).filterIndex, 1) << "open still lists every supported format first";
}

// The chosen file lands in the buffers the caller hands over, cut at the
// path size; a cancelled dialog leaves them as they were.
TEST_F(SaveDialogFilter, TheChosenFileLandsInTheBuffersGiven)
{
    fillOpenDialogSettings(nullptr);
    std::string first = "C:\\films\\first.srt";
    std::string firstTitle = "first.srt";
    std::string second = "C:\\films\\old.srt";
    std::string secondTitle = "old.srt";
    const std::string longTitle(kPathSize + 40, 'n');
    fake.pickedFiles = {"C:\\films\\second.srt", "C:\\films\\" + longTitle};

    ASSERT_TRUE(showOpenDialog(second, secondTitle));
    EXPECT_EQ(second, "C:\\films\\second.srt");
    EXPECT_EQ(secondTitle, "second.srt");
    EXPECT_EQ(first, "C:\\films\\first.srt");
    EXPECT_EQ(firstTitle, "first.srt");

    ASSERT_TRUE(showSaveDialog(first, firstTitle, "srt"));
    EXPECT_EQ(first.size(), kPathSize - 1);
    EXPECT_EQ(firstTitle, longTitle.substr(0, kPathSize - 1));

    EXPECT_FALSE(showOpenDialog(second, secondTitle));
    EXPECT_EQ(second, "C:\\films\\second.srt");
    EXPECT_EQ(secondTitle, "second.srt");
}
