#pragma once
// The current event match, so far the clearing of its state and results.

#include <memory>
#include <string>
#include <utility>

class CSBaseMatch {
public:
    virtual ~CSBaseMatch() = default;
    /// Clears the match's state and results. Main thread.
    void clearMatchInfo();
    [[nodiscard]] int ClearCount() const { return m_cleared; }
    /// The message of the match's starting countdown; empty when none runs.
    [[nodiscard]] const std::wstring& CountdownText() const { return m_countdown; }
    void SetCountdownText(std::wstring text) { m_countdown = std::move(text); }

private:
    int m_cleared = 0;
    std::wstring m_countdown;
};

namespace matchEvent {

/// The current event match, or none.
extern std::unique_ptr<CSBaseMatch> g_csMatchInfo;

}  // namespace matchEvent
