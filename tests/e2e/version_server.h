// A web server on 127.0.0.1 for the upgrade checker's cases: it serves one
// behaviour to every connection (a version file, silence, a slow or huge or
// garbage reply, a redirect) and counts the requests.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace e2e {

class VersionServer {
public:
    enum class Behaviour { Version, Silent, Slow, Huge, Garbage, RedirectElsewhere, NotFound, NoVersion };

    // `version` is the body of the Version behaviour.
    explicit VersionServer(Behaviour behaviour, const std::string& version = "");
    ~VersionServer();
    VersionServer(const VersionServer&) = delete;
    VersionServer& operator=(const VersionServer&) = delete;

    // "http://127.0.0.1:PORT/version.txt"
    std::string address() const;
    int requests() const { return requests_; }

private:
    void serve();
    void answer(SOCKET client);
    bool sendAll(SOCKET socket, const std::string& bytes);

    Behaviour behaviour_;
    std::string version_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace e2e
