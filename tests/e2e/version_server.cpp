/*
 * Plays one fixed HTTP behaviour to every client on a loopback port, from a single thread. The
 * constructor opens the listener, learns its port and starts the thread last; serve then takes one
 * connection at a time and hands it to answer, which reads the request, counts it and plays the
 * behaviour. The long waits are cut into short steps that look at stopping_, so the destructor's
 * join comes back soon.
 */
#include "tests/e2e/version_server.h"

#include <vector>

namespace e2e {

namespace {

// Waits up to `ms` for the socket to be readable.
bool readable(SOCKET socket, int ms)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval wait{ms / 1000, (ms % 1000) * 1000};
    // Winsock ignores the first argument. A timeout (0) and an error (-1) both give false, while a
    // connection the other side has closed counts as readable.
    return select(0, &set, nullptr, nullptr, &wait) == 1;
}

bool writable(SOCKET socket, int ms)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval wait{ms / 1000, (ms % 1000) * 1000};
    return select(0, nullptr, &set, nullptr, &wait) == 1;
}

}  // namespace

// Sends in steps that never block: a checker that stops reading (or has
// gone) ends the sending after a second, and so does the server's end.
bool VersionServer::sendAll(SOCKET socket, const std::string& bytes)
{
    std::size_t sent = 0;
    DWORD stalledSince = GetTickCount();
    while (sent < bytes.size()) {
        if (stopping_ || GetTickCount() - stalledSince > 1000) return false;
        if (!writable(socket, 50)) continue;
        // At most 4096 bytes a step, so 10000 go as 4096, 4096 and 1808, with a look at stopping_
        // before each.
        const int chunk = static_cast<int>(bytes.size() - sent < 4096 ? bytes.size() - sent : 4096);
        const int now = send(socket, bytes.data() + sent, chunk, 0);
        if (now <= 0) return false;
        sent += static_cast<std::size_t>(now);
        // Each success restarts the second, so a long reply may take longer as long as it moves.
        stalledSince = GetTickCount();
    }
    return true;
}

VersionServer::VersionServer(Behaviour behaviour, const std::string& version) : behaviour_(behaviour), version_(version)
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname reads back below.
    local.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    listen(listener_, 8);
    int size = sizeof local;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &size);
    port_ = ntohs(local.sin_port);
    thread_ = std::thread([this] { serve(); });
}

VersionServer::~VersionServer()
{
    stopping_ = true;
    // The thread uses the listener until it ends, so the join must come before the close.
    thread_.join();
    closesocket(listener_);
    WSACleanup();
}

std::string VersionServer::address() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/version.txt";
}

void VersionServer::serve()
{
    while (!stopping_) {
        if (!readable(listener_, 50)) continue;
        SOCKET client = accept(listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET) continue;
        // Without this a send into a full buffer could block and hold up the destructor.
        u_long nonBlocking = 1;
        ioctlsocket(client, FIONBIO, &nonBlocking);
        answer(client);
        closesocket(client);
    }
}

void VersionServer::answer(SOCKET client)
{
    std::string request;
    char block[1024];
    // Searches all that has come so far, since the blank line may be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos && readable(client, 2000)) {
        const int got = recv(client, block, sizeof block, 0);
        if (got <= 0) break;
        request.append(block, static_cast<std::size_t>(got));
    }
    // Counted before the answer goes out, so a client that has its reply is already in the count.
    ++requests_;
    // Names no length: the reply ends when serve closes the connection.
    const std::string ok = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    switch (behaviour_) {
    case Behaviour::Version: sendAll(client, ok + version_); break;
    case Behaviour::Silent:
        // Holds the connection open without a word until the checker leaves.
        while (!stopping_ && !readable(client, 50)) {
        }
        break;
    case Behaviour::Slow:
        for (char c : ok + "3.0\r\n") {
            if (stopping_ || !sendAll(client, std::string(1, c))) break;
            // 14 steps of 50 ms make 0.7 s a byte, so the 50 bytes would take about 35 s.
            for (int i = 0; i < 14 && !stopping_; ++i) Sleep(50);
        }
        break;
    case Behaviour::Huge: {
        sendAll(client, ok);
        const std::string megabyte(1024 * 1024, '3');
        for (int i = 0; i < 10 && !stopping_; ++i)
            if (!sendAll(client, megabyte)) break;
        break;
    }
    case Behaviour::Garbage: {
        std::string noise;
        // A fixed seed gives the same noise on every run.
        unsigned seed = 12345;
        for (int i = 0; i < 3000; ++i) {
            seed = seed * 1103515245u + 12345u;
            noise += static_cast<char>(seed >> 16);
        }
        sendAll(client, noise);
        break;
    }
    case Behaviour::RedirectElsewhere:
        sendAll(client, "HTTP/1.0 302 Found\r\nLocation: http://downloads.elsewhere.example/setup.exe\r\n\r\n");
        break;
    case Behaviour::NotFound:
        sendAll(client, "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html>Not found</html>");
        break;
    case Behaviour::NoVersion: sendAll(client, ok + "<html><body>Welcome</body></html>"); break;
    }
}

}  // namespace e2e
