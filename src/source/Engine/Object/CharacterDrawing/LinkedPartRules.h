#pragma once
// The small rules the linked-part planning and the character drawing ask
// about a character: whether its weapons ride on its back, what it carries
// there and how that sits (the back placement table), which body branch it
// draws, the tint of its cloak and whether it wears a full armour set.
// Inputs that other subsystems own (summoner books, ammunition, the zeva
// zuvazar's weapons, soccer, guild war and duel sides) come through
// CharacterEffectServices. Pure functions of the character and those inputs;
// main thread only.

#include <array>

class CHARACTER;
struct OBJECT;
struct _PART_t;

namespace Engine::Object {

[[nodiscard]] bool AreWeaponsOnBack(const CHARACTER* c, const OBJECT* o);
[[nodiscard]] bool DrawsWeaponOnBack(const CHARACTER* c, const OBJECT* o, int hand);
[[nodiscard]] bool IsBackItem(const CHARACTER* c, int type);
[[nodiscard]] int BackWeaponType(const CHARACTER* c, const OBJECT* o, int hand);
/// A copy of the wing part with its animation state cleared.
[[nodiscard]] _PART_t BackWeaponPart(const CHARACTER* c);
[[nodiscard]] bool IsSkeletonGuard(const OBJECT* o);
[[nodiscard]] bool IsLinkedCape(int type);
[[nodiscard]] bool IsFlying(const OBJECT* o);
/// The quest item model carried in a Deder Uvover, or 0.
[[nodiscard]] int DederUvoverQuestItem(const CHARACTER* c);
[[nodiscard]] float QuestItemPlaySpeed(const OBJECT* o);
void ImpOffset(const CHARACTER* c, float* out);
[[nodiscard]] bool DrawsAttachments(const CHARACTER* c);
/// 0 nothing of the ordinary body, 1 a base class 6 body of its own sub-type,
/// 2 the anonymous body where identities are hidden, 3 the body parts.
[[nodiscard]] int DrawBranchOf(const CHARACTER* c);

struct Cloak {
    bool drawsCape = false;
    float tint[3] = {1.0f, 1.0f, 1.0f};
};
[[nodiscard]] Cloak CloakOf(const CHARACTER* c, const OBJECT* o);

/// Whether the character wears a full set of level 9 or more; `minLevel` is
/// the lowest level of the set (0 when it is not full), `counts` whether the
/// set counts for its class.
[[nodiscard]] bool FullSetOf(const CHARACTER* c, int& minLevel, bool& counts);

/// How a part carried on the back sits on its link bone: rotation angles
/// (degrees), translation and scale, and the second-hand rotation when one
/// applies.
struct BackPlacement {
    std::array<float, 3> angles{};
    std::array<float, 3> translation{};
    float scale = 1.0f;
    bool secondHand = false;
    std::array<float, 3> secondAngles{};
    std::array<float, 3> secondTranslation{};
};
/// The back placement of model `type` for `c`, with the part offset (the
/// phoenix-glove glow takes it as its angles) and the body scale given.
[[nodiscard]] BackPlacement BackPlacementOf(const CHARACTER* c, int type, const float* offset, bool primaryHand,
                                            float scale);

}  // namespace Engine::Object
