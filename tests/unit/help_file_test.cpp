// The compiled help file read back by a reader written apart from the
// compiler, the compiler's refusal of broken sources, and the documents
// installed beside the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/help_keywords.h"
#include "core/help_pages.h"
#include "tests/unit/help_file_reader.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened comes back as an empty string, not as an error. A caller that must
// tell a missing file apart checks for emptiness, as the page test does before it looks inside the
// page.
std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Missing parent folders are created first, so "src/topics/one.txt" can be written straight into
// an empty folder. An existing file is replaced whole; the refusal tests use this to put a broken
// source over a good one.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const fs::path kBuild = SUBLIRA_BINARY_DIR;
const fs::path kSource = SUBLIRA_SOURCE_DIR;

// The built file is parsed on the first call and the same reader is shared afterwards, so pointers
// into its topics stay valid from test to test. If the constructor throws, the static stays
// uninitialized and the next call tries again.
const HelpFileReader& builtHelp()
{
    static const HelpFileReader reader(slurp(kBuild / "help.hlp"));
    return reader;
}

// status is the compiler's exit code, or -1 when it did not end by exiting; messages is what it
// wrote to standard error.
struct Compilation {
    int status = -1;
    std::string messages;
};

// Runs the help compiler on a source folder and a keyword header.
Compilation compile(const fs::path& sources, const fs::path& keywords, const fs::path& out)
{
    // Each path stands in single quotes so that spaces survive the shell, which means no path may
    // contain a single quote. The shell opens the messages file inside `out`, so that folder must
    // exist before the call. Four paths are passed and no page folder; the page test builds its
    // own command to add one.
    const std::string command = "python3 '" + (kSource / "resources/help/make_help.py").string() + "' '" +
                                sources.string() + "' '" + keywords.string() + "' '" + (out / "help.hlp").string() +
                                "' '" + (out / "help.cnt").string() + "' 2>'" + (out / "messages").string() + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, so the exit code has to be taken out of it. A run killed
    // by a signal, or a shell that could not be started, gives -1, which matches neither the 0 nor
    // the 1 the tests expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out / "messages")};
}

