#pragma once
// The buff set of an object: which buff states are active, each with a count
// of how often it was registered. A plain value: copying an object copies its
// buffs.
//
// Main thread only.

#include <cstdint>
#include <vector>

/// A buff state number as the server and the buff table name it.
using eBuffState = std::uint16_t;

class Buff {
public:
    /// Registers `state` once more (a state registered twice needs two
    /// unregisters to go).
    void RegisterBuff(eBuffState state);
    /// Takes one registration of `state` away; nothing when it is not active.
    void UnRegisterBuff(eBuffState state);
    /// Whether `state` is active.
    [[nodiscard]] bool isBuff(eBuffState state) const;
    /// How often `state` is registered; 0 when not active.
    [[nodiscard]] std::uint32_t GetBuffCount(eBuffState state) const;
    /// Number of active states.
    [[nodiscard]] std::size_t GetBuffSize() const { return m_states.size(); }
    /// The state at `position` in ascending state order; 0 when the
    /// position is not below the size.
    [[nodiscard]] eBuffState GetBuff(std::size_t position) const;
    /// The active states, in the order they were first registered.
    [[nodiscard]] std::vector<eBuffState> States() const;
    /// Empties the set.
    void ClearBuff() { m_states.clear(); }

private:
    struct Entry {
        eBuffState state;
        std::uint32_t count;
    };
    std::vector<Entry> m_states;
};
