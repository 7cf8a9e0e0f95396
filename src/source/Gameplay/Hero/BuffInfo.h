#pragma once
// What the HUD tells about a buff state: its name and description lines
// (from the buff information the buff data loader registers) and the
// remaining time of a running timed buff. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Object/Buff.h"

/// The display texts of buff states.
class BuffStateValueControl {
public:
    /// Registers the name and description lines of `state`.
    void SetBuffInfo(eBuffState state, std::wstring name, std::vector<std::wstring> description);
    void Clear();
    /// Replaces `lines` with: the name (cut to 49 characters), a line holding
    /// a single line feed, then the description lines with "%%" collapsed to
    /// "%". A state without information (every state from 206 on) gives an
    /// empty name and no description lines.
    void GetBuffInfoString(std::vector<std::wstring>& lines, eBuffState state) const;

private:
    struct Info {
        std::wstring name;
        std::vector<std::wstring> description;
    };
    std::map<eBuffState, Info> m_info;
};

/// The running timers of timed buffs.
class BuffTimeControl {
public:
    /// Starts or restarts the timer of `state` with `remainingMs` left.
    void SetRemaining(eBuffState state, std::uint64_t remainingMs);
    void Stop(eBuffState state);
    void Clear();
    /// Writes the remaining time of `state` in the long form when its timer
    /// runs; leaves `text` as it was otherwise.
    void GetBuffStringTime(eBuffState state, std::wstring& text) const;
    /// The long form of `seconds`: "1 Hour 1 Minute 1 Second" and the like,
    /// "Less than 1 minutes" under a minute.
    [[nodiscard]] static std::wstring GetStringTime(std::uint64_t seconds);

private:
    std::map<eBuffState, std::uint64_t> m_remainingMs;
};

[[nodiscard]] BuffStateValueControl& TheBuffStateValueControl();
[[nodiscard]] BuffTimeControl& TheBuffTimeControl();