// Whatever an earlier run left under this name is deleted, so stale output can't satisfy a check.
// The name is fixed, so two tests that may run at once need different names. Nothing removes the
// folder afterwards, which leaves the files there to look at.
fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("sublira_help_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace

// The names are compared as whole sets, so an unexpected extra internal file fails the test just
// as a missing one does.
TEST(HelpFile, ContainerHoldsTheInternalFilesTheViewerLooksUp)
{
    const HelpFileReader& help = builtHelp();
    std::set<std::string> names;
    for (const auto& [name, file] : help.files()) names.insert(name);
    const std::set<std::string> expected = {"|CONTEXT", "|CTXOMAP", "|FONT",  "|KWBTREE", "|KWDATA",
                                            "|KWMAP",   "|SYSTEM",  "|TOPIC", "|TTLBTREE"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(help.minorVersion(), 21);
    EXPECT_EQ(help.flags(), 4);
    EXPECT_EQ(help.title(), "Sublira Help");
}

TEST(HelpFile, ContentsTopicComesFirstAndJumpsToEveryOtherTopic)
{
    const HelpFileReader& help = builtHelp();
    ASSERT_GT(help.topics().size(), 10u);
    const HelpTopic* contents = help.topicAt(help.contentsOffset());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->title, "Contents");
    // This compares addresses, not contents: topicAt has to return a pointer into the vector that
    // topics() exposes, and it must be the first element.
    EXPECT_EQ(contents, &help.topics().front());

    // Jumps are stored as hashes, so each is turned into a topic offset through |CONTEXT before
    // comparing. Two jumps to the same topic fall together in the set, which is harmless because
    // the check is just that each topic is reached.
    std::set<std::uint32_t> reached;
    for (std::int32_t hash : contents->jumpHashes) {
        const auto target = help.contexts().find(hash);
        ASSERT_NE(target, help.contexts().end()) << "a contents jump has no context";
        reached.insert(target->second);
    }
    for (const HelpTopic& topic : help.topics()) {
        // The contents topic is the starting point and need not jump to itself.
        if (&topic == contents) continue;
        EXPECT_TRUE(reached.count(topic.offset)) << topic.title << " is not in the contents";
    }
}

TEST(HelpFile, EveryJumpLandsOnTheStartOfATopic)
{
    const HelpFileReader& help = builtHelp();
    int jumps = 0;
    for (const HelpTopic& topic : help.topics()) {
        for (std::int32_t hash : topic.jumpHashes) {
            ++jumps;
            const auto target = help.contexts().find(hash);
            ASSERT_NE(target, help.contexts().end()) << "jump in '" << topic.title << "' has no context";
            EXPECT_NE(help.topicAt(target->second), nullptr) << "jump in '" << topic.title << "' lands mid-topic";
        }
    }
    // Without a lower bound the loops above would pass with nothing checked if the reader found no
    // jumps at all.
    EXPECT_GT(jumps, 40);
    // A known id is followed by hand as well: its hash must be in the file and lead to the topic
    // with the matching title, which the loop above does not check.
    const auto moveTime = help.contexts().find(helpContextHash("MOVE_TIME"));
    ASSERT_NE(moveTime, help.contexts().end());
    ASSERT_NE(help.topicAt(moveTime->second), nullptr);
    EXPECT_EQ(help.topicAt(moveTime->second)->title, "Move time");
}

// A dialog's topic is reached two ways: by its number (the context call F1
// makes, which every viewer acts on) and by its keyword in the index. Both
// must land on the same topic, the one the row names.
TEST(HelpFile, EveryTopicTheProgramOpensIsReachedByItsNumberAndItsKeyword)
{
    const struct {
        const HelpTopicLink& link;
        const char* title;
    } expected[] = {
        {kHelpMoveTime, "Move time"},
        {kHelpConvert, "Convert"},
        {kHelpSynchronize, "Synchronize"},
        {kHelpRepair, "Repair"},
        {kHelpJoin, "Join two files"},
        {kHelpSplit, "Split file"},
        {kHelpSubtitleInformation, "Information about subtitle files"},
        {kHelpStampLine, "Add stamp-line"},
        {kHelpAviInformation, "AVI information"},
        {kHelpConfiguration, "Configuration"},
    };
    // A link added to helpTopicLinks() without a row in this table fails here, so the table has to
    // grow together with the program's list.
    ASSERT_EQ(std::size(expected), helpTopicLinks().size());
    const HelpFileReader& help = builtHelp();
    // The numbers are map keys, so equal sizes, together with the lookups below, mean that the
    // file holds no number the program does not use.
    EXPECT_EQ(help.contextNumbers().size(), helpTopicLinks().size());
    for (const auto& [link, title] : expected) {
        const auto byNumber = help.contextNumbers().find(link.context);
        ASSERT_NE(byNumber, help.contextNumbers().end()) << link.keyword << ": no number " << link.context;
        const HelpTopic* topic = help.topicAt(byNumber->second);
        ASSERT_NE(topic, nullptr) << link.keyword << ": the number lands mid-topic";
        EXPECT_EQ(topic->title, title) << link.keyword;
        EXPECT_EQ(topic->paragraphs.front(), title) << "a topic shows its title first";

        const auto byKeyword = help.keywords().find(link.keyword);
        ASSERT_NE(byKeyword, help.keywords().end()) << link.keyword;
        // The keyword must lead to exactly one topic, so comparing element 0 below covers its
        // whole list.
        ASSERT_EQ(byKeyword->second.size(), 1u) << link.keyword;
        EXPECT_EQ(byKeyword->second[0], byNumber->second) << link.keyword;

        // The topic id is a third route to the same offset. It matters because the names of the
        // help pages are built from the id, while the help file is opened by number or keyword.
        const auto byId = help.contexts().find(helpContextHash(link.topic));
        ASSERT_NE(byId, help.contexts().end()) << link.topic;
        EXPECT_EQ(byId->second, byNumber->second) << link.topic;
    }
}

TEST(HelpFile, TopicTextCarriesNoSourceMarkup)
{
    for (const HelpTopic& topic : builtHelp().topics()) {
        // One paragraph is the title, so a topic with fewer than two would have no body.
        ASSERT_GE(topic.paragraphs.size(), 2u) << topic.title;
        for (const std::string& text : topic.paragraphs) {
            EXPECT_EQ(text.find("**"), std::string::npos) << topic.title << ": " << text;
            EXPECT_EQ(text.find("]("), std::string::npos) << topic.title << ": " << text;
            // rfind with position 0 can match at the very start alone, so "= " is refused as the
            // beginning of a paragraph but allowed further on.
            EXPECT_FALSE(text.rfind("= ", 0) == 0) << topic.title << ": " << text;
        }
    }
}

TEST(HelpFile, ContentsFileListsEveryTopicByItsContextInCrLf)
{
    const std::string contents = slurp(kBuild / "help.cnt");
    EXPECT_EQ(contents.rfind(":Base help.hlp\r\n:Title Sublira Help\r\n", 0), 0u);
    EXPECT_NE(contents.find("\r\n2 Move time=MOVE_TIME\r\n"), std::string::npos);
    // Equal counts catch a line that lost its carriage return without walking through the lines.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), std::count(contents.begin(), contents.end(), '\r'));
    // Each entry has the form "2 Title=ID" with one equals sign, so the signs count the entries.
    // The contents topic has no entry of its own, hence the minus one. A title containing an
    // equals sign would upset this count.
    EXPECT_EQ(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '=')),
              builtHelp().topics().size() - 1);
}

