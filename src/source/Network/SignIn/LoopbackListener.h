#pragma once
// The tiny HTTP server that receives the browser's callback at the end of a
// browser sign-in: it listens on 127.0.0.1 only, at a port the system
// chooses, reads one request per connection with time limits and a cancel
// flag, hands the raw request text back, and answers with a small page,
// closing every connection after its answer.
//
// Opened on the main thread, then owned by one worker thread. Every wait is
// cut into 200 ms slices, so a cancel or the deadline is noticed within
// about 200 ms. Not copyable.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaar::net::loginticket {

inline constexpr std::size_t kMaxRequestBytes = 8191;
inline constexpr int kRequestReadMs = 5000;

enum class WaitResult : std::uint8_t { Received = 0, TimedOut = 1, Cancelled = 2, Failed = 3 };

class LoopbackListener {
public:
    LoopbackListener() = default;
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    /// Listens on 127.0.0.1 at a port the system picks; true when bound.
    [[nodiscard]] bool Open();
    /// Waits for one request and reads it (up to the blank line, at most
    /// about 9 KiB, at most 5 s per connection); Received leaves the
    /// connection open for Respond.
    [[nodiscard]] WaitResult WaitForRequest(std::string& request, int timeLimitMs, const std::atomic<bool>& cancel);
    /// Answers the open connection with `status` and an HTML `body`, then
    /// closes it; nothing when no connection is open.
    void Respond(int status, std::string_view body);
    void CloseClient();
    void Close();

    [[nodiscard]] int BoundPort() const { return m_boundPort; }

private:
    int m_listenSocket = -1;
    int m_clientSocket = -1;
    int m_boundPort = 0;
};

/// The page the callback is answered with: success or failure.
[[nodiscard]] std::string_view CallbackPageHtml(bool succeeded);
/// The same pages with a button (and, on success, a script) that return the
/// browser to the game through its URL scheme.
[[nodiscard]] std::string_view AppReturnPageHtml(bool succeeded);

}  // namespace vaar::net::loginticket
