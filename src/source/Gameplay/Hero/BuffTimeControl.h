#pragma once
// Countdowns of timed buffs: one per buff type, checked every 900 ms by the
// frame timer scheduler (Core/Time/FrameTimerScheduler.h), and the duration
// texts the buff strip and the tooltips show.
//
// The packet handlers start a countdown when the server applies a buff and
// stop it when the server removes it. A countdown that ran out stays until it
// is unregistered, so a second buff of the same type cannot start one before.
// Times are milliseconds of the process tick clock (Core/Time/Ticks.h) in 32
// bits. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Engine/Object/Buff.h"

/// A countdown's key: the buff type + 1005; also its frame timer's id.
using eBuffTimeType = std::uint32_t;

class BuffTimeControl {
public:
    struct BuffTimeInfo {
        eBuffTimeType key = 0;
        int state = 0;
        std::uint32_t remainingMs = 0;
        std::uint32_t lastCheckMs = 0;
    };

    /// "No time" from GetBuffMaxTime.
    static constexpr std::uint32_t kNoTime = 0xFFFFFFFFu;
    static constexpr unsigned int kCheckIntervalMs = 900;

    BuffTimeControl() = default;
    /// Kills the frame timer of every countdown.
    virtual ~BuffTimeControl();
    BuffTimeControl(const BuffTimeControl&) = delete;
    BuffTimeControl& operator=(const BuffTimeControl&) = delete;

    [[nodiscard]] static std::shared_ptr<BuffTimeControl> Make();

    /// The key of `state`: its buff type + 1005; 0 for a state the buff data
    /// does not know.
    [[nodiscard]] static eBuffTimeType CheckBuffTimeType(eBuffState state);
    /// `seconds` when not 0; else the option time of the item granting the
    /// buff, kNoTime when there is no item or its time is 0.
    [[nodiscard]] static std::uint32_t GetBuffMaxTime(eBuffState state, std::uint32_t seconds);

    /// Starts the countdown of `state`'s type (nothing without a time, for an
    /// unknown state, or while one of the type exists) and its 900 ms check.
    void RegisterBuffTime(eBuffState state, std::uint32_t seconds);
    /// Stops and removes the countdown of `state`'s type; whether one was.
    bool UnRegisterBuffTime(eBuffState state);
    [[nodiscard]] bool IsBuffTime(eBuffTimeType key) const;
    /// Remaining milliseconds; 0 when there is no countdown with `key`.
    [[nodiscard]] std::uint32_t GetBuffTime(eBuffTimeType key) const;
    /// One countdown step by the real time elapsed; true while time remains.
    bool CheckBuffTime(eBuffTimeType key);
    [[nodiscard]] static std::uint32_t GetBuffEventTime(int timeType);

    /// Formats `n` (seconds in seconds mode, else minutes) into `text`, at
    /// most 100 characters; minutes mode leaves `text` for 0.
    static void GetStringTime(std::uint32_t n, std::wstring& text, bool secondsMode);
    /// The seconds-mode text of `seconds`.
    [[nodiscard]] static std::wstring GetStringTime(std::uint32_t seconds);
    /// The remaining time of the countdown started by `state` (the last of
    /// several), in seconds mode; `text` unchanged with none.
    void GetBuffStringTime(eBuffState state, std::wstring& text) const;
    void GetBuffStringTime(eBuffTimeType key, std::wstring& text, bool secondsMode) const;

    /// Forgets every countdown and kills its timer.
    void Clear();

private:
    std::map<eBuffTimeType, BuffTimeInfo> m_timers;
};