// Enough keywords that the index needs several leaf pages and an index page
// above them: the reader must still find each one by searching the tree.
TEST(HelpCompiler, LargeKeywordIndexIsSearchableThroughItsIndexPages)
{
    const fs::path folder = freshFolder("large_index");
    writeText(folder / "src/contents.txt", "title: Big\n1 ONE\n");
    std::string topic = "topic: ONE\ntitle: One\n";
    // The keywords are 33 to 35 characters long, so 400 of them come to nearly 14,000 characters
    // of text, meant to be more than one leaf page holds.
    for (int i = 0; i < 400; ++i) topic += "keyword: keyword number " + std::to_string(i) + " of the big index\n";
    writeText(folder / "src/topics/one.txt", topic + "\nBody text.\n");
    // The compiler refuses a header that calls a keyword its topic does not define, so the header
    // has to name one of the 400.
    writeText(folder / "keywords.h", "HelpTopicLink k{\"keyword number 7 of the big index\", 7, \"ONE\"};\n");
    const Compilation run = compile(folder / "src", folder / "keywords.h", folder);
    ASSERT_EQ(run.status, 0) << run.messages;

    const HelpFileReader help(slurp(folder / "help.hlp"));
    // This shows that the tree really has a page above its leaves; the lookups below would also
    // succeed on a single leaf and prove less.
    EXPECT_GE(help.keywordTreeLevels(), 2);
    EXPECT_EQ(help.keywords().size(), 400u);
    // Topic 0 is the contents, so the one topic written here is at index 1.
    EXPECT_EQ(help.keywords().at("keyword number 399 of the big index").at(0), help.topics().at(1).offset);
}

