// A benchmark case, not a timed test: how long after the file dialog's OK
// the largest file Sublira reads (20,000 lines) stands listed in its source
// window. The figure is printed and recorded as the case's property
// "listed_after_ms"; the case checks only that every line is listed.
#include <chrono>
#include <cstdio>

#include "tests/e2e/document_fixture.h"

using namespace e2e;
using namespace documents;

using OpenSpeedBenchmark = DocumentTest;

namespace {

constexpr int kLargestFileLines = 20000;

int listedLines(HWND documentWindow)
{
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutA(GetDlgItem(documentWindow, 1), LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 1000, &count))
        return -1;
    return static_cast<int>(count);
}

}  // namespace

TEST_F(OpenSpeedBenchmark, LargestAcceptedFileIsListedAfterTheFileDialog)
{
    std::string bytes;
    for (int i = 0; i < kLargestFileLines; ++i)
        bytes += "[" + std::to_string(10 + i * 16) + "][" + std::to_string(22 + i * 16) + "]Subtitle number " +
                 std::to_string(i + 1) + " of the film|and its second line\r\n";
    launch();
    const std::string path = fileIn("largest_folder", "largest.txt", bytes);
    postCommand(frame(), IDM_OPEN);
    HWND dialog = waitForFileDialog(processId());
    ASSERT_NE(dialog, nullptr);
    const auto okPressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(chooseFile(dialog, path));
    HWND source = waitForDocument(kSourceClass);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listedLines(source) == kLargestFileLines; }, 20000));
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - okPressed).count();
    std::printf("open benchmark: %d lines listed %lld ms after the file dialog's OK\n", kLargestFileLines, elapsed);
    RecordProperty("listed_after_ms", static_cast<int>(elapsed));
}
