// The stamp-line dialog's settings and choices.
#include "operations/stamp_line/stamp_line_rules.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "tests/unit/test_support.h"

namespace {

// The start text before the owner is added: loadStampSettings appends " | " and the owner's name
// to it, or nothing when the owner is empty.
const std::string kProposedStart = "Synchronization of text file with video:";
const std::string kProposedEnd = "This subtitle was tuned up using Sublira. | http://www.sublira.example/";

using StampLineRules = SubliraTest;

TEST_F(StampLineRules, EmptySettingsProposeTheTextsWithTheRegisteredOwner)
{
    fake.owner = "Anna Kowal";
    const StampSettings settings = loadStampSettings(fake.owner);
    EXPECT_FALSE(settings.automatic);
    EXPECT_EQ(settings.selection, 0);
    EXPECT_EQ(settings.startText, kProposedStart + " | Anna Kowal");
    EXPECT_EQ(settings.endText, kProposedEnd);
    EXPECT_EQ(loadStampSettings("").startText, kProposedStart) << "no owner: the introduction alone";
}

// Settings are stored as strings: the automatic flag as "1" or "0", the selection as its decimal
// number, so kStampAtBoth becomes "3". The second load passes an owner, yet the stored start text
// comes back without it, since the owner belongs to the proposed text alone.
TEST_F(StampLineRules, StoredSettingsComeBackAsTheyWereApplied)
{
    StampSettings applied;
    applied.automatic = true;
    applied.selection = kStampAtBoth;
    applied.startText = "Tuned by me";
    applied.endText = "The end | second line";
    storeStampSettings(applied);
    EXPECT_EQ(fake.values["STOPKA_AUTO"], "1");
    EXPECT_EQ(fake.values["STOPKA_SELECTION"], "3");

    const StampSettings loaded = loadStampSettings("Anna Kowal");
    EXPECT_TRUE(loaded.automatic);
    EXPECT_EQ(loaded.selection, kStampAtBoth);
    EXPECT_EQ(loaded.startText, "Tuned by me");
    EXPECT_EQ(loaded.endText, "The end | second line");

    // Turning the flag off must overwrite the stored "1" with "0"; a store that skipped false
    // values would leave automatic stamping on.
    applied.automatic = false;
    storeStampSettings(applied);
    EXPECT_EQ(fake.values["STOPKA_AUTO"], "0");
    EXPECT_FALSE(loadStampSettings("").automatic);
}

// The cut to kStampTextLimit is made when storing: 400 bytes go in, and the stored value already
// has the length that loading gives back.
TEST_F(StampLineRules, AStoredTextIsNeverLongerThanTheSettingsGiveBack)
{
    StampSettings applied;
    applied.selection = kStampAtStart;
    applied.startText = std::string(400, 'x');
    applied.endText = "end";
    storeStampSettings(applied);
    EXPECT_EQ(fake.values["STOPKA_POCZATEK"], std::string(kStampTextLimit, 'x'));
    EXPECT_EQ(loadStampSettings("").startText, std::string(kStampTextLimit, 'x'));
}

struct SelectionCase {
    int selection;
    bool valid;
    const char* start;
    const char* end;
};

TEST(StampLineSelection, EachPositionAddsItsOwnTexts)
{
    // The values 0 and 4 lie just outside the valid selections. -1 has all its bits set, so a bare
    // bit test for start or end would accept it; the empty texts expected here call for a range
    // check.
    const SelectionCase cases[] = {
        {kStampAtStart, true, "S", ""},
        {kStampAtEnd, true, "", "E"},
        {kStampAtBoth, true, "S", "E"},
        {0, false, "", ""},
        {4, false, "", ""},
        {-1, false, "", ""},
    };
    for (const SelectionCase& c : cases) {
        EXPECT_EQ(isStampSelection(c.selection), c.valid) << c.selection;
        const StampTexts texts = stampTextsFor(c.selection, "S", "E");
        EXPECT_EQ(texts.start, c.start) << c.selection;
        EXPECT_EQ(texts.end, c.end) << c.selection;
        EXPECT_EQ(usesStartText(c.selection), std::string(c.start) == "S") << c.selection;
        EXPECT_EQ(usesEndText(c.selection), std::string(c.end) == "E") << c.selection;
    }
}

// A second source or either output being open is enough to refuse the stamp, and so is having no
// source at all. Each case fills an AppState of its own, so the shared state plays no part; a
// failure prints the four flags in order, such as 1010 for a source with an output.
TEST(StampLineSelection, OnlyALoneFirstSourceCanBeStampedNow)
{
    struct Windows {
        int source, source2, output, output2;
        bool stampable;
    };
    const Windows cases[] = {
        {1, 0, 0, 0, true}, {0, 0, 0, 0, false}, {1, 1, 0, 0, false}, {1, 0, 1, 0, false}, {1, 0, 0, 1, false},
    };
    for (const Windows& c : cases) {
        AppState state;
        state.sourceOpen = c.source;
        state.source2Open = c.source2;
        state.outputOpen = c.output;
        state.output2Open = c.output2;
        EXPECT_EQ(canStampCurrentFile(state), c.stampable) << c.source << c.source2 << c.output << c.output2;
    }
}

}  // namespace
