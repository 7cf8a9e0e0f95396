#pragma once
// The rules by which a part object (a weapon, armour piece, wing or item
// drawn with the pose of another object) is drawn: which model stands for an
// item type, how strongly it glows under the options' render level, which
// light tier the glow level picks, and which next-grade ornaments a
// character's level-15 equipment carries. Stateless but for the services;
// main thread only.

#include <cstdint>
#include <functional>
#include <optional>

class CHARACTER;

namespace Engine::Object::WorldObjects {

/// Render flag bits the part draw tests.
inline constexpr int kPartFlagNoLevelGlow = 1024;

/// What part drawing asks of the options window: its effective render level
/// 0 to 4, or none when there is no options window (then level 4 holds).
/// Least form: no window.
struct PartObjectServices {
    std::function<std::optional<int>()> effectiveRenderLevel;
};
[[nodiscard]] PartObjectServices& GetPartObjectServices();
void ResetPartObjectServices();

/// The render level in force: the options window's, else 4.
[[nodiscard]] int PartRenderLevel();

/// The model that draws item type `type` at `itemLevel`: the multi-level box
/// model 8386 is replaced by 9544 at level 0 and 9545 at level 2.
[[nodiscard]] int PartObjectModelOf(int type, int itemLevel);

/// The glow level of a part: the item's glow at its level (at level 0 with
/// the no-level-glow flag), capped at 2 x render level + 5 when an options
/// window sets a render level of 3 or less.
[[nodiscard]] int PartGlowLevel(int type, int itemLevel, int renderFlags);

/// The body light tier a glow level picks at a render level: 0 plain (below
/// 3, or a level the render level does not reach), 1 luminous red (3-4), 2
/// luminous blue (5-6), 3 one glow pass (7-8), 4 two glow passes (9-10), 5
/// shine and glow (11-12), 6 bright shine and glow (13-15).
[[nodiscard]] int PartGlowTier(int glowLevel, int renderLevel);

/// One next-grade ornament: the equipment slot that carries it, its model
/// and the character bone it hangs on.
struct NextGradeOrnament {
    int slot = 0;
    int model = 0;
    int bone = 0;
};

/// Calls `fn` for each ornament of the character's level-15 equipment among
/// the first five body-part slots, in slot order.
void ForEachNextGradeObject(const CHARACTER& c, const std::function<void(const NextGradeOrnament&)>& fn);

}  // namespace Engine::Object::WorldObjects
