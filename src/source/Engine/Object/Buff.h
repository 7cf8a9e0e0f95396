#pragma once
// The buff set of an object: which buff states are active on it. A state is
// present or absent; a present state always has the count 1. Some states
// exclude each other: TokenBuff first takes the other members of a state's
// family away. A plain value: copying an object copies its buffs.
//
// Main thread only.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

/// A buff state number (0..205) as the server and the buff data name it.
using eBuffState = std::uint16_t;

class Buff {
public:
    Buff() = default;
    virtual ~Buff() = default;
    Buff(const Buff&) = default;
    Buff& operator=(const Buff&) = default;
    Buff(Buff&&) noexcept = default;
    Buff& operator=(Buff&&) noexcept = default;

    /// A new empty set owned by a shared pointer.
    [[nodiscard]] static std::shared_ptr<Buff> Make();

    /// Adds `state` with the count 1; a present state stays as it is.
    void RegisterBuff(eBuffState state);
    /// Registers each listed state in order.
    void RegisterBuff(std::initializer_list<eBuffState> states);
    /// Removes `state`; nothing when it is not active.
    void UnRegisterBuff(eBuffState state);
    /// Removes each listed state.
    void UnRegisterBuff(std::initializer_list<eBuffState> states);
    /// Removes every member of `state`'s exclusive family (itself included),
    /// then registers `state`.
    void TokenBuff(eBuffState state);

    /// Whether any state is active.
    [[nodiscard]] bool isBuff() const { return !m_states.empty(); }
    /// Whether `state` is active.
    [[nodiscard]] bool isBuff(eBuffState state) const;
    /// Whether any listed state is active.
    [[nodiscard]] bool isBuff(std::initializer_list<eBuffState> states) const;
    /// 1 when `state` is active, else 0.
    [[nodiscard]] std::uint32_t GetBuffCount(eBuffState state) const;
    /// Number of active states.
    [[nodiscard]] std::size_t GetBuffSize() const { return m_states.size(); }
    /// The state at `position` in ascending state order; 0 when the
    /// position is not below the size.
    [[nodiscard]] eBuffState GetBuff(std::size_t position) const;
    /// The active states in ascending order.
    [[nodiscard]] std::vector<eBuffState> States() const;
    /// Empties the set.
    void ClearBuff() { m_states.clear(); }

    /// Whether an active state's buff type (from the buff data) is `type`;
    /// the first such state in ascending order has its name copied into
    /// `name` (a buffer of at least 50 characters, terminated). `name` is
    /// untouched when none matches. Needs the buff information source set
    /// through SetBuffTypeSource; without one the answer is false.
    [[nodiscard]] bool IsEqualBuffType(int type, wchar_t* name) const;

    /// What IsEqualBuffType asks of the buff data: the state's buff type and
    /// name, false when the data has none. Set by the buff system.
    using BuffTypeSource = bool (*)(eBuffState state, int& type, const wchar_t*& name);
    static void SetBuffTypeSource(BuffTypeSource source);

private:
    std::map<eBuffState, std::uint32_t> m_states;
};
