#pragma once
// The current event match, so far the clearing of its state and results.

#include <memory>

class CSBaseMatch {
public:
    virtual ~CSBaseMatch() = default;
    /// Clears the match's state and results. Main thread.
    void clearMatchInfo();
    [[nodiscard]] int ClearCount() const { return m_cleared; }

private:
    int m_cleared = 0;
};

namespace matchEvent {

/// The current event match, or none.
extern std::unique_ptr<CSBaseMatch> g_csMatchInfo;

}  // namespace matchEvent
