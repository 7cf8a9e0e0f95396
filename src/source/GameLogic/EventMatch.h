#pragma once
// The current event match: its countdowns, its final ranking and the game
// commands the server sends it. Least form: the base match keeps what it is
// handed; the match kinds of the event maps refine it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CSBaseMatch {
public:
    virtual ~CSBaseMatch() = default;
    /// Clears the match's state and results. Main thread.
    void clearMatchInfo();
    [[nodiscard]] int ClearCount() const { return m_cleared; }
    /// The message of the match's starting countdown; empty when none runs.
    [[nodiscard]] const std::wstring& CountdownText() const { return m_countdown; }
    void SetCountdownText(std::wstring text) { m_countdown = std::move(text); }

    /// Starts countdown `kind`; while one of kinds 17 to 20 runs, a new kind
    /// outside 17 to 20 other than 0 is ignored.
    void StartMatchCountDown(int kind);
    [[nodiscard]] int CountDownKind() const { return m_countdownKind; }
    [[nodiscard]] int CountDownStarts() const { return m_countdownStarts; }
    /// The final ranking: entry count, own place, the entries' bytes (24 a
    /// piece) and the own place again. The base match keeps them.
    virtual void SetMatchResult(int count, int ownPlace, std::span<const std::uint8_t> entries, int ownPlaceAgain);
    /// A game command frame of the event; the base match keeps its bytes.
    virtual void SetMatchGameCommand(std::span<const std::uint8_t> frame);
    [[nodiscard]] int ResultCount() const { return m_resultCount; }
    [[nodiscard]] int ResultOwnPlace() const { return m_resultOwnPlace; }
    [[nodiscard]] const std::vector<std::uint8_t>& ResultEntries() const { return m_resultEntries; }
    [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& GameCommands() const { return m_commands; }

private:
    int m_cleared = 0;
    std::wstring m_countdown;
    int m_countdownKind = 0;
    int m_countdownStarts = 0;
    int m_resultCount = -1;
    int m_resultOwnPlace = 0;
    std::vector<std::uint8_t> m_resultEntries;
    std::vector<std::vector<std::uint8_t>> m_commands;
};

namespace matchEvent {

/// The current event match, or none.
extern std::unique_ptr<CSBaseMatch> g_csMatchInfo;

}  // namespace matchEvent
