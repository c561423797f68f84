#include "cli/signal_cleanup.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#endif

namespace {

// A name a handler may remove. Its bytes change only while it is not
// ready, so a handler never reads a name half written.
class SignalName {
public:
    void set(const std::string& name)
    {
        ready_.store(false);
        if (name.empty() || name.size() >= sizeof path_) return;
        std::memcpy(path_, name.c_str(), name.size() + 1);
        ready_.store(true);
    }
    void clear() { ready_.store(false); }
    // The name, or null; safe inside a handler.
    const char* get() const { return ready_.load() ? path_ : nullptr; }

private:
    char path_[4096] = {};
    std::atomic<bool> ready_{false};
};

SignalName partialResult;
SignalName workFolder;

#if defined(_WIN32)

// A console's Ctrl+C handler runs on a thread of its own while the others
// go on, so ordinary calls are safe here.
void removeNamed()
{
    if (const char* file = partialResult.get()) std::remove(file);
    if (const char* folder = workFolder.get()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

#else

#ifdef __linux__
// Every file in the open folder `dir`, by the raw directory-entry call (no
// allocation, unlike readdir): records of inode (8 bytes), offset (8),
// record length (2), type (1) and the name.
void removeFilesIn(int dir)
{
    constexpr std::size_t kLengthAt = 16;
    constexpr std::size_t kNameAt = 19;
    alignas(8) char entries[4096];
    // Removing entries while reading the folder may hide some from the
    // same pass: read again from the start until a pass removes nothing.
    for (int pass = 0; pass < 8; ++pass) {
        bool removed = false;
        ::lseek(dir, 0, SEEK_SET);
        long got;
        while ((got = ::syscall(SYS_getdents64, dir, entries, sizeof entries)) > 0) {
            for (long at = 0; at < got;) {
                unsigned short length = 0;
                std::memcpy(&length, entries + at + kLengthAt, sizeof length);
                const char* name = entries + at + kNameAt;
                const bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots && ::unlinkat(dir, name, 0) == 0) removed = true;
                if (length == 0) break;
                at += length;
            }
        }
        if (!removed) break;
    }
}
#endif

// Only async-signal-safe calls: unlink, open, the directory-entry call,
// unlinkat, close, rmdir.
void removeNamed()
{
    if (const char* file = partialResult.get()) ::unlink(file);
    if (const char* folder = workFolder.get()) {
#ifdef __linux__
        const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            removeFilesIn(dir);
            ::close(dir);
        }
#endif
        ::rmdir(folder);
    }
}

#endif

void removeAndRaise(int signalNumber)
{
    const int savedErrno = errno;
    removeNamed();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    errno = savedErrno;
}

}  // namespace

void cleanUpOnSignals()
{
#ifdef _WIN32
    for (const int signalNumber : {SIGINT, SIGTERM}) std::signal(signalNumber, removeAndRaise);
#else
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ}) {
        struct sigaction action {};
        action.sa_handler = removeAndRaise;
        sigemptyset(&action.sa_mask);
        // No second handled signal interrupts the removal.
        for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ}) sigaddset(&action.sa_mask, other);
        sigaction(signalNumber, &action, nullptr);
    }
#endif
}

void removeFolderOnSignal(const std::string& folder)
{
    workFolder.set(folder);
}

void removeFileOnSignal(const std::string& path)
{
    partialResult.set(path);
}

void forgetFileOnSignal()
{
    partialResult.clear();
}
