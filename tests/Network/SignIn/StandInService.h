#pragma once
// A stand-in for the sign-in web service: a small HTTP/1.1 server on
// 127.0.0.1 (port of the kernel's choosing) that answers each path from a
// table of canned answers and records every request it got. One connection
// per request; runs on its own thread until destroyed.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <atomic>

namespace vaar::test {

struct StandInAnswer {
    int status = 200;
    std::string body;
    std::string extraHeaders;  // "Name: value\r\n" lines
};

struct StandInRequest {
    std::string method;
    std::string path;
    std::vector<std::string> headers;  // "Name: value", in order
    std::string body;
};

class StandInService {
public:
    StandInService();
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    /// "http://127.0.0.1:<port>".
    [[nodiscard]] std::string Base() const;
    [[nodiscard]] std::uint16_t Port() const { return m_port; }
    /// Answers requests for `path`; unknown paths get 404.
    void Answer(const std::string& path, StandInAnswer answer);
    /// Called for `path` instead of the table (for answers that depend on the request).
    void AnswerWith(const std::string& path, std::function<StandInAnswer(const StandInRequest&)> answer);
    [[nodiscard]] std::vector<StandInRequest> Requests() const;
    [[nodiscard]] std::size_t CountFor(const std::string& path) const;

private:
    void Run();
    void Serve(int client);

    int m_listen = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, std::function<StandInAnswer(const StandInRequest&)>> m_answers;
    std::vector<StandInRequest> m_requests;
    std::thread m_thread;
};

}  // namespace vaar::test
