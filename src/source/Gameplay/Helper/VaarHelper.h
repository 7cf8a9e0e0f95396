#pragma once
// The hunting helper, so far its session state: the connection flow ends
// the session when the client returns to the login scene.

#include <cstdint>

namespace VAARHelper {

class CVaarHelper {
public:
    /// The process's helper, made on first use. Main thread.
    static CVaarHelper& Instance();

    void Start();
    void Stop();
    /// Starts a stopped helper, stops a running one.
    void Toggle();
    /// Stops the helper, forgets its targets and clears its item lists.
    void EndSession();
    [[nodiscard]] bool IsRunning() const { return m_running; }
    [[nodiscard]] int EndedSessions() const { return m_endedSessions; }
    /// A party-summon teleport is expected from now (steady-clock
    /// milliseconds); the teleport handler takes it.
    void ExpectSummonTeleport(std::uint64_t steadyMilliseconds) { m_summonExpectedAt = steadyMilliseconds; }
    [[nodiscard]] std::uint64_t SummonTeleportExpectedAt() const { return m_summonExpectedAt; }
    /// The zud the helper has cost since the start of the process.
    [[nodiscard]] std::uint32_t ZudSpent() const { return m_zudSpent; }
    /// Adds to the zud total and answers the new total.
    std::uint32_t AddZudSpent(std::uint32_t zud) { return m_zudSpent += zud; }

private:
    bool m_running = false;
    int m_endedSessions = 0;
    std::uint32_t m_zudSpent = 0;
    std::uint64_t m_summonExpectedAt = 0;
};

}  // namespace VAARHelper
