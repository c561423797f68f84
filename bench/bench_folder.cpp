/*
 * Empties and recreates the folder, then points the process-wide state at it: TEMP, the language
 * file and the work file names.
 */
#include "bench/bench_folder.h"

#include <cstdlib>
#include <filesystem>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "formats/standard_file.h"

namespace fs = std::filesystem;

BenchFolder::BenchFolder(const std::string& name) : path_((fs::temp_directory_path() / name).string())
{
    fs::remove_all(path_);
    fs::create_directories(path_);
    use();
}

BenchFolder::~BenchFolder()
{
    // A failed deletion is dropped here, because an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void BenchFolder::use() const
{
#ifdef _WIN32
    _putenv_s("TEMP", path_.c_str());
#else
    setenv("TEMP", path_.c_str(), 1);
#endif
    appState().languageFilePath = std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/ENGLISH_language.lan";
    loadTexts();
    outputPaths();
    standardPaths();
}
