#pragma once
// The character scene (scene 4): the listed characters stand in world 74;
// the player picks one with a click (or a double click, or Enter) and starts
// the game with it. The scene manager builds it once the character list has
// arrived (protocol state above 50): CreateCharacterScene runs the three
// build steps; NewMoveCharacterScene and NewRenderCharacterScene run each
// frame. StartGame leaves for the loading frame (scene 3).
//
// Main thread only.

#include <functional>
#include <span>
#include <string>

#include "Platform/Assets/AssetHooks.h"
#include "Scenes/Login/SceneSteps.h"

/// Builds the character scene: its three steps in order.
void CreateCharacterScene();
/// Runs one build step; other numbers do nothing.
void RunCharacterSceneStep(vaar::loading::CharacterSceneStep step);
/// Runs a step unless it is the windows step and their bitmaps are missing;
/// whether it ran.
bool RunCharacterSceneStepChecked(vaar::loading::CharacterSceneStep step);
/// The files one build step reads; empty for a step that loads nothing.
[[nodiscard]] vaar::assets::AssetCensusResult CensusCharacterSceneStep(vaar::loading::CharacterSceneStep step);
/// True when all 11 window bitmaps are in the bitmap table; each missing
/// slot is logged.
[[nodiscard]] bool CharacterSceneBitmapsLoaded();
/// The same with the per-slot test given.
[[nodiscard]] bool CharacterSceneBitmapsLoaded(const std::function<bool(int slot)>& slotLoaded);

/// The per-frame update of scene 4 (only above state 50, once built).
void NewMoveCharacterScene();
/// The per-frame draw of scene 4; whether it drew.
bool NewRenderCharacterScene(void* deviceContext);
/// Starts the game with SelectedHero: a blocked character gets message 132;
/// otherwise the hero's record is filled and the loading frame comes next.
void StartGame();

namespace Scenes {

/// The name in a slot (0..4), empty when none.
[[nodiscard]] std::wstring CharacterNameInSlot(int slot);
/// The level in a slot with a name, else 0.
[[nodiscard]] int CharacterLevelInSlot(int slot);
/// The first slot holding exactly that name; -1 for none or an empty name.
[[nodiscard]] int FindCharacterSlot(const wchar_t* name);
/// Selects the slot and starts the game; false for an empty or bad slot.
bool StartGameWithSlot(int slot);

namespace Character {

/// The character window bitmap slots, in order.
[[nodiscard]] std::span<const int> CharacterSceneBitmapSlots();

/// What the character scene reaches in parts built elsewhere.
struct CharacterSceneHooks {
    std::function<void()> renderInformation;  ///< the information layer
    std::function<void()> playStartClick;     ///< the start button's click sound
};
[[nodiscard]] CharacterSceneHooks& GetCharacterSceneHooks();

}  // namespace Character
}  // namespace Scenes