// The help pages are the help file's topics for a browser: a page for every
// contents entry, with its title, reached from the contents page, and links
// only to pages that exist.
TEST(HelpPages, EveryTopicHasItsPageAndEveryLinkLandsOnAPage)
{
    const fs::path pages = kBuild / "help";
    const std::string contents = slurp(kBuild / "help.cnt");
    const std::string index = slurp(pages / "index.html");
    ASSERT_NE(index.find("<title>Sublira Help</title>"), std::string::npos);
    int entries = 0;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed and leaves the carriage return, which would otherwise
        // end up in the page name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The last equals sign is the separator, so one inside a title would stay in the title.
        // For "2 Move time=MOVE_TIME" it is at 11: substr(2, 9) gives "Move time", and the lowered
        // rest gives the page move_time.html.
        const std::size_t equals = line.rfind('=');
        if (line.rfind("2 ", 0) != 0 || equals == std::string::npos) continue;
        ++entries;
        const std::string title = line.substr(2, equals - 2);
        std::string name = line.substr(equals + 1);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string page = slurp(pages / (name + ".html"));
        ASSERT_FALSE(page.empty()) << name << ".html is missing";
        EXPECT_NE(page.find("<title>" + title + " - Sublira Help</title>"), std::string::npos) << name;
        EXPECT_NE(page.find("<h1>" + title + "</h1>"), std::string::npos) << name;
        EXPECT_NE(page.find("<meta charset=\"windows-1252\">"), std::string::npos) << name;
        EXPECT_NE(index.find("<a href=\"" + name + ".html\">" + title + "</a>"), std::string::npos) << name;
    }
    // The extra one is the contents topic: it is not listed in help.cnt, and its page is
    // index.html.
    EXPECT_EQ(entries + 1u, builtHelp().topics().size());

    int links = 0;
    for (const auto& file : fs::directory_iterator(pages)) {
        const std::string page = slurp(file.path());
        EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), std::count(page.begin(), page.end(), '\r'))
            << file.path().filename();
        // Skipping the 6 characters of `href="` puts `at` on the target, and the next search goes
        // on from there, so each link is counted once. The target is looked up as a file name in
        // the page folder, so a web address or a "#" part in a link would fail here.
        for (std::size_t at = 0; (at = page.find("href=\"", at)) != std::string::npos; ++links) {
            at += 6;
            const std::string target = page.substr(at, page.find('"', at) - at);
            EXPECT_TRUE(fs::exists(pages / target)) << file.path().filename() << " links to " << target;
        }
    }
    EXPECT_GT(links, 60);
}

TEST(HelpPages, EachTopicTheProgramOpensIsAPageBesideTheHelpFile)
{
    EXPECT_EQ(helpTopicPage("C:\\P\\Sublira\\help.hlp", kHelpMoveTime.topic), "C:\\P\\Sublira\\help\\move_time.html");
    EXPECT_EQ(helpContentsPage("C:\\P\\Sublira\\help.hlp"), "C:\\P\\Sublira\\help\\index.html");
    for (const HelpTopicLink& link : helpTopicLinks()) {
        const std::string page = helpTopicPage("C:\\P\\help.hlp", link.topic);
        ASSERT_EQ(page.rfind("C:\\P\\help\\", 0), 0u) << page;
        // "C:\P\help\" is 10 characters long, so substr(10) leaves the bare page name to look for
        // in the build folder.
        EXPECT_TRUE(fs::exists(kBuild / "help" / page.substr(10))) << page;
    }
}

