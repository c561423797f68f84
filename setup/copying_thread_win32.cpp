/*
 * Runs the installation on a worker thread so that the page's window can go on handling messages.
 * startCopying hands a heap-allocated CopyingJob to the thread, which frees it. A run ends with
 * exactly one of three messages: file failed, registry failed or done.
 */
#include "setup/copying_thread_win32.h"

#include <string>

#include "setup/install_registry_win32.h"
#include "setup/payload_writer_win32.h"

namespace {

struct CopyingJob {
    HWND page;
    const InstallChoice* choice;
};

class PageReporter : public PayloadReporter {
public:
    explicit PageReporter(HWND page) : page_(page) {}
    void rowWritten(int progress, const std::string& path) override
    {
        // SendMessageA returns only after the page has handled the message, so the pointer into
        // `path` stays valid for as long as the page needs it.
        SendMessageA(page_, kCopyProgress, 0, progress);
        SendMessageA(page_, kCopyStatus, 0, reinterpret_cast<LPARAM>(path.c_str()));
    }

private:
    HWND page_;
};

DWORD WINAPI copy(void* parameter)
{
    // The job is copied to the stack before it is freed; the later steps use the copy. The choice
    // behind its pointer is still the caller's.
    const CopyingJob job = *static_cast<CopyingJob*>(parameter);
    delete static_cast<CopyingJob*>(parameter);
    PageReporter reporter(job.page);
    const std::string failed = writePayload(job.choice->folder, reporter);
    // writePayload returns the path that failed, or an empty string on success. The registry is
    // written only after success, so it does not record a half-copied program.
    if (!failed.empty()) {
        SendMessageA(job.page, kCopyFileFailed, 0, reinterpret_cast<LPARAM>(failed.c_str()));
        return 1;
    }
    if (!writeInstallRegistry(*job.choice)) {
        SendMessageA(job.page, kCopyRegistryFailed, 0, 0);
        return 1;
    }
    SendMessageA(job.page, kCopyProgress, 0, 100);
    SendMessageA(job.page, kCopyRegistryStatus, 0, 0);
    // Leaves the registry status readable for 0.8 seconds before kCopyDone closes the page.
    Sleep(800);
    SendMessageA(job.page, kCopyDone, 0, 0);
    return 0;
}

}  // namespace

HANDLE startCopying(HWND page, const InstallChoice& choice)
{
    auto* job = new CopyingJob{page, &choice};
    HANDLE thread = CreateThread(nullptr, 0, copy, job, 0, nullptr);
    // No thread took the job over, so it is freed here.
    if (!thread) delete job;
    return thread;
}
