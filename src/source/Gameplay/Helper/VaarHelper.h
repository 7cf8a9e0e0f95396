#pragma once
// The hunting helper, so far its session state: the connection flow ends
// the session when the client returns to the login scene.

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

private:
    bool m_running = false;
    int m_endedSessions = 0;
};

}  // namespace VAARHelper