// Pages come from the same sources in the same run: markup becomes HTML,
// text that looks like HTML stays text, and the page of a topic that was
// removed does not linger in the folder.
TEST(HelpCompiler, WritesAPageATopicAndRemovesThePageOfATopicThatIsGone)
{
    const fs::path folder = freshFolder("pages");
    writeText(folder / "src/contents.txt", "title: Small\n1 ONE\n");
    writeText(
        folder / "src/topics/one.txt",
        "topic: ONE\ntitle: One & only\nkeyword: ONE command\n\nIf a < b use **bold** and [the contents](CONTENTS).\n"
        "\n    code <line>\n");
    writeText(folder / "keywords.h", "HelpTopicLink kOne{\"ONE command\", 1, \"ONE\"};\n");
    // This page belongs to no topic in the sources; it is planted so that its absence after the
    // run proves the compiler deleted it.
    writeText(folder / "pages/gone.html", "an old topic");
    // The fifth path is the folder for the pages, which compile() does not pass.
    const std::string command = "python3 '" + (kSource / "resources/help/make_help.py").string() + "' '" +
                                (folder / "src").string() + "' '" + (folder / "keywords.h").string() + "' '" +
                                (folder / "help.hlp").string() + "' '" + (folder / "help.cnt").string() + "' '" +
                                (folder / "pages").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_FALSE(fs::exists(folder / "pages/gone.html"));
    const std::string page = slurp(folder / "pages/one.html");
    EXPECT_NE(page.find("<h1>One &amp; only</h1>"), std::string::npos) << page;
    // The link to CONTENTS has to become index.html, although no topic source here declares that
    // id.
    EXPECT_NE(page.find("<p>If a &lt; b use <b>bold</b> and <a href=\"index.html\">the contents</a>.</p>"),
              std::string::npos)
        << page;
    // The four spaces that mark the line as code must not appear in the output.
    EXPECT_NE(page.find("<pre>code &lt;line&gt;</pre>"), std::string::npos) << page;
    const std::string index = slurp(folder / "pages/index.html");
    EXPECT_NE(index.find("<a href=\"one.html\">One &amp; only</a>"), std::string::npos) << index;
}

// One row is one mistake: `text` replaces or adds a single file in a source set that is otherwise
// good. `message` is searched for as a substring, so a row may give just the start of the expected
// line.
struct BrokenSource {
    const char* name;
    const char* file;  // relative to the source folder; "keywords.h" for the keyword header
    const char* text;
    const char* message;  // expected after "make_help: "
};

// Lets the test framework print the row's name when a case fails, instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const BrokenSource& source)
{
    return out << source.name;
}

class HelpCompilerRefuses : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(HelpCompilerRefuses, NamingTheFileAndLineAndWritingNothing)
{
    const BrokenSource& source = GetParam();
    const fs::path folder = freshFolder(source.name);
    // The good set is written first and the broken file last, so that the row's text wins. A row
    // naming a new file, such as topics/two.txt, adds it beside the good ones.
    writeText(folder / "src/contents.txt", "title: T\n1 ONE\n");
    writeText(folder / "src/topics/one.txt", "topic: ONE\ntitle: One\nkeyword: ONE command\n\nText.\n");
    writeText(folder / "keywords.h", "inline constexpr HelpTopicLink kOne{\"ONE command\", 1, \"ONE\"};\n");
    writeText(std::string(source.file) == "keywords.h" ? folder / "keywords.h" : folder / "src" / source.file,
              source.text);
    // An output from before is planted so that the check below shows the compiler removes it on
    // failure, not merely that it writes none.
    writeText(folder / "help.hlp", "an earlier build");

