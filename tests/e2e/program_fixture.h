// The fixture of the cases that run Sublira: a freshly installed product key
// (start-up extras off), a private TEMP folder, and helpers to start the
// program and close it again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier case's program may still be on its way out.
        ASSERT_TRUE(e2e::waitUntil([] { return FindWindowA("MdiSL_Frame", nullptr) == nullptr; }))
            << "a frame of an earlier case is still open";
        e2e::writeInstallerValues();
        e2e::switchOffStartupExtras();
        temp_ = e2e::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Starts a program (Sublira unless named) with TEMP in the private folder
    // and any further variables of `environment`.
    std::unique_ptr<e2e::Process> start(const std::string& program = e2e::programPath(),
                                        std::map<std::string, std::string> environment = {})
    {
        environment["TEMP"] = temp_;
        environment["TMP"] = temp_;
        return std::make_unique<e2e::Process>(program, environment);
    }

    // Closes the frame the way the window's close box does and expects the
    // program to end with code 0 without asking anything.
    void closeAndExpectCleanExit(e2e::Process& process, HWND frame)
    {
        PostMessageA(frame, WM_CLOSE, 0, 0);
        expectExitCode(process, 0);
    }

    static void expectExitCode(e2e::Process& process, DWORD expected)
    {
        DWORD code = 12345;
        ASSERT_TRUE(process.waitForExit(code)) << "the program did not end";
        EXPECT_EQ(code, expected);
    }

    const std::string& temp() const { return temp_; }

private:
    std::string temp_;
};
