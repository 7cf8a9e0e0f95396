#pragma once
// Weapon trails: every frame, for every character, the swing trail of the
// weapon while an attack animation plays (a segment per frame from the
// current pose, or ten sub-frame samples), then the per-map trail hooks.
// Main thread only; the sampled trail poses the model into the shared
// scratch pose BoneTransform.

class BMD;
class CHARACTER;
struct OBJECT;

void CreateWeaponBlur(CHARACTER* c, OBJECT* o, BMD* model);

namespace Engine::Object {

/// Which trail a swing shows: kind -1 for none.
struct TrailChoice {
    int kind = -1;
    int handA = 0;
    int handB = 0;
    float offsetA[3] = {0.0f, -20.0f, 0.0f};
    float offsetB[3] = {0.0f, -120.0f, 0.0f};
    bool fixedColour = false;  ///< the colour (0.3, 0.2, 1.0) unless the weapon is red
};

[[nodiscard]] TrailChoice ChooseTrail(const CHARACTER& c, const OBJECT& o);
/// The trail colour of a weapon model and level for a kind.
void TrailColour(int weaponModel, int level, int kind, float out[3]);

}  // namespace Engine::Object
