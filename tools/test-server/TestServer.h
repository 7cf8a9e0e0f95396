#pragma once
// The local test server: one process that plays the connect server and a
// game server for the client's way into the world.
//
// Workflow: Start() binds the connect server to the first free port of
// 44288-44543 (the client's unenciphered range) and the game server to a
// port of the kernel's choosing outside it; then the owner calls Poll()
// in a loop. Each Poll waits (poll(2), at most its time-out or until the
// next timer is due) for connections, requests and timers and answers them
// on the calling thread; nothing runs in between. Everything the server
// read, and every layout error, goes to the transcript.
//
// The connect server greets, lists its servers and names the game server.
// The game server greets with the hero key, answers login, character list,
// creation, deletion and selection, places the hero, sends inventory,
// skills, options and a monster that walks between two tiles, echoes the
// hero's walks, answers hits (the last one kills: experience and, later,
// the removal and a new monster) and pings every few seconds.

#include <cstdint>
#include <memory>
#include <string>

#include "ServerKeys.h"
#include "ServerSetup.h"
#include "Transcript.h"

namespace Tools::TestServer {

inline constexpr std::uint16_t kFirstConnectPort = 44288;
inline constexpr std::uint16_t kLastConnectPort = 44543;

class TestServer {
public:
    /// Binds both listeners on `bindAddress` (an IPv4 address); none and
    /// `error` set when no port can be had.
    [[nodiscard]] static std::unique_ptr<TestServer> Start(ServerSetup setup, ServerKeys keys, std::string& error,
                                                           const std::string& bindAddress = "127.0.0.1");
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    [[nodiscard]] std::uint16_t ConnectPort() const;
    [[nodiscard]] std::uint16_t GamePort() const;

    /// One turn: waits up to `timeoutMs` (0: not at all) for socket events
    /// or the next due timer, then handles everything ready.
    void Poll(int timeoutMs);

    [[nodiscard]] Transcript& GetTranscript();
    [[nodiscard]] const Transcript& GetTranscript() const;

    /// Open client connections (both servers).
    [[nodiscard]] std::size_t SessionCount() const;

private:
    struct Impl;
    explicit TestServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Tools::TestServer
