#include "Engine/Object/WorldObjects/PartObjectRules.h"

#include <algorithm>

#include "Engine/Object/Character.h"
#include "Render/Items/Glow.h"

namespace Engine::Object::WorldObjects {
namespace {

constexpr int kBoxModel = 8386;
constexpr int kMaxRenderLevel = 4;

struct OrnamentRow {
    int slot;
    int model;
    int bone;
};

constexpr OrnamentRow kOrnaments[] = {
    {1, 563, 20}, {2, 559, 35}, {2, 560, 26}, {3, 564, 3},  {3, 565, 10},
    {4, 557, 36}, {4, 558, 27}, {5, 561, 4},  {5, 562, 11},
};

PartObjectServices LeastForms()
{
    return {[] { return std::optional<int>{}; }};
}

}  // namespace

PartObjectServices& GetPartObjectServices()
{
    static PartObjectServices services = LeastForms();
    return services;
}

void ResetPartObjectServices()
{
    GetPartObjectServices() = LeastForms();
}

int PartRenderLevel()
{
    const auto& level = GetPartObjectServices().effectiveRenderLevel;
    const std::optional<int> value = level ? level() : std::nullopt;
    return value ? std::clamp(*value, 0, kMaxRenderLevel) : kMaxRenderLevel;
}

int PartObjectModelOf(int type, int itemLevel)
{
    if (type != kBoxModel)
        return type;
    if (itemLevel == 0)
        return 9544;
    if (itemLevel == 2)
        return 9545;
    return type;
}

int PartGlowLevel(int type, int itemLevel, int renderFlags)
{
    const bool noLevelGlow = (renderFlags & kPartFlagNoLevelGlow) != 0;
    int glow = Render::Items::Glow::GetLevel(type, noLevelGlow ? 0 : itemLevel);
    const auto& level = GetPartObjectServices().effectiveRenderLevel;
    const std::optional<int> window = level ? level() : std::nullopt;
    if (window && *window <= 3)
        glow = std::min(glow, 2 * std::max(*window, 0) + 5);
    return glow;
}

int PartGlowTier(int glowLevel, int renderLevel)
{
    if (renderLevel <= 0 || glowLevel < 3 || glowLevel > 15)
        return 0;
    if (glowLevel <= 4)
        return 1;
    if (glowLevel <= 6)
        return 2;
    if (glowLevel <= 8)
        return renderLevel >= 1 ? 3 : 0;
    if (glowLevel <= 10)
        return renderLevel >= 2 ? 4 : 0;
    if (glowLevel <= 12)
        return renderLevel >= 3 ? 5 : 0;
    return renderLevel >= 4 ? 6 : 0;
}

void ForEachNextGradeObject(const CHARACTER& c, const std::function<void(const NextGradeOrnament&)>& fn)
{
    for (const OrnamentRow& row : kOrnaments) {
        const _PART_t& part = c.BodyParts[row.slot];
        if (part.Type == -1 || part.Level != 15)
            continue;
        fn({row.slot, row.model, row.bone});
    }
}

}  // namespace Engine::Object::WorldObjects
