#pragma once
// The basic data steps "players" and "player textures": the model table,
// the player skeleton with its action set-up, the class body parts, the
// fixed player models and one skill model, then their textures and the
// player bitmaps. Every model goes through gLoadData. Main thread.
//
// The skeleton's file is Data\Player\<VAAR_PLAYER_MODEL>.bmd ("Player"
// when the variable is unset or empty).

#include <span>
#include <string>
#include <vector>

namespace Engine::Object {

/// A body part row: its first model slot and its part name.
struct PlayerBodyPart {
    int firstSlot;
    const wchar_t* partName;
};

/// Helm, armour, pants, gloves and boots, in this order.
[[nodiscard]] std::span<const PlayerBodyPart> PlayerBodyParts();
/// Every stage but stage 1 of classes 3, 4, 6 and 7 has a body form.
[[nodiscard]] bool HasPlayerBodyForm(int stage, int characterClass);
/// VAAR_PREVIEW_BODY and VAAR_PREVIEW_WEAPON; empty when unset.
[[nodiscard]] std::wstring PreviewBodyName();
[[nodiscard]] std::wstring PreviewWeaponName();

}  // namespace Engine::Object

/// The player skeleton's base file name.
[[nodiscard]] std::wstring PlayerModelBaseName();

/// Step 2: creates the model table (not during a census) and opens the
/// player models. A skeleton with meshes is a fatal data error; the step
/// goes on.
void OpenPlayers();

/// The bitmap files step 3 loads, below Data\.
[[nodiscard]] std::vector<std::wstring> PlayerBitmapFiles();

/// Step 3: the textures of the player models and the player bitmaps.
void OpenPlayerTextures();

/// Rewrites the mesh of model slot 5832 to its cloth grid, or reports in
/// the error report that it does not fit.
void PrepareGrandSoulPantsClothMesh();
