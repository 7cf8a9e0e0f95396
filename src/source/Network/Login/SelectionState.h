#pragma once
// The character scene's state that the login handlers set and read, in
// least form until the character windows exist: the selected character,
// the creation window's preview, the vault expansion flag and the class
// card flags. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Object/CharacterSelection.h"

/// Non-zero when the account has the expanded vault (the character list's byte 7).
extern std::uint8_t VaultExpansion;
/// The legacy password question, at most 30 characters.
extern std::wstring Question;
/// Enables the creation window's third, fourth and fifth class buttons.
extern std::array<std::uint8_t, 3> g_CharCardEnable;

namespace Network::Login {

/// The creation window's preview character: the class and skin it shows.
struct CharacterPreview {
    std::uint8_t clientClass = 0;
    std::uint8_t skin = 0;
};

/// The creation window sets the preview as the player picks a class.
void SetCharacterPreview(CharacterPreview preview);
[[nodiscard]] CharacterPreview CurrentCharacterPreview();

/// Where the guild-war state is reset when a character list arrives; empty
/// until the guild wars join. Runs the installed reset, if any.
void SetGuildWarReset(std::function<void()> reset);
void ResetGuildWarState();

}  // namespace Network::Login
