/*
 * Gives each unit test a clean start: its own temporary folder, a fresh application state and the
 * English texts. SetUp points TEMP at that folder before the state and paths are prepared, and
 * TearDown undoes this and deletes the folder.
 */
#include "tests/unit/test_support.h"

#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/language_setup.h"
#include "core/language_texts.h"
#include "formats/standard_file.h"

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

std::string englishLanguageFile()
{
    return std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/ENGLISH_language.lan";
}

void SubliraTest::SetUp()
{
    const char* temp = std::getenv("TEMP");
    hadTemp_ = temp != nullptr;
    // Copied, because setenv below may make the pointer from getenv invalid.
    if (temp) savedTemp_ = temp;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would turn into nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps two work trees that test at once apart.
    name += "_" + std::to_string(getpid());
    folder_ = (std::filesystem::temp_directory_path() / ("sublira_unit_" + name)).string();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setenv("TEMP", folder_.c_str(), 1);

    resetAppState();
    appState().languageFilePath = englishLanguageFile();
    loadTexts();
    outputPaths();
    standardPaths();
}

void SubliraTest::TearDown()
{
    freeTexts();
    resetAppState();
    if (hadTemp_)
        setenv("TEMP", savedTemp_.c_str(), 1);
    else
        unsetenv("TEMP");
    // With an error code a failed removal does not throw.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string SubliraTest::writeFile(const std::string& name, const std::string& bytes)
{
    const std::string full = path(name);
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

// A missing file gives an empty string, just as an empty file does.
std::string SubliraTest::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
