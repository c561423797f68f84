/*
 * Checks the decisions behind joining and splitting with plain values, so no window and no file is
 * needed. Typed text goes in as an AmountEntry and comes out as a number plus the field at fault,
 * while the results to be saved live in a TwoFileChoice that each pick or click changes. The steps
 * of the box test build on one another and cannot be reordered. Saving is handed in as a function,
 * which lets the last test record the calls and make a chosen one fail.
 */
#include "operations/join_split/join_split_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(JoinSplitRules, ReferenceShownAsNumberAndClockOrDashesForFrames)
{
    // Times are in tenths of a second: 36000 are 3600 seconds, or one hour.
    ReferenceShown shown = referenceShown(36000, false);
    EXPECT_EQ(shown.count, "36000");
    EXPECT_EQ(shown.clock, "01:00:00");
    EXPECT_EQ(shown.hours, "1");
    EXPECT_EQ(shown.minutes, "0");
    EXPECT_EQ(shown.seconds, "0");

    shown = referenceShown(4455, false);  // 7 minutes 25.5 seconds
    // The half second is cut off, not rounded up, in the clock as well as in the seconds box.
    EXPECT_EQ(shown.clock, "00:07:25");
    EXPECT_EQ(shown.minutes, "7");
    EXPECT_EQ(shown.seconds, "25");

    // Frames cannot be turned into a clock without a rate, so only the number is shown and the
    // boxes stay empty.
    shown = referenceShown(1500, true);
    EXPECT_EQ(shown.count, "1500");
    EXPECT_EQ(shown.clock, "------");
    EXPECT_EQ(shown.hours, "");

    // No record to refer to: the proposal is 0.
    EXPECT_EQ(referenceShown(0, false).clock, "00:00:00");
}

AmountEntry byCount(const std::string& count)
{
    AmountEntry entry;
    entry.way = AmountWay::Count;
    entry.count = count;
    return entry;
}

// The rate has a say only when frames is true, so time-based cases can leave it out.
AmountEntry byClock(const std::string& h, const std::string& m, const std::string& s, bool frames = false,
                    const std::string& rate = "")
{
    AmountEntry entry;
    entry.way = AmountWay::Clock;
    entry.hours = h;
    entry.minutes = m;
    entry.seconds = s;
    entry.frameBased = frames;
    entry.frameRate = rate;
    return entry;
}

TEST(JoinSplitRules, AmountFromTheCheckedRadio)
{
    struct Case {
        AmountEntry entry;
        int amount;
    };
    // 1 minute 5 seconds are 65 seconds, or 650 tenths. With frames the seconds are multiplied by
    // the rate and the fraction is cut: 10 x 23.976 = 239.76 gives 239. Empty boxes count as 0 as
    // long as one is filled. 100000 hours would be 3,600,000,000 tenths, more than an int holds,
    // so the amount stops at INT_MAX.
    const std::vector<Case> cases = {
        {byCount("36000"), 36000},
        {byCount(" -250 "), -250},
        {byCount("0"), 0},
        {byClock("1", "0", "0"), 36000},
        {byClock("0", "1", "5"), 650},
        {byClock("", "", "30"), 300},
        {byClock("0", "1", "0", true, "25"), 1500},
        {byClock("0", "0", "10", true, "23.976"), 239},
        // The clock of a time-based file ignores the rate box.
        {byClock("0", "0", "1", false, "junk"), 10},
        {byClock("100000", "0", "0"), INT_MAX},
    };
    for (const Case& c : cases) {
        // Starts with a wrong value on purpose: the call has to set None itself for the check
        // below to pass.
        AmountField bad = AmountField::Count;
        EXPECT_EQ(amountFrom(c.entry, bad), c.amount)
            << c.entry.count << " " << c.entry.hours << ":" << c.entry.minutes << ":" << c.entry.seconds;
        EXPECT_EQ(bad, AmountField::None);
    }
}

TEST(JoinSplitRules, RefusedAmountNamesItsField)
{
    struct Case {
        AmountEntry entry;
        AmountField bad;
    };
    AmountEntry neither = byCount("123");
    // The number stays in the entry, which shows that a typed count does not stand in for a
    // choice.
    neither.way = AmountWay::None;
    const std::vector<Case> cases = {
        // No way chosen, or nothing typed: the second file would go unshifted.
        {neither, AmountField::Choice},
        {byCount(""), AmountField::Choice},
        {byCount("  "), AmountField::Choice},
        {byClock("", " ", ""), AmountField::Choice},
        {byClock("", "", "", true, "25"), AmountField::Choice},
        {byCount("12a"), AmountField::Count},
        {byCount("23,976"), AmountField::Count},
        {byCount("-"), AmountField::Count},
        {byCount("99999999999"), AmountField::Count},
        {byClock("one", "0", "0"), AmountField::Hours},
        {byClock("0", "1.5", "0"), AmountField::Minutes},
        {byClock("0", "0", "x"), AmountField::Seconds},
        {byClock("0", "1", "0", true, ""), AmountField::FrameRate},
        {byClock("0", "1", "0", true, "0"), AmountField::FrameRate},
        {byClock("0", "1", "0", true, "25,5"), AmountField::FrameRate},
        {byClock("0", "1", "0", true, "23,976"), AmountField::FrameRate},
        {byClock("0", "1", "0", true, "-25"), AmountField::FrameRate},
        {byClock("0", "1", "0", true, "fast"), AmountField::FrameRate},
    };
    for (const Case& c : cases) {
        AmountField bad = AmountField::None;
        // 0 is also the amount for a properly typed "0", so a caller has to look at the field to
        // know whether the entry was refused.
        EXPECT_EQ(amountFrom(c.entry, bad), 0);
        EXPECT_EQ(bad, c.bad) << c.entry.count << " " << c.entry.hours << ":" << c.entry.minutes << ":"
                              << c.entry.seconds << " @ " << c.entry.frameRate;
    }
}

