#include "Network/SignIn/LoopbackListener.h"

#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <string.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vaar::net::loginticket {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 200;

int WaitReadable(int descriptor, int timeoutMs)
{
    if (descriptor < 0 || descriptor >= FD_SETSIZE)
        return -1;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(descriptor, &readable);
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    const int ready = select(descriptor + 1, &readable, nullptr, nullptr, &timeout);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    return ready > 0 ? 1 : 0;
}

bool HasBlankLine(const std::string& text)
{
    return text.size() > 3 && text.find("\r\n\r\n") != std::string::npos;
}

const char* ReasonPhrase(int status)
{
    if (status == 200)
        return "OK";
    if (status == 400)
        return "Bad Request";
    return "Not Found";
}

}  // namespace

LoopbackListener::~LoopbackListener()
{
    Close();
}

bool LoopbackListener::Open()
{
    Close();
    m_listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenSocket < 0) {
        Close();
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(m_listenSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_listenSocket, 4) != 0 ||
        getsockname(m_listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Close();
        return false;
    }
    m_boundPort = ntohs(address.sin_port);
    if (m_boundPort == 0) {
        Close();
        return false;
    }
    return true;
}

WaitResult LoopbackListener::WaitForRequest(std::string& request, int timeLimitMs, const std::atomic<bool>& cancel)
{
    request.clear();
    if (m_listenSocket < 0)
        return WaitResult::Failed;
    CloseClient();
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);

    for (;;) {
        if (Clock::now() >= deadline)
            return WaitResult::TimedOut;
        if (cancel.load())
            return WaitResult::Cancelled;
        const int ready = WaitReadable(m_listenSocket, kSliceMs);
        if (ready < 0)
            return WaitResult::Failed;
        if (ready == 0)
            continue;
        m_clientSocket = accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_clientSocket < 0)
            continue;

        const auto connectionDeadline = Clock::now() + std::chrono::milliseconds(kRequestReadMs);
        char buffer[1024];
        for (;;) {
            if (HasBlankLine(request) || request.size() > kMaxRequestBytes)
                break;
            if (Clock::now() >= connectionDeadline || cancel.load())
                break;
            const int readable = WaitReadable(m_clientSocket, kSliceMs);
            if (readable < 0)
                break;
            if (readable == 0)
                continue;
            const ssize_t got = recv(m_clientSocket, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        explicit_bzero(buffer, sizeof(buffer));

        if (cancel.load()) {
            CloseClient();
            return WaitResult::Cancelled;
        }
        if (!request.empty())
            return WaitResult::Received;
        CloseClient();
        if (Clock::now() >= deadline)
            return WaitResult::TimedOut;
    }
}

void LoopbackListener::Respond(int status, std::string_view body)
{
    if (m_clientSocket < 0)
        return;
    std::string answer = "HTTP/1.1 ";
    answer.append(std::to_string(status)).append(" ").append(ReasonPhrase(status));
    answer.append(
        "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nReferrer-Policy: "
        "no-referrer\r\nConnection: close\r\nContent-Length: ");
    answer.append(std::to_string(body.size())).append("\r\n\r\n").append(body);
    std::size_t sent = 0;
    while (sent < answer.size()) {
        const ssize_t n = send(m_clientSocket, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    CloseClient();
}

void LoopbackListener::CloseClient()
{
    if (m_clientSocket >= 0) {
        ::close(m_clientSocket);
        m_clientSocket = -1;
    }
}

void LoopbackListener::Close()
{
    CloseClient();
    if (m_listenSocket >= 0) {
        ::close(m_listenSocket);
        m_listenSocket = -1;
    }
    m_boundPort = 0;
}

}  // namespace vaar::net::loginticket
