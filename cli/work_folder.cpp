/*
 * Creates a randomly named folder for the run, points TEMP at it and removes it at the end. The
 * folder's name is kept in one process-wide string, shared by the destructor and the exit handler;
 * whichever comes first removes the folder and clears the string, so the other does nothing.
 */
#include "cli/work_folder.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "cli/signal_cleanup.h"

namespace {

// The folder to remove at process exit; empty once removed.
std::string& folderToRemove()
{
    static std::string folder;
    return folder;
}

void removeWorkFolder()
{
    std::string& folder = folderToRemove();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // An empty name withdraws the folder from the signal cleanup once it has been removed here.
    removeFolderOnSignal(std::string());
    folder.clear();
}

bool setTemp(const std::string& folder)
{
#ifdef _WIN32
    return _putenv_s("TEMP", folder.c_str()) == 0;
#else
    return setenv("TEMP", folder.c_str(), 1) == 0;
#endif
}

}  // namespace

WorkFolder::~WorkFolder()
{
    removeWorkFolder();
}

bool WorkFolder::create(std::string& error)
{
    std::error_code failure;
    const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        error = "no system temp folder: " + failure.message();
        return false;
    }
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("sublira-cli-" + std::to_string(generator() % 100000000u));
        if (!std::filesystem::create_directory(candidate, failure)) {
            // create_directory returns false without an error when the folder already exists; only
            // a real error ends the attempts early.
            if (failure) break;
            continue;  // taken by another run
        }
        path_ = candidate.string();
        if (folderToRemove().empty()) {
            folderToRemove() = path_;
            removeFolderOnSignal(path_);
            // The string behind folderToRemove was constructed before this registration, so at
            // exit the handler runs before that string is destroyed. The static makes the
            // registration happen once.
            static const bool registered = std::atexit(removeWorkFolder) == 0;
            (void)registered;
        }
        if (!setTemp(path_)) {
            error = "cannot set TEMP";
            return false;
        }
        return true;
    }
    error = "cannot create a work folder under " + base.string() + (failure ? ": " + failure.message() : std::string());
    return false;
}
