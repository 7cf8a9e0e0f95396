#pragma once
// The player's hot keys and a few options live on the game server: the
// client sends them in one 30-byte key configuration request whenever they
// change, but only once the server's own copy arrived or 2 seconds after the
// join (the key configuration gate), so an early change never overwrites
// what the server holds. A change made before that is sent by the first
// frame after the gate opens. Main thread only.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace Data::OptionsSaving {

inline constexpr std::size_t kKeyConfigurationBytes = 30;
using KeyConfigurationPayload = std::array<std::uint8_t, kKeyConfigurationBytes>;

/// What the request carries, as the windows hold it.
struct KeyConfigurationValues {
    /// The skill number each skill hot key names; -1 for an empty key.
    std::array<int, 10> skills{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool automaticAttack = false;
    bool whisperSound = false;
    bool slideHelp = true;
    /// The item hot keys' values and levels (their low bytes are sent).
    std::array<int, 4> items{-1, -1, -1, -1};
    std::array<int, 4> itemLevels{};
    float chatOpacity = 0.0f;  ///< 0..1
    int chatLines = 0;
};

/// The request's payload: ten big-endian skill numbers (0xFFFF empty), the
/// option flags, the item keys with the chat log byte between the third and
/// the fourth, then the four levels.
[[nodiscard]] KeyConfigurationPayload BuildKeyConfigurationPayload(const KeyConfigurationValues& values);

/// The values from the hot-key bar, the hero's skill list and the options.
[[nodiscard]] KeyConfigurationValues CurrentKeyConfigurationValues();

/// Builds the payload from the current values and sends it.
void SaveOptions();

/// True: the server's copy arrived (a complete one drops a pending save);
/// false: the gate is reset.
void SetKeyConfigurationReceived(bool received, bool dropPending);
/// A new character: hot keys and per-character options cleared, gate reset.
void ResetKeyConfiguration();
/// The join to a map server finished now.
void SetJoinedMapServer();
/// An option or hot key changed: saves now when the gate allows, else the
/// save waits for the gate.
void SaveOptionsIfInGame();
/// Quitting or leaving the map server: saves only when allowed now.
void SaveOptionsBeforeLeaving();
/// Every world frame: sends a waiting save once the gate allows it.
void SaveOptionsIfDue();

/// What the saving calls reach outside: whether the client is connected to
/// a game server in the world scene, the sending of the payload and the
/// clock. The defaults use the game connection and the steady clock.
struct OptionsSavingHooks {
    std::function<bool()> inGame;
    std::function<void(std::span<const std::uint8_t> payload)> send;
    std::function<std::chrono::steady_clock::time_point()> now;
};
[[nodiscard]] OptionsSavingHooks& GetOptionsSavingHooks();
/// The default hooks and an empty gate: for tests.
void ResetOptionsSaving();

}  // namespace Data::OptionsSaving
