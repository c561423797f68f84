// The alignment on small synthetic films: a "true" timing, a file moved from
// it by a known ratio, offsets and splits, and a reference made from the
// truth (a subtitle file with its own jitter, or onsets as the voice detector
// gives them). The alignment must bring the file back to the truth.
#include "operations/work/auto_sync/alignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "operations/work/auto_sync/alignment_confidence.h"
#include "operations/work/auto_sync/ratio_search.h"

namespace {

// A small deterministic generator, the same on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double uniform()  // [0, 1)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    double jitter(double spread) { return (uniform() + uniform() + uniform() - 1.5) * 2 * spread; }

private:
    std::uint32_t state_;
};

// `count` lines of dialogue: 0.8-3 s long, 0.2-4 s apart, from 5 s on.
std::vector<TimedSpan> dialogue(std::uint32_t seed, int count)
{
    Noise noise(seed);
    std::vector<TimedSpan> lines;
    double at = 5000;
    for (int i = 0; i < count; ++i) {
        const double length = noise.between(800, 3000);
        lines.push_back({at, at + length});
        at += length + noise.between(200, 4000);
    }
    return lines;
}

// The reference another language's subtitle file would give: each start and
// end jittered, one line in ten missing.
ReferenceSignal referenceOf(const std::vector<TimedSpan>& truth, std::uint32_t seed)
{
    Noise noise(seed);
    std::vector<TimedSpan> reference;
    for (const TimedSpan& line : truth) {
        if (noise.uniform() < 0.1) continue;
        reference.push_back({line.start + noise.jitter(80), line.end + noise.jitter(200)});
    }
    return subtitleSignal(reference);
}

// Where line `line` of the truth starting at `time` stands in the file; NaN
// for a line the file does not have (spoken in a cut scene).
using Distortion = std::function<double(double time, std::size_t line)>;

// The file's lines, and the truth of the lines it has.
struct Distorted {
    std::vector<TimedSpan> wrong;
    std::vector<TimedSpan> truth;
    std::vector<std::size_t> kept;  // the truth's number of each line of the file

    // The file's number of the first line it has from truth line `line` on.
    std::size_t fileLineOf(std::size_t line) const
    {
        return static_cast<std::size_t>(std::lower_bound(kept.begin(), kept.end(), line) - kept.begin());
    }
};

Distorted distorted(const std::vector<TimedSpan>& truth, const Distortion& move)
{
    Distorted film;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const double start = move(truth[i].start, i);
        if (std::isnan(start)) continue;
        film.wrong.push_back({start, start + (truth[i].end - truth[i].start)});
        film.truth.push_back(truth[i]);
        film.kept.push_back(i);
    }
    return film;
}

// The share of lines the alignment puts within `tolerance` ms of the truth.
double shareWithin(const Alignment& alignment, const std::vector<TimedSpan>& wrong, const std::vector<TimedSpan>& truth,
                   double tolerance)
{
    int good = 0;
    for (std::size_t i = 0; i < wrong.size(); ++i)
        good += std::fabs(alignedTime(alignment, wrong[i].start) - truth[i].start) <= tolerance;
    return static_cast<double>(good) / static_cast<double>(wrong.size());
}

constexpr double kPal = 25.0 / 23.976;

struct RatioCase {
    const char* name;
    double ratio;   // wrong = truth * ratio + offset
    double offset;  // ms
};

class AlignmentRatios : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AlignmentRatios, BringTheFileBackOnOneBlock)
{
    const RatioCase& c = GetParam();
    const std::vector<TimedSpan> truth = dialogue(7, 600);
    const std::vector<TimedSpan> wrong =
        distorted(truth, [&](double t, std::size_t) { return t * c.ratio + c.offset; }).wrong;
    const Alignment alignment = findAlignment(wrong, referenceOf(truth, 11), AlignSettings{});
    ASSERT_TRUE(alignment.matches) << "confidence " << alignment.confidence;
    EXPECT_EQ(alignment.blocks.size(), 1u);
    EXPECT_NEAR(alignment.ratio * c.ratio, 1.0, 2e-5);
    EXPECT_GE(shareWithin(alignment, wrong, truth, 50), 0.99);
}

