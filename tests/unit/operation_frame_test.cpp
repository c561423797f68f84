/*
 * Checks the progress window and the dropped-record count by what the fake platform recorded. The
 * tests drive the functions, then read the fake's progress events and messages in the order they
 * arrived. Those lists keep growing through a test, so expected values include what earlier steps
 * sent.
 */
#include "core/operation_frame.h"

#include "core/language_texts.h"
#include "tests/unit/test_support.h"

using OperationFrameTest = SubliraTest;

namespace {
std::vector<int> positions(const FakePlatform& fake)
{
    std::vector<int> sent;
    for (const auto& event : fake.progress)
        if (event.what == "position") sent.push_back(event.value);
    return sent;
}
}  // namespace

TEST_F(OperationFrameTest, StartFinishAndOnlyBarMovingStepsAreSent)
{
    startProgressWindow();
    EXPECT_EQ(fake.lastCaption(), text(37));
    // Integer division repeats each value a hundred times, yet a position is sent just once per
    // value.
    for (unsigned step = 0; step < 1000; ++step) reportProgress(step / 100);
    EXPECT_EQ(positions(fake), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    finishProgress("done");
    EXPECT_EQ(fake.lastStatus(), "done");
    EXPECT_EQ(fake.lastCaption(), text(24));
    EXPECT_EQ(fake.progress.back().what, "caption");

    // A new window starts from an empty bar again.
    startProgressWindow();
    reportProgress(9);
    EXPECT_EQ(positions(fake).back(), 9);
    // Ten positions from the first window plus this one.
    EXPECT_EQ(positions(fake).size(), 11u);
}

TEST_F(OperationFrameTest, PulseSweepsOneStepPerSixteenCalls)
{
    startProgressWindow();
    for (int call = 0; call < 16 * 12; ++call) progressPulse(nullptr, 0);
    // 192 calls make twelve steps; after 100 the bar turns back, so the last two are 90 and 80.
    EXPECT_EQ(positions(fake), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90, 80}));
    progressPulse(nullptr, 1);
    EXPECT_EQ(positions(fake).back(), 100);
}

TEST_F(OperationFrameTest, DroppedRecordsAskOnceAndCountInTheStatus)
{
    DroppedRecords dropped;
    EXPECT_EQ(dropped.statusText(), text(25));
    EXPECT_TRUE(dropped.drop());
    EXPECT_TRUE(dropped.drop());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text(70));
    EXPECT_EQ(fake.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(dropped.statusText(), std::string(text(50)) + " 2 \r\n\r\n" + text(25));

    DroppedRecords cancelled;
    fake.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(cancelled.drop());
}
