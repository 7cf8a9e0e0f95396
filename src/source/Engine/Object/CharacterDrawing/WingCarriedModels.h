#pragma once
// Models a few monsters carry on bones of their body like linked parts,
// planned and drawn through the wing part's record, and the Christmas
// companions: three copies of a companion model standing around a character.
// Main thread only.

#include <cstdint>

class CHARACTER;

namespace Engine::Object {

struct WingCarriedModel {
    std::int32_t Model = 0;
    float Offset[3] = {};
    bool OnBack = false;
    std::int32_t Bone = -1;  // negative: the wing part's LinkBone
    float Scale = 1.0f;
};

[[nodiscard]] bool RendersWingCarriedModels(const CHARACTER* c);
/// Fills the carried models of `c` and returns their count (1 or 2); a
/// character outside the table gets the first row.
int WingCarriedModels(const CHARACTER* c, WingCarriedModel (&out)[2]);
void RenderWingCarriedModels(const CHARACTER* c, bool drawFlag);
/// Three copies of the character's sub-type model around its position, each
/// standing on the terrain.
void RenderChristmasCompanions(const CHARACTER* c, const float* light, bool drawFlag, int selected);

}  // namespace Engine::Object