INSTANTIATE_TEST_SUITE_P(Table, AlignmentRatios,
                         ::testing::Values(RatioCase{"InSync", 1.0, 0}, RatioCase{"Later", 1.0, 7300},
                                           RatioCase{"Earlier", 1.0, -12600}, RatioCase{"PalFromFilm", kPal, 0},
                                           RatioCase{"FilmFromPalLater", 1 / kPal, 2000},
                                           RatioCase{"TwentyFourFromNtscFilm", 24.0 / 23.976, -900},
                                           RatioCase{"PalFromTwentyFour", 25.0 / 24, 4000},
                                           RatioCase{"NoUsualRatio", 1.02, 3000},
                                           RatioCase{"NoUsualRatioSlower", 0.985, -1500}),
                         [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST(AlignmentRatios, TheUsualSetHoldsTheCommonRatesAndTheirInverses)
{
    const std::vector<double> ratios = usualRatios();
    ASSERT_EQ(ratios.size(), 7u);
    EXPECT_EQ(ratios.front(), 1.0);
    const auto holds = [&](double wanted) {
        return std::any_of(ratios.begin(), ratios.end(), [&](double r) { return std::fabs(r / wanted - 1) < 1e-12; });
    };
    for (double r : {kPal, 24.0 / 23.976, 25.0 / 24}) {
        EXPECT_TRUE(holds(r)) << r;
        EXPECT_TRUE(holds(1 / r)) << "the inverse of " << r;
    }
}

struct SplitCase {
    const char* name;
    Distortion move;
    std::vector<std::size_t> firstLines;  // of the blocks, in lines of the truth
    bool splits = true;
};

class AlignmentSplits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(AlignmentSplits, FindWhereTheOffsetChanges)
{
    const SplitCase& c = GetParam();
    const std::vector<TimedSpan> truth = dialogue(23, 700);
    const Distorted film = distorted(truth, c.move);
    AlignSettings settings;
    settings.splits = c.splits;
    const Alignment alignment = findAlignment(film.wrong, referenceOf(truth, 29), settings);
    ASSERT_TRUE(alignment.matches);
    ASSERT_EQ(alignment.blocks.size(), c.firstLines.size());
    for (std::size_t k = 0; k < c.firstLines.size(); ++k)
        EXPECT_NEAR(static_cast<double>(alignment.blocks[k].firstLine),
                    static_cast<double>(film.fileLineOf(c.firstLines[k])), 2)
            << "block " << k;
    if (c.splits) {
        EXPECT_GE(shareWithin(alignment, film.wrong, film.truth, 50), 0.98);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlignmentSplits,
    ::testing::Values(
        SplitCase{"AnAdvertisementBreak", [](double t, std::size_t i) { return t + (i >= 280 ? 15000 : 0); }, {0, 280}},
        SplitCase{"ABreakAndACutScene",
                  [](double t, std::size_t i) {
                      // 8 s cut before line 490: the lines spoken in them are
                      // not in the file.
                      static const double cutEnd = dialogue(23, 700)[490].start;
                      if (i < 490 && t >= cutEnd - 8000) return std::nan("");
                      return t + (i >= 210 ? 20000 : 0) - (i >= 490 ? 8000 : 0);
                  },
                  {0, 210, 490}},
        SplitCase{"ASplitWithARatioAndAnOffset",
                  [](double t, std::size_t i) { return (t + (i >= 350 ? 12000 : 0)) * kPal - 5000; },
                  {0, 350}},
        SplitCase{"AShortInsertOfFortyLines",
                  [](double t, std::size_t i) { return t + (i >= 300 && i < 340 ? 9000 : 0); },
                  {0, 300, 340}},
        SplitCase{"NoSplitsWhenAskedForNone",
                  [](double t, std::size_t i) { return t + (i >= 280 ? 15000 : 0); },
                  {0},
                  false}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(AlignmentRefusal, AReferenceOfAnotherFilmDoesNotMatch)
{
    for (std::uint32_t film : {41u, 43u, 47u}) {
        const std::vector<TimedSpan> file = dialogue(film, 500);
        const std::vector<TimedSpan> otherFilm = dialogue(film * 7 + 1, 500);
        const Alignment alignment = findAlignment(file, referenceOf(otherFilm, 5), AlignSettings{});
        EXPECT_FALSE(alignment.matches) << "film " << film << ": confidence " << alignment.confidence;
    }
}

TEST(AlignmentRefusal, AMatchMustStandOutAndConfirmEnoughLines)
{
    struct Case {
        double distinctness, confidence;
        bool matches;
    };
    const Case cases[] = {
        {25, 0.80, true},    // the usual film
        {5.5, 0.50, true},   // a short file, barely distinct but sure
        {13, 0.20, true},    // one offset for a file with splits: only its largest block confirms
        {6.5, 0.30, false},  // another film at its best
        {4.5, 0.60, false},  // sure of too little
        {30, 0.10, false},   // distinct, but hardly a line confirms it
    };
    for (const Case& c : cases)
        EXPECT_EQ(referenceMatches(c.distinctness, c.confidence), c.matches) << c.distinctness << ", " << c.confidence;
}

TEST(AlignmentRefusal, TooLittleToAlignMatchesNothing)
{
    EXPECT_FALSE(findAlignment({{1000, 2000}}, referenceOf(dialogue(3, 50), 1), AlignSettings{}).matches);
    EXPECT_FALSE(findAlignment(dialogue(3, 50), ReferenceSignal{}, AlignSettings{}).matches);
}

TEST(AlignedTime, EachTimeTakesTheBlockItFallsIn)
{
    Alignment alignment;
    alignment.ratio = 2;
    alignment.blocks = {{0, 0, 100, 3}, {3, 5000, -1000, 2}};
    EXPECT_EQ(alignedTime(alignment, 1000), 2100);
    EXPECT_EQ(alignedTime(alignment, 4999), 10098);
    EXPECT_EQ(alignedTime(alignment, 5000), 9000);
    EXPECT_EQ(alignedTime(alignment, -10), 80) << "before the first block: the first block's offset";
}

}  // namespace
