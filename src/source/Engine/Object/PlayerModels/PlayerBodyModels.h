#pragma once
// The player's body part models: a player is drawn from the skeleton
// (model 1198) and five body part models (helm, armour, pants, gloves,
// boots) chosen by class and class stage, filling ranges of 24 model slots
// from 9424, 9448, 9472, 9496 and 9520; the slot in a range is the class's
// skin. This names their files, loads them at start-up (the standard bodies
// from Data\Player\, or, when the configuration allows, the improved ones
// from Data\Player\Updated\ with the standard file as fallback) and loads
// their textures, throwing an improved body with a missing texture away for
// the standard one. The data loader's player steps call it through their
// seams. Main thread, start-up.

#include <string>

class BMD;

namespace Engine::Object {

struct PlayerBodyPart;

/// Offset of a class and body form (stage - 1) inside a part's range.
[[nodiscard]] int PlayerBodySlotOffset(int form, int baseClass);
/// "HelmClass01", "ArmorClass203", "BootClass308": part name, form + 1
/// when the form is above 0, then the two-digit class number.
[[nodiscard]] std::wstring PlayerBodyFileName(int form, const PlayerBodyPart& part, int baseClass);
/// Loads the five parts of one class and form; `standardOnly` reads only
/// Data\Player\, otherwise the improved file first (optional) and the
/// standard one when that fails.
void OpenPlayerBodyParts(int form, int baseClass, bool standardOnly);
/// Forms 0, 1, 2 of the class, those that exist.
void OpenPlayerClassBodyParts(int baseClass, bool standardOnly);
/// The textures of the five parts of one class and form.
void OpenPlayerBodyTextures(int form, int baseClass);
/// Play speed of the model's first two actions (those it has).
void SetFaceModelPlaySpeed(BMD& model, float speed);

/// Registers the loaders above with the data loader's player steps.
void InstallPlayerBodyModels();

}  // namespace Engine::Object
