#pragma once
// Which characters are drawn this frame, and the bright sprite that weapon
// and monster glows put on a bone. Main thread only.

class BMD;
class CHARACTER;
struct OBJECT;

/// True when the character is drawn this frame: live and in view, not an
/// invisible enemy during the siege, not the hidden game master in the world
/// scene, without buff 27 and with a loaded model.
[[nodiscard]] bool IsCharacterDrawn(const CHARACTER* c);

/// Creates a sprite of `spriteType` at the origin of bone `bone` of `bones`,
/// placed by the model's body origin and scale, with the scale and light
/// (three floats), owned by `owner`. Nothing without model or bones, or for a
/// bone outside the array.
void SpawnBrightSprite(const BMD* model, const float (*bones)[3][4], int spriteType, int bone, float scale,
                       const float* light, OBJECT* owner, float rotation = 0.0f);
