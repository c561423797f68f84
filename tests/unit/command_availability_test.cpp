#include "shell/frame/command_availability.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "shell/frame/command_rows.h"

namespace {

// The windows open, each result's flag and the commands running.
struct Work {
    int sourceOpen = 0;
    int source2Open = 0;
    int outputOpen = 0;
    int outputModified = 0;
    int output2Open = 0;
    int output2Modified = 0;
    int commandsRunning = 0;
};

struct AvailabilityCase {
    const char* name;
    Work work;
    bool sourceSide;
    bool joinButton;
    bool save;
    bool saveAs;
    bool toolbar;
};

// clang-format off
const AvailabilityCase kCases[] = {
    //                                         source source2 output flag output2 flag running   source join  save   saveAs toolbar
    {"nothing_open",                           {0, 0, 0, 0, 0, 0, 0},                               false, false, false, false, true},
    {"source_open",                            {1, 0, 0, 0, 0, 0, 0},                               true,  true,  false, false, true},
    {"result_waiting",                         {1, 0, 1, 1, 0, 0, 0},                               false, false, true,  true,  true},
    {"two_results_of_a_split",                 {1, 0, 1, 1, 1, 1, 0},                               false, false, false, true,  true},
    {"the_second_result_left_of_two",          {1, 0, 0, 0, 1, 1, 0},                               false, false, true,  true,  true},
    {"the_first_result_left_of_two",           {1, 0, 1, 1, 0, 0, 0},                               false, false, true,  true,  true},
    {"two_sources_wait_for_the_join",          {1, 1, 0, 0, 0, 0, 0},                               false, true,  false, false, true},
    {"a_join_result_beside_both_sources",      {1, 1, 1, 1, 0, 0, 0},                               false, false, true,  true,  true},
    {"a_repaired_file_without_source",         {0, 0, 1, 1, 0, 0, 0},                               false, false, true,  true,  true},
    // A failed command over a shown result clears its flag: the window
    // stays, but nothing waits to be saved.
    {"a_shown_result_whose_flag_was_cleared",  {1, 0, 1, 0, 0, 0, 0},                               false, false, false, false, true},
    // A flag without its window (a split whose second part failed) makes
    // nothing wait.
    {"a_flag_without_its_window",              {1, 0, 0, 0, 0, 1, 0},                               true,  true,  false, false, true},
    {"a_command_running",                      {1, 0, 0, 0, 0, 0, 1},                               true,  true,  false, false, false},
    {"a_file_dialog_inside_a_command",         {1, 0, 1, 1, 0, 0, 2},                               false, false, true,  true,  false},
};
// clang-format on

class CommandAvailabilityTest : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(CommandAvailabilityTest, FollowsTheStateOfTheWork)
{
    const AvailabilityCase& c = GetParam();
    AppState state;
    state.sourceOpen = c.work.sourceOpen;
    state.source2Open = c.work.source2Open;
    state.outputOpen = c.work.outputOpen;
    state.outputModified = c.work.outputModified;
    state.output2Open = c.work.output2Open;
    state.output2Modified = c.work.output2Modified;
    state.commandsRunning = c.work.commandsRunning;
    const CommandAvailability availability = commandAvailability(state);
    EXPECT_EQ(availability.sourceSide, c.sourceSide);
    EXPECT_EQ(availability.joinButton, c.joinButton);
    EXPECT_EQ(availability.save, c.save);
    EXPECT_EQ(availability.saveAs, c.saveAs);
    EXPECT_EQ(availability.toolbar, c.toolbar);
}

INSTANTIATE_TEST_SUITE_P(States, CommandAvailabilityTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandAvailability, EachSideReadsItsOwnAnswerAndOnlyTheJoinButtonDiffersFromItsItem)
{
    CommandAvailability only;
    only.joinButton = true;
    EXPECT_TRUE(commandEnabled(only, Side::Join, Control::ToolbarButton));
    EXPECT_FALSE(commandEnabled(only, Side::Join, Control::MenuItem));
    EXPECT_FALSE(commandEnabled(only, Side::Source, Control::ToolbarButton));

    const CommandAvailability none{};
    const CommandAvailability save{false, false, true, false, true};
    const CommandAvailability saveAs{false, false, false, true, true};
    const CommandAvailability source{true, false, false, false, true};
    for (Control control : {Control::MenuItem, Control::ToolbarButton}) {
        EXPECT_TRUE(commandEnabled(none, Side::None, control));
        EXPECT_FALSE(commandEnabled(none, Side::Source, control));
        EXPECT_TRUE(commandEnabled(save, Side::Save, control));
        EXPECT_FALSE(commandEnabled(save, Side::Output, control));
        EXPECT_TRUE(commandEnabled(saveAs, Side::Output, control));
        EXPECT_FALSE(commandEnabled(saveAs, Side::Save, control));
        EXPECT_TRUE(commandEnabled(source, Side::Source, control));
    }
    EXPECT_TRUE(commandEnabled(source, Side::Join, Control::MenuItem));
}

TEST(CommandRows, GatesLetACommandRunOnlyWithAFormatOrALineBelowTheFirst)
{
    AppState state;
    EXPECT_TRUE(gatePasses(Gate::None, state));
    EXPECT_FALSE(gatePasses(Gate::SourceFormat, state));
    EXPECT_FALSE(gatePasses(Gate::SelectedLine, state)) << "no line selected";
    state.sourceFormat = 5;
    state.selectedLine = 0;
    EXPECT_TRUE(gatePasses(Gate::SourceFormat, state));
    EXPECT_FALSE(gatePasses(Gate::SelectedLine, state)) << "the first line";
    state.selectedLine = 1;
    EXPECT_TRUE(gatePasses(Gate::SelectedLine, state));
}

}  // namespace