TEST(JoinSplitRules, BoxesFollowPickedNamesAndOkNeedsOneChecked)
{
    TwoFileChoice choice;
    // A box without a name does nothing.
    EXPECT_FALSE(toggleSave(choice, Result::First));
    EXPECT_FALSE(canSave(choice));

    namePicked(choice, Result::First, "C:\\out\\cd1.srt");
    // Picking a name leaves the box unchecked because the click that follows toggles it. If the
    // pick checked the box, that click would clear it again.
    EXPECT_FALSE(choice.saveFirst);
    EXPECT_TRUE(toggleSave(choice, Result::First));  // the click posted after the pick
    EXPECT_TRUE(choice.saveFirst);
    EXPECT_TRUE(canSave(choice));

    // Each result has its own flag, and one checked box is enough for OK.
    namePicked(choice, Result::Second, "C:\\out\\cd2.srt");
    EXPECT_TRUE(toggleSave(choice, Result::Second));
    EXPECT_TRUE(toggleSave(choice, Result::First));
    EXPECT_FALSE(choice.saveFirst);
    EXPECT_TRUE(canSave(choice));
    EXPECT_TRUE(toggleSave(choice, Result::Second));
    EXPECT_FALSE(canSave(choice)) << "both unchecked";

    // A new pick for a checked result leaves it unchecked until its click.
    toggleSave(choice, Result::First);
    namePicked(choice, Result::First, "C:\\out\\other.srt");
    EXPECT_FALSE(saveFlag(choice, Result::First));
    EXPECT_EQ(choice.firstName, "C:\\out\\other.srt");
}

TEST(JoinSplitRules, SameTargetTwiceOnlyWhenBothAreToBeSaved)
{
    // The two names differ only in case, which is the same file on Windows, so the second save
    // would overwrite the first.
    TwoFileChoice choice{"C:\\out\\Film.srt", "c:\\OUT\\film.SRT", true, true};
    EXPECT_TRUE(sameTargetTwice(choice));
    choice.saveSecond = false;
    EXPECT_FALSE(sameTargetTwice(choice));
    choice = {"C:\\out\\cd1.srt", "C:\\out\\cd2.srt", true, true};
    EXPECT_FALSE(sameTargetTwice(choice));
}

TEST(JoinSplitRules, SavesTheSecondFirstAndStopsAtTheFirstFailure)
{
    std::vector<std::string> saved;
    std::string failing;
    // Holds failing by reference, so changing that text between the calls below decides which save
    // fails. A failed save is not recorded.
    auto save = [&](const std::string& from, const std::string& to) {
        if (to == failing) return false;
        saved.push_back(from + ">" + to);
        return true;
    };
    TwoFileChoice both{"one.srt", "two.srt", true, true};

    TwoFileOutcome outcome = saveChosenResults(both, "out1", "out2", save);
    // Each entry reads source>target: the second result is saved before the first.
    EXPECT_EQ(saved, (std::vector<std::string>{"out2>two.srt", "out1>one.srt"}));
    EXPECT_TRUE(outcome.firstSaved);
    EXPECT_TRUE(outcome.secondSaved);
    EXPECT_EQ(outcome.failedTarget, "");

    saved.clear();
    failing = "two.srt";
    outcome = saveChosenResults(both, "out1", "out2", save);
    EXPECT_TRUE(saved.empty()) << "the first was saved after the second failed";
    EXPECT_FALSE(outcome.firstSaved);
    EXPECT_FALSE(outcome.secondSaved);
    EXPECT_EQ(outcome.failedTarget, "two.srt");

    saved.clear();
    failing = "one.srt";
    // Here the second result was already written when the first failed. The outcome reports both
    // facts, so the caller can tell what is on disk.
    outcome = saveChosenResults(both, "out1", "out2", save);
    EXPECT_TRUE(outcome.secondSaved);
    EXPECT_FALSE(outcome.firstSaved);
    EXPECT_EQ(outcome.failedTarget, "one.srt");

    saved.clear();
    failing.clear();
    // An unchecked result is skipped and needs no name; it counts as not saved.
    outcome = saveChosenResults({"one.srt", "", true, false}, "out1", "out2", save);
    EXPECT_EQ(saved, (std::vector<std::string>{"out1>one.srt"}));
    EXPECT_FALSE(outcome.secondSaved);
}

}  // namespace
