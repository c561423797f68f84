// Every command on every format in every encoding the program reads: the
// result of a UTF-8 (with and without its mark) or UTF-16 (LE, BE) source is
// the result of the same file in ANSI, in the source's own encoding and with
// its mark when it had one: the same times, the text unchanged.
#include <functional>
#include <vector>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "formats/detect_format.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "operations/work/join_split.h"
#include "operations/work/standard_file_functions.h"
#include "tests/unit/iconv_text.h"
#include "tests/unit/test_support.h"

namespace {

// One file of each format, in UTF-8 with CR LF line ends: Polish letters
// (which code page 1250 holds too) in the texts and the headers, the third
// subtitle before the second so that sorting has work to do.
struct Sample {
    int format;
    std::string text;
    int secondRecordLine;  // the file line where the second subtitle begins (from 1)
};

// The vector is static because each TableCase keeps a pointer to one of its elements for the whole
// test run.
const std::vector<Sample>& samples()
{
    // The literals must reach the program as UTF-8, since fileBytes names that as the encoding to
    // convert from. The third subtitle has two lines, parted by the sign of its format: a bar, a
    // real line end, \N or [br].
    static const std::vector<Sample> all = {
        {Clock2, "00:00:01:Zażółć gęślą jaźń\r\n00:00:09:Koniec ćmy\r\n00:00:04:Źdźbło|łąka\r\n", 2},
        {Clock1, "0:00:01:Zażółć gęślą jaźń\r\n0:00:09:Koniec ćmy\r\n0:00:04:Źdźbło|łąka\r\n", 2},
        {MicroDvd, "{25}{50}Zażółć gęślą jaźń\r\n{225}{300}Koniec ćmy\r\n{100}{150}Źdźbło|łąka\r\n", 2},
        {Mpl2, "[10][20]Zażółć gęślą jaźń\r\n[90][120]Koniec ćmy\r\n[40][60]Źdźbło|łąka\r\n", 2},
        {Srt,
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nZażółć gęślą jaźń\r\n\r\n"
         "2\r\n00:00:09,000 --> 00:00:12,000\r\nKoniec ćmy\r\n\r\n"
         "3\r\n00:00:04,000 --> 00:00:06,000\r\nŹdźbło\r\nłąka\r\n\r\n",
         5},
        {SubViewer1,
         "[TITLE]\r\nTytuł: żółw\r\n[AUTHOR]\r\nŁukasz\r\n[SOURCE]\r\n\r\n[PRG]\r\n\r\n[FILEPATH]\r\n\r\n[DELAY]\r\n0\r\n"
         "[CD TRACK]\r\n0\r\n[BEGIN]\r\n******** START SCRIPT ********\r\n"
         "[00:00:01]\r\nZażółć gęślą jaźń\r\n[00:00:09]\r\nKoniec ćmy\r\n[00:00:04]\r\nŹdźbło|łąka\r\n"
         "[END]\r\n******** End Script ********\r\n",
         19},
        {Ssa,
         "[Script Info]\r\nTitle: Próba żółwia\r\nScriptType: v4.00\r\n\r\n[V4 Styles]\r\n"
         "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, "
         "Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding\r\n"
         "Style: Default,Arial,24,16777215,65535,65535,0,0,0,1,2,1,2,20,20,15,0,238\r\n\r\n[Events]\r\n"
         "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
         "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,Łucja,0000,0000,0000,,Zażółć gęślą jaźń\r\n"
         "Dialogue: Marked=0,0:00:09.00,0:00:12.00,Default,,0000,0000,0000,,Koniec ćmy\r\n"
         "Dialogue: Marked=0,0:00:04.00,0:00:06.00,Default,,0000,0000,0000,,Źdźbło\\Nłąka\r\n",
         12},
        {SubViewer2,
         "[INFORMATION]\r\n[TITLE]Próba żółwia\r\n[AUTHOR]Łukasz\r\n[SOURCE]\r\n[PRG]\r\n[FILEPATH]\r\n[DELAY]0\r\n"
         "[CD TRACK]0\r\n[COMMENT]\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n[COLF]&HFFFFFF,[STYLE]bd,[SIZE]18,[FONT]Arial\r\n"
         "00:00:01.00,00:00:02.00\r\nZażółć gęślą jaźń\r\n\r\n"
         "00:00:09.00,00:00:12.00\r\nKoniec ćmy\r\n\r\n"
         "00:00:04.00,00:00:06.00\r\nŹdźbło[br]łąka\r\n\r\n",
         16},
    };
    return all;
}

struct Variant {
    const char* name;
    FileEncoding encoding;
};

// Kept apart from the list below because its result is the yardstick for the others.
const Variant kAnsi{"ANSI", kAnsiEncoding};
// UTF-16 appears only with its mark: without one the program takes such a file for ANSI.
const Variant kUnicodeVariants[] = {
    {"UTF-8", {TextEncoding::Utf8, false}},
    {"UTF-8 with mark", {TextEncoding::Utf8, true}},
    {"UTF-16 LE", {TextEncoding::Utf16Le, true}},
    {"UTF-16 BE", {TextEncoding::Utf16Be, true}},
};

// The bytes of a text (UTF-8) as a file in `encoding`, by iconv: ANSI is
// code page 1250.
std::string fileBytes(const std::string& text, FileEncoding encoding)
{
    // Only the UTF-8 branch looks at the mark flag. Both UTF-16 branches add the mark themselves,
    // as iconv writes none when the byte order is part of the name.
    switch (encoding.encoding) {
    case TextEncoding::Ansi: return iconvText(text, "UTF-8", "CP1250");
    case TextEncoding::Utf8: return (encoding.mark ? "\xEF\xBB\xBF" : "") + text;
    case TextEncoding::Utf16Le: return "\xFF\xFE" + iconvText(text, "UTF-8", "UTF-16LE");
    case TextEncoding::Utf16Be: return "\xFE\xFF" + iconvText(text, "UTF-8", "UTF-16BE");
    }
    return text;
}

std::string withLfLineEnds(std::string text)
{
    // Erases the CR and leaves the LF, then searches again from the start until no pair is left:
    // "a\r\nb" becomes "a\nb".
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// A command on the source that stands open as the open command leaves it;
// the bytes of its results (none when it made none).
using Results = std::vector<std::string>;
using Command = std::function<Results(const Sample& sample, const std::string& path)>;

struct CommandCase {
    const char* name;
    // When true, resultsFor does not open the file, so the command has only its path to work from
    // and no source reader.
    bool sourceWithLfLineEnds;  // the source given to the command has LF line ends
    Command run;
};

std::string bytesOfFile(const std::string& path)
{
    std::string bytes;
    readFileBytes(path, bytes);
    return bytes;
}

// An empty list stands for "no result". The test tells it apart from a result file that is empty,
// which would give a list of one empty string.
Results result()
{
    if (appState().outputModified != 1) return {};
    return {bytesOfFile(appState().outputPath)};
}

std::pair<int, int> firstAndLastStart()
{
    const std::string standard = bytesOfFile(appState().standardFile1);
    // Starts at size - 2 to step over the line end that closes the file. For "a\nb\n" the search
    // from 2 finds the LF at 1, so the last line begins at 2. With a single line nothing is found,
    // and npos + 1 wraps to 0, the start of the file.
    const std::size_t lastStart = standard.rfind('\n', standard.size() - 2) + 1;
    return {parseStandardLine(standard).start, parseStandardLine(standard.substr(lastStart)).start};
}

// Each command relies on the state that resultsFor has prepared and reports through result(), or
// for split through both output files. The amounts passed are not checked themselves; what counts
// is that every encoding gives the same outcome. Static for the same reason as the samples.
const std::vector<CommandCase>& commands()
{
    static const std::vector<CommandCase> all = {
        {"shift", false,
         [](const Sample&, const std::string&) {
             runMoveTime(25);
             return result();
         }},
        {"sync", false,
         [](const Sample&, const std::string&) {
             const auto [first, last] = firstAndLastStart();
             // The two ends get different offsets, 5 and 20, so the distance between them changes
             // too.
             runSynchronize(first, first + 5, last + 20, last);
             return result();
         }},
        {"convert", false,
         [](const Sample& sample, const std::string&) {
             // Srt is the target for every format but itself, so each sample really changes
             // format. MicroDVD counts frames and needs a real rate: at 25, frame 25 is 1 s.
             const int target = sample.format == Srt ? Ssa : Srt;
             runConvert(target, sample.format == MicroDvd ? 25.0f : 1.0f, SsaOutputSettings());
             return result();
         }},
        {"sort", false,
         [](const Sample&, const std::string&) {
             runSortByStart();
             return result();
         }},
        {"lengthen", false,
         [](const Sample&, const std::string&) {
             runLengthenShortLines(LengthenSettings(), true);
             return result();
         }},
        {"stamp", false,
         [](const Sample&, const std::string&) {
             // Typed in the program: held as the source's text is.
             const bool utf8 = appState().sourceEncoding.isUnicode();
             const std::string start = "Początek: ż";
             const std::string end = "Koniec: ź";
             // An ANSI source needs the stamps in code page 1250. Both contain Polish letters, so
             // a stamp in the wrong encoding would show in the result.
             runAddStampLines(utf8 ? start : iconvText(start, "UTF-8", "CP1250"),
                              utf8 ? end : iconvText(end, "UTF-8", "CP1250"));
             return result();
         }},
        {"join", false,
         [](const Sample&, const std::string& path) {
             AppState& state = appState();
             state.source2Path = path;
             // The file is joined to itself, so the encodings must agree. For the same reason the
             // reader of the first source can read the second one as well; it returns 0 on
             // success.
             if (!secondSourceEncodingJoins(nullptr, path)) return Results();
             if (state.sourceReader->read(path, state.standardFile2) != 0) return Results();
             state.source2Open = 1;
             joinFiles(joinReferenceTime() + 10);
             return result();
         }},
        {"split", false,
         [](const Sample& sample, const std::string&) {
             // Turns the line counted from 1 into one counted from 0: 5 becomes 4 for Srt. An
             // index below 1 would leave nothing in the first part, so it counts as no result.
             const int firstSecond = splitRecordIndex(sample.secondRecordLine - 1);
             if (firstSecond < 1) return Results();
             splitFile(firstSecond, splitReferenceTime(firstSecond));
             if (appState().output2Modified != 1) return Results();
             // Both parts are compared, so each must have the right encoding and its own mark.
             return Results{bytesOfFile(appState().outputPath), bytesOfFile(appState().output2Path)};
         }},
        {"align", false,
         [](const Sample&, const std::string& path) {
             // A UTF-16 reference whose subtitles come 10 s later.
             const std::string reference = path + ".reference.srt";
             // The reference is UTF-16 whatever the encoding of the source, so most runs mix two
             // encodings. Its starts of 11, 14 and 19 s match the 1, 4 and 9 s of the samples,
             // listed here in order of time.
             File file(reference, "wb");
             file.write(
                 fileBytes("1\r\n00:00:11,000 --> 00:00:12,000\r\nŻ\r\n\r\n"
                           "2\r\n00:00:14,000 --> 00:00:16,000\r\nĄ\r\n\r\n"
                           "3\r\n00:00:19,000 --> 00:00:22,000\r\nĘ\r\n\r\n",
                           {TextEncoding::Utf16Le, true}));
             // Closed before the alignment opens the same file, so that all its bytes are written.
             file.close();
             AlignRequest request;
             request.referencePath = reference;
             request.frameRate = 25;
             runAlign(request);
             return result();
         }},
        {"fix-line-ends", true,
         [](const Sample&, const std::string& path) {
             fixLineEnds(path);
             return result();
         }},
    };
    return all;
}

// Points into the static vectors of samples() and commands(), which must not change once the cases
// are built.
struct TableCase {
    const Sample* sample;
    const CommandCase* command;
};

std::ostream& operator<<(std::ostream& out, const TableCase& c)
{
    return out << formatName(c.sample->format) << " " << c.command->name;
}

std::vector<TableCase> tableCases()
{
    std::vector<TableCase> cases;
    // The loop variables have to be references: the address of a copy would dangle after its
    // round.
    for (const Sample& sample : samples())
        for (const CommandCase& command : commands()) cases.push_back({&sample, &command});
    return cases;
}

// SubliraTest is a plain fixture, so the parameter comes from WithParamInterface. The fixture owns
// the format handler, while AppState holds only a raw pointer to it.
class UnicodeCommandsTest : public SubliraTest, public ::testing::WithParamInterface<TableCase> {
protected:
    // The command's result for the sample in `variant`, run on a fresh
    // program state as sublira-cli runs it.
    Results resultsFor(const Variant& variant)
    {
        // One test calls this five times, so each run first drops the state of the run before. The
        // language file path has to be set between the reset and loadTexts, which needs it.
        resetAppState();
        appState().languageFilePath = englishLanguageFile();
        loadTexts();
        outputPaths();
        standardPaths();
        const TableCase& c = GetParam();
        const std::string text = c.command->sourceWithLfLineEnds ? withLfLineEnds(c.sample->text) : c.sample->text;
        // The variant is part of the file name, so the runs of one test do not overwrite each
        // other's source.
        const std::string path =
            writeFile(std::string("source ") + variant.name + ".txt", fileBytes(text, variant.encoding));
        if (!c.command->sourceWithLfLineEnds) {
            AppState& state = appState();
            state.sourcePath = path;
            state.sourceFormat = detectFormat(nullptr, path);
            EXPECT_EQ(state.sourceFormat, c.sample->format) << variant.name;
            handler_ = createHandler(state.sourceFormat, path);
            state.sourceReader = handler_.get();
            state.sourceOpen = 1;
            EXPECT_EQ(state.textBuffer, "+") << variant.name;
            // Checked before the command runs, so a wrongly detected encoding is reported as such
            // and not just as a differing result.
            EXPECT_EQ(state.sourceEncoding, variant.encoding) << variant.name;
        }
        Results results = c.command->run(*c.sample, path);
        // Cleared before the handler is destroyed, or the state would point to a dead object. The
        // results are already copies of the bytes.
        appState().sourceReader = nullptr;
        handler_.reset();
        return results;
    }

    void TearDown() override
    {
        // A global outside AppState, so it is set back by hand lest a rate used by one test reach
        // the next.
        conversionFactor = 1.0f;
        SubliraTest::TearDown();
    }

private:
    std::unique_ptr<FormatHandler> handler_;
};

}  // namespace

TEST_P(UnicodeCommandsTest, ResultIsTheAnsiResultInTheSourcesEncoding)
{
    const Results ansiResults = resultsFor(kAnsi);
    // Alignment needs end times: formats without them give no result in any encoding.
    const int format = GetParam().sample->format;
    const bool noEndTimes = format == Clock2 || format == Clock1 || format == SubViewer1;
    // Without this check a command that does nothing would pass, since empty lists are equal.
    // Where align has no end times, the expected list stays empty and each Unicode run must give
    // none as well. The std::string makes this a comparison of text, not of pointers.
    if (GetParam().command->name != std::string("align") || !noEndTimes) {
        ASSERT_FALSE(ansiResults.empty()) << "the command made no result from the ANSI file";
    }
    for (const Variant& variant : kUnicodeVariants) {
        SCOPED_TRACE(variant.name);
        // Each ANSI result goes from code page 1250 to UTF-8 and then into the encoding of the
        // variant: the letter ż is BF, then C5 BC, then 7C 01 in UTF-16 LE. Split gives two files,
        // and each gets its own mark.
        Results expected;
        for (const std::string& ansi : ansiResults)
            expected.push_back(fileBytes(iconvText(ansi, "CP1250", "UTF-8"), variant.encoding));
        EXPECT_EQ(resultsFor(variant), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndCommand, UnicodeCommandsTest, ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "fix-line-ends" becomes "fix_line_ends". Format and
                             // command together keep each name unique.
                             std::string name = std::string(formatName(info.param.sample->format)) + "_" +
                                                info.param.command->name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
