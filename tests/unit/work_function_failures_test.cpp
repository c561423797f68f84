// Every work function refuses the same way when its input cannot be read or
// its result cannot be created: text 0046 with caption 0044, no result file,
// outputModified 0.
#include <functional>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "operations/work/fix_line_ends.h"
#include "operations/work/lengthen_short_lines.h"
#include "operations/work/move_times.h"
#include "operations/work/sort_by_start.h"
#include "operations/work/stamp_line.h"
#include "operations/work/standard_file_functions.h"
#include "operations/work/synchronize_times.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

using Work = std::function<void(const std::string& input, const std::string& result)>;

struct WorkFunction {
    const char* name;
    // Reduces each function to an input path and a result path; the lambdas fix the other
    // arguments, so one check can serve them all.
    Work run;
};

std::vector<WorkFunction> workFunctions()
{
    return {
        {"moveTimes", [](const std::string& in, const std::string& out) { moveTimes(in, out, 10); }},
        {"synchronizeTimes",
         [](const std::string& in, const std::string& out) { synchronizeTimes(in, out, 10, 20, 900, 800); }},
        {"sortByStart", [](const std::string& in, const std::string& out) { sortByStart(in, out); }},
        {"lengthenShortLines",
         [](const std::string& in, const std::string& out) { lengthenShortLines(in, out, 1, 0.5f, 8, 1, 3, 90); }},
        {"addStampAtEnd", [](const std::string& in, const std::string& out) { addStampAtEnd(in, out, "s", 1); }},
        {"addStampAtStart", [](const std::string& in, const std::string& out) { addStampAtStart(in, out, "s", 1); }},
        {"appendStandardFile", [](const std::string& in, const std::string& out) { appendStandardFile(in, in, out); }},
        {"fixLineEnds",
         [](const std::string& in, const std::string& out) {
             // fixLineEnds takes only the input; its result path comes from the shared state and
             // must be set before the call.
             appState().outputPath = out;
             fixLineEnds(in);
         }},
    };
}

class WorkFunctionFailureTest : public SubliraTest {
protected:
    void expectRefused(const WorkFunction& work, const std::string& input, const std::string& result)
    {
        SCOPED_TRACE(work.name);
        fake.messages.clear();
        // Starts at 1, so that the 0 expected below proves the function cleared it.
        appState().outputModified = 1;
        work.run(input, result);
        EXPECT_EQ(appState().outputModified, 0);
        EXPECT_FALSE(fileExists(result));
        // Stops here if nothing was shown, because back() on an empty list is undefined.
        ASSERT_FALSE(fake.messages.empty());
        const RecordedMessage& last = fake.messages.back();
        EXPECT_EQ(last.text, text(46));
        EXPECT_EQ(last.caption, text(44));
        EXPECT_EQ(last.icon, Icon::Error);
        EXPECT_EQ(last.owner, nullptr);
    }
};

TEST_F(WorkFunctionFailureTest, MissingInput)
{
    for (const WorkFunction& work : workFunctions()) {
        // Written anew for each function, because a refusal must also remove an old result, so the
        // one before has already deleted it.
        writeFile("out.std", "old result");
        expectRefused(work, path("missing.std"), path("out.std"));
    }
}

TEST_F(WorkFunctionFailureTest, ResultThatCannotBeCreated)
{
    // The input is valid and readable, so the refusal can come only from the result, whose folder
    // does not exist. Its records are out of order, which gives sortByStart real work.
    const std::string input = writeFile("in.std", standardBytes({{30, 40, "b"}, {10, 20, "a"}}));
    for (const WorkFunction& work : workFunctions()) expectRefused(work, input, path("no/such/folder/out.std"));
}

}  // namespace
