// Shared fixture of the unit tests: a scripted platform, a fresh AppState,
// the English texts loaded, and a private temp folder that TEMP names.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "tests/doubles/fake_platform.h"

class SubliraTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the temp folder with the given bytes; returns its path.
    std::string writeFile(const std::string& name, const std::string& bytes);
    static std::string readFile(const std::string& path);
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    const std::string& folder() const { return folder_; }

    FakePlatform fake;

private:
    std::string folder_;
    std::string savedTemp_;
    bool hadTemp_ = false;
};

// The repository's English language file.
std::string englishLanguageFile();
