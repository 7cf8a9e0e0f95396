#pragma once
// The inspection store: the question asked about another player's
// equipment and the items of the answer, kept until the next question or
// until the interface is taken down. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

namespace GameLogic::Inspect {

class InspectStore {
public:
    /// Opens a question about the player with object key `key`.
    void Ask(std::uint16_t key) { m_asked = key; }
    /// The key of the open question; none when no question is open.
    [[nodiscard]] std::optional<std::uint16_t> AskedKey() const { return m_asked; }
    /// Keeps the raw bytes of the answered items.
    void StoreItems(std::vector<std::uint8_t> items) { m_items = std::move(items); }
    [[nodiscard]] const std::vector<std::uint8_t>& Items() const { return m_items; }
    [[nodiscard]] bool IsEmpty() const { return !m_asked && m_items.empty(); }
    /// Frees the stored items and forgets the question.
    void Clear();

private:
    std::optional<std::uint16_t> m_asked;
    std::vector<std::uint8_t> m_items;
};

/// The process-wide inspection store, built on first call.
[[nodiscard]] InspectStore& Store();

}  // namespace GameLogic::Inspect