    const Compilation run = compile(folder / "src", folder / "keywords.h", folder);
    // Python also exits with 1 on an uncaught exception, so the message check below is what tells
    // a proper refusal from a crash.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.messages.find(source.message), std::string::npos) << run.messages;
    EXPECT_FALSE(fs::exists(folder / "help.hlp")) << "a help file that would open blank was left";
    EXPECT_FALSE(fs::exists(folder / "help.cnt"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HelpCompilerRefuses,
    ::testing::Values(
        BrokenSource{"JumpToMissingTopic", "topics/one.txt",
                     "topic: ONE\ntitle: One\nkeyword: ONE command\n\nSee [there](NOWHERE).\n",
                     "topics/one.txt:5: jump to unknown topic 'NOWHERE'"},
        BrokenSource{
            "UnknownProgramKeyword", "keywords.h",
            "HelpTopicLink kOne{\"ONE command\", 1, \"ONE\"};\nHelpTopicLink kTwo{\"TWO command\", 2, \"ONE\"};\n",
            "keywords.h:2: the program calls keyword 'TWO command' but topic 'ONE' does not define it"},
        BrokenSource{"KeywordSpelledOtherwise", "keywords.h", "HelpTopicLink kOne{\"One command\", 1, \"ONE\"};\n",
                     "keywords.h:1: the program calls keyword 'One command'"},
        BrokenSource{"ProgramOpensMissingTopic", "keywords.h", "HelpTopicLink kOne{\"ONE command\", 1, \"TWO\"};\n",
                     "keywords.h:1: the program opens topic 'TWO' but there is no such topic"},
        BrokenSource{
            "ContextNumberGivenTwice", "keywords.h",
            "HelpTopicLink kOne{\"ONE command\", 5, \"ONE\"};\nHelpTopicLink kAlso{\"ONE command\", 5, \"ONE\"};\n",
            "keywords.h:2: context number 5 is given already to 'ONE command'"},
        BrokenSource{"ContextNumberZero", "keywords.h", "HelpTopicLink kOne{\"ONE command\", 0, \"ONE\"};\n",
                     "keywords.h:1: context number 0 is not above 0"},
        BrokenSource{"CharacterOutsideWindows1252", "topics/one.txt",
                     "topic: ONE\ntitle: One\nkeyword: ONE command\n\nA \xe2\x86\x92 B.\n",
                     "topics/one.txt:5: column 3: character U+2192 is not in Windows-1252"},
        BrokenSource{"UnbalancedBold", "topics/one.txt",
                     "topic: ONE\ntitle: One\nkeyword: ONE command\n\nSome **bold text.\n",
                     "topics/one.txt:5: unbalanced"},
        BrokenSource{"TopicMissingFromContents", "topics/two.txt", "topic: TWO\ntitle: Two\n\nText.\n",
                     "topics/two.txt:1: topic 'TWO' is in no line of contents.txt"},
        BrokenSource{"ContentsNamesMissingTopic", "contents.txt", "title: T\n1 ONE\n2 THREE\n",
                     "contents.txt:3: no topic 'THREE'"},
        BrokenSource{"KeywordGivenTwice", "topics/one.txt",
                     "topic: ONE\ntitle: One\nkeyword: ONE command\nkeyword: one COMMAND\n\nText.\n",
                     "topics/one.txt:4: keyword 'one COMMAND' is given already by topic 'ONE'"}),
    [](const ::testing::TestParamInfo<BrokenSource>& info) { return std::string(info.param.name); });

TEST(InstalledDocuments, ReadmeIsWindows1252InCrLfAndNamesTheHomePage)
{
    const std::string readme = slurp(kBuild / "readme.txt");
    ASSERT_FALSE(readme.empty());
    // The test for at > 0 comes first so that a line feed at the very start is reported without
    // reading before the string.
    for (std::size_t at = 0; (at = readme.find('\n', at)) != std::string::npos; ++at)
        ASSERT_TRUE(at > 0 && readme[at - 1] == '\r') << "a bare line feed at byte " << at;
    EXPECT_NE(readme.find("http://www.sublira.example/"), std::string::npos);
    EXPECT_NE(readme.find("HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira"), std::string::npos);
}

TEST(InstalledDocuments, EnglishFaqIsRichTextWithBalancedGroups)
{
    const std::string faq = slurp(kBuild / "FAQ-English.doc");
    ASSERT_EQ(faq.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    int depth = 0;
    for (std::size_t i = 0; i < faq.size(); ++i) {
        // The character after a backslash is skipped, so the escaped braces \{ and \} are not
        // counted as groups. For a control word such as \rtf1 this skips one letter, which changes
        // nothing.
        if (faq[i] == '\\') {
            ++i;
            continue;
        }
        if (faq[i] == '{') ++depth;
        if (faq[i] == '}') {
            // The comparison sees the depth before it is lowered, so a closing brace at depth 0
            // fails at once, even if a later opening brace would bring the total back to 0.
            ASSERT_GT(depth--, 0) << "a group closed twice at byte " << i;
        }
    }
    EXPECT_EQ(depth, 0);
    std::size_t questions = 0;
    for (std::size_t at = 0; (at = faq.find("\\keepn\\b", at)) != std::string::npos; ++at) ++questions;
    EXPECT_GE(questions, 10u) << "the questions are bold paragraphs kept with their answers";
}
