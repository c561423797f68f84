#include "upgrade/web_exchange_win32.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <utility>

namespace {

constexpr const char* kAgent = "Sublira-upgrade/2.9";

class SocketLibrary {
public:
    SocketLibrary() { ready_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
    ~SocketLibrary()
    {
        // WSACleanup has to pair with a successful WSAStartup, so a failed start is not undone.
        if (ready_) WSACleanup();
    }
    SocketLibrary(const SocketLibrary&) = delete;
    SocketLibrary& operator=(const SocketLibrary&) = delete;
    bool ready() const { return ready_; }

private:
    WSADATA data_{};
    bool ready_ = false;
};

class Connection {
public:
    Connection() = default;
    ~Connection()
    {
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open(const addrinfo* where)
    {
        // Tries the addresses in list order until one accepts. A socket that failed to connect is
        // closed and reset here, so the destructor cannot close the same handle again.
        for (; where; where = where->ai_next) {
            socket_ = ::socket(where->ai_family, where->ai_socktype, where->ai_protocol);
            if (socket_ == INVALID_SOCKET) continue;
            if (::connect(socket_, where->ai_addr, static_cast<int>(where->ai_addrlen)) == 0) return true;
            closesocket(socket_);
            socket_ = INVALID_SOCKET;
        }
        return false;
    }
    SOCKET get() const { return socket_; }

private:
    SOCKET socket_ = INVALID_SOCKET;
};

class Resolved {
public:
    Resolved(const WebAddress& address)
    {
        addrinfo hints{};
        // Only IPv4 addresses are asked for, so a host that has none counts as not found.
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        const std::string port = std::to_string(address.port);
        if (getaddrinfo(address.host.c_str(), port.c_str(), &hints, &list_) != 0) list_ = nullptr;
    }
    ~Resolved()
    {
        if (list_) freeaddrinfo(list_);
    }
    Resolved(const Resolved&) = delete;
    Resolved& operator=(const Resolved&) = delete;
    const addrinfo* list() const { return list_; }

private:
    addrinfo* list_ = nullptr;
};

RawReply notConnected(int textId, std::vector<std::string> values = {})
{
    RawReply reply;
    reply.failure = {textId, std::move(values)};
    return reply;
}

bool sendAll(SOCKET socket, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take fewer bytes than offered; the next round continues after those already
        // taken.
        const int now = ::send(socket, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (now <= 0) return false;
        sent += static_cast<std::size_t>(now);
    }
    return true;
}

}  // namespace

RawReply exchangeOverSockets(const WebAddress& address)
{
    SocketLibrary library;
    if (!library.ready()) return notConnected(kTextCannotConnect);
    Resolved resolved(address);
    if (!resolved.list()) return notConnected(kTextUpgradeHostUnknown, {address.host});
    Connection connection;
    if (!connection.open(resolved.list())) return notConnected(kTextCannotConnect);
    if (!sendAll(connection.get(), requestFor(address, kAgent))) return notConnected(kTextUpgradeConnectionBroke);

    RawReply reply;
    reply.connected = true;
    char block[4096];
    for (;;) {
        const int got = ::recv(connection.get(), block, sizeof block, 0);
        if (got == 0) break;
        if (got < 0) return notConnected(kTextUpgradeConnectionBroke);
        const std::size_t room = kReplyLimit - reply.bytes.size();
        if (static_cast<std::size_t>(got) > room) {
            reply.bytes.append(block, room);
            reply.cutOff = true;
            break;
        }
        reply.bytes.append(block, static_cast<std::size_t>(got));
    }
    return reply;
}
