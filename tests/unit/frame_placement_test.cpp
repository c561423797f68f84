/*
 * Checks how a stored window rectangle becomes the frame's position, size and maximised flag, and
 * that the rectangle survives a round trip through the configuration. placeFrame works only from
 * its arguments, so its cases run on a plain parameter fixture, while the storing test needs
 * SubliraTest.
 */
#include "shell/frame/frame_placement.h"

#include "core/config_store.h"
#include "tests/unit/test_support.h"

namespace {

// stored holds edges, expected holds a size: 974 - 50 = 924 wide. Empty or inverted rectangles get
// 180 by 180. In the maximised rows x is left plus 50 and the width is right less 100, so -4 and
// 1028 give 46 and 928.
struct PlacementCase {
    const char* name;
    ScreenRectangle stored;
    FramePlacement expected;
};

// Full-screen client area of these cases: 1024 x 745.
const PlacementCase kCases[] = {
    {"ordinary", {50, 60, 974, 695}, {50, 60, 924, 635, false}},
    {"all_zero_gives_the_minimum", {0, 0, 0, 0}, {0, 0, 180, 180, false}},
    {"inverted_gives_the_minimum", {300, 300, 100, 100}, {300, 300, 180, 180, false}},
    {"just_narrower_than_the_screen", {0, 0, 1023, 700}, {0, 0, 1023, 700, false}},
    {"as_wide_as_the_screen", {0, 0, 1024, 745}, {50, 50, 924, 645, true}},
    {"left_maximised", {-4, -4, 1028, 749}, {46, 46, 928, 649, true}},
};

class FramePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacementTest, PlacesTheFrame)
{
    const PlacementCase& c = GetParam();
    FramePlacement placed = placeFrame(c.stored, 1024, 745);
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y);
    EXPECT_EQ(placed.width, c.expected.width);
    EXPECT_EQ(placed.height, c.expected.height);
    EXPECT_EQ(placed.maximised, c.expected.maximised);
}

// GoogleTest accepts only letters, digits and underscores in these names, so a case name must have
// no spaces and must not repeat.
INSTANTIATE_TEST_SUITE_P(StoredRectangles, FramePlacementTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FrameRectangleStoreTest = SubliraTest;

TEST_F(FrameRectangleStoreTest, StoresDecimalTextAndReadsItBack)
{
    // A negative edge is valid, as the left_maximised case shows, so the minus sign has to survive
    // as text.
    storeFrameRectangle({-8, 12, 1032, 776});
    EXPECT_EQ(configGet("WINDOW_LEFT"), "-8");
    EXPECT_EQ(configGet("WINDOW_BOTTOM"), "776");
    ScreenRectangle back = storedFrameRectangle();
    EXPECT_EQ(back.left, -8);
    EXPECT_EQ(back.top, 12);
    EXPECT_EQ(back.right, 1032);
    EXPECT_EQ(back.bottom, 776);
}

}  // namespace
