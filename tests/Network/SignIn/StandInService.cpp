#include "StandInService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace vaar::test {
namespace {

bool ReadUntilHead(int client, std::string& data)
{
    char buffer[4096];
    while (data.find("\r\n\r\n") == std::string::npos) {
        pollfd wanted{client, POLLIN, 0};
        if (poll(&wanted, 1, 5000) <= 0)
            return false;
        const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

StandInService::StandInService()
{
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_listen, 16) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

StandInService::~StandInService()
{
    m_stop = true;
    m_thread.join();
    close(m_listen);
}

std::string StandInService::Base() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void StandInService::Answer(const std::string& path, StandInAnswer answer)
{
    AnswerWith(path, [answer](const StandInRequest&) { return answer; });
}

void StandInService::AnswerWith(const std::string& path, std::function<StandInAnswer(const StandInRequest&)> answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(answer);
}

std::vector<StandInRequest> StandInService::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t StandInService::CountFor(const std::string& path) const
{
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void StandInService::Run()
{
    while (!m_stop) {
        pollfd wanted{m_listen, POLLIN, 0};
        if (poll(&wanted, 1, 20) <= 0)
            continue;
        const int client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        Serve(client);
        close(client);
    }
}

void StandInService::Serve(int client)
{
    std::string data;
    if (!ReadUntilHead(client, data))
        return;
    const std::size_t headEnd = data.find("\r\n\r\n");
    StandInRequest request;
    std::string head = data.substr(0, headEnd);
    std::string rest = data.substr(headEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t secondBlank = requestLine.find(' ', firstBlank + 1);
    request.method = requestLine.substr(0, firstBlank);
    request.path = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    std::size_t contentLength = 0;
    while (lineEnd != std::string::npos) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        if (line.rfind("Content-Length: ", 0) == 0)
            contentLength = std::strtoull(line.c_str() + 16, nullptr, 10);
        request.headers.push_back(std::move(line));
        lineEnd = next;
    }
    char buffer[4096];
    while (rest.size() < contentLength) {
        pollfd wanted{client, POLLIN, 0};
        if (poll(&wanted, 1, 5000) <= 0)
            return;
        const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return;
        rest.append(buffer, static_cast<std::size_t>(got));
    }
    request.body = rest.substr(0, contentLength);

    StandInAnswer answer{404, "", ""};
    {
        std::function<StandInAnswer(const StandInRequest&)> handler;
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            const auto it = m_answers.find(request.path);
            if (it != m_answers.end())
                handler = it->second;
        }
        if (handler)
            answer = handler(request);
    }
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Type: application/json\r\n" +
                        answer.extraHeaders + "Content-Length: " + std::to_string(answer.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + answer.body;
    std::size_t sent = 0;
    while (sent < reply.size()) {
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace vaar::test
