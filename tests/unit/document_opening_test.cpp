// Opening what the user asked to read: the read-me, the FAQ document and,
// where no help viewer is, a help page. The shell's program comes first, a
// system viewer after it; a missing file or a system that can show nothing
// is said in a message naming the file, never passed over in silence.
#include <filesystem>
#include <fstream>

#include "core/app_state.h"
#include "core/file_opening.h"
#include "core/help_pages.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "shell/frame/document_commands.h"
#include "tests/unit/test_support.h"

namespace {

constexpr int kShellFailed = 31;  // SE_ERR_NOASSOC: no program for the kind of file
constexpr int kShellStarted = 42;

class DocumentOpeningTest : public SubliraTest {
protected:
    void SetUp() override
    {
        SubliraTest::SetUp();
        // The program folder's files are named "<folder>\<file>" as on Windows.
        appState().installFolder = folder() + "/program";
        std::filesystem::create_directories(appState().installFolder);
    }
    // Puts a document into the program folder and returns the name the program gives it.
    std::string install(const std::string& name)
    {
        const std::string path = appState().installFolder + "\\" + name;
        std::ofstream(path) << "text";
        return path;
    }
};

}  // namespace

struct OpeningCase {
    const char* name;
    bool faq;
    std::vector<int> results;          // the shell's answer to each call in turn
    std::vector<std::string> started;  // the programs asked for, after the document itself
    bool message;
};

std::ostream& operator<<(std::ostream& out, const OpeningCase& c)
{
    return out << c.name;
}

class DocumentCommands : public DocumentOpeningTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DocumentCommands, TryTheShellThenTheSystemViewersThenSaySo)
{
    const OpeningCase& wanted = GetParam();
    const std::string document = install(wanted.faq ? "FAQ-English.doc" : "readme.txt");
    fake.shellOpenResults.assign(wanted.results.begin(), wanted.results.end());
    if (wanted.faq)
        openFaq(nullptr);
    else
        openReadme(nullptr);

    ASSERT_EQ(fake.shellOpens.size(), wanted.started.size() + 1);
    EXPECT_EQ(fake.shellOpens[0], std::make_pair(document, std::string()));
    for (std::size_t i = 0; i < wanted.started.size(); ++i)
        EXPECT_EQ(fake.shellOpens[i + 1], std::make_pair(wanted.started[i], "\"" + document + "\""));
    ASSERT_EQ(fake.messages.size(), wanted.message ? 1u : 0u);
    if (!wanted.message) return;
    const std::vector<std::string>& viewers = wanted.faq ? faqViewers() : readmeViewers();
    EXPECT_EQ(fake.messages[0].text, textWith(kTextDocumentNoProgram, {document, viewerList(viewers)}));
    EXPECT_EQ(fake.messages[0].caption, text(kTextDocumentCannotBeOpenedCaption));
    EXPECT_NE(fake.messages[0].text.find(document), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentCommands,
    ::testing::Values(
        OpeningCase{"ReadmeByItsAssociation", false, {kShellStarted}, {}, false},
        OpeningCase{"ReadmeInTheTextEditor", false, {kShellFailed, kShellStarted}, {"notepad.exe"}, false},
        OpeningCase{
            "ReadmeInTheWordProcessor", false, {kShellFailed, 2, kShellStarted}, {"notepad.exe", "write.exe"}, false},
        OpeningCase{"ReadmeNowhere", false, {kShellFailed, 2, 2}, {"notepad.exe", "write.exe"}, true},
        OpeningCase{"FaqByItsAssociation", true, {kShellStarted}, {}, false},
        OpeningCase{"FaqInTheWordProcessor", true, {kShellFailed, kShellStarted}, {"write.exe"}, false},
        OpeningCase{"FaqNowhere", true, {kShellFailed, 2, 2}, {"write.exe", "wordpad.exe"}, true}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentOpeningTest, AMissingDocumentIsNamedAndNoProgramIsStartedOnIt)
{
    openReadme(nullptr);
    const std::string readme = appState().installFolder + "\\readme.txt";
    EXPECT_TRUE(fake.shellOpens.empty()) << "a text editor started on a missing file offers to create it";
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, textWith(kTextDocumentMissing, {readme}));
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
}

TEST_F(DocumentOpeningTest, TheFaqIsTheDocumentTheLanguageNames)
{
    EXPECT_STREQ(text(kTextFaqDocument), "FAQ-English.doc");
    const std::string faq = install("FAQ-English.doc");
    openFaq(nullptr);
    ASSERT_EQ(fake.shellOpens.size(), 1u);
    EXPECT_EQ(fake.shellOpens[0].first, faq);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(DocumentOpeningTest, AHelpPageOpensInTheBrowserOrTheMessageSaysWhatIsMissing)
{
    const std::string page = install("move_time.html");
    EXPECT_TRUE(openHelpPage(nullptr, page));
    ASSERT_EQ(fake.shellOpens.size(), 1u);
    EXPECT_EQ(fake.shellOpens[0].first, page);
    EXPECT_TRUE(fake.messages.empty());

    fake.shellOpens.clear();
    fake.shellOpenResult = kShellFailed;
    EXPECT_FALSE(openHelpPage(nullptr, page));
    EXPECT_EQ(fake.shellOpens.size(), 1u) << "a page is for a browser only";
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, textWith(kTextHelpPageNoBrowser, {page}));
    EXPECT_NE(fake.messages[0].text.find("winhlp32.exe"), std::string::npos);
    EXPECT_EQ(fake.messages[0].caption, text(kTextHelpCannotBeShownCaption));

    fake.shellOpens.clear();
    const std::string missing = appState().installFolder + "\\split.html";
    EXPECT_FALSE(openHelpPage(nullptr, missing));
    EXPECT_TRUE(fake.shellOpens.empty());
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].text, textWith(kTextHelpPageMissing, {missing}));
}
