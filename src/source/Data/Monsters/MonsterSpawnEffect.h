#pragma once
// Effects that a monster starts when it spawns or appears, and how it comes
// into view (the setup's "appear" and "teleport").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data::Monsters {

/// Which row type a spawn effect row is; in JSON the key that the row has.
enum class MonsterSpawnEffectKind : std::uint32_t { Joint = 0, Object = 1, Effect = 2, Eyes = 3, Particle = 4 };

struct MonsterSpawnEffect {
    MonsterSpawnEffectKind kind = MonsterSpawnEffectKind::Joint;
    /// An effect catalogue's type name (joint, effect, particle), a model
    /// slot name (object), empty for eyes.
    std::string typeName;
    std::int32_t subType = 0;
    float scale = 0.0F;  // 0: not given
    std::optional<std::array<float, 3>> color;  // red, green, blue
    std::int32_t key = -1;  // -1: not given
    std::vector<std::int32_t> eyeBones;  // right eye, left eye, up to two more pairs
    std::optional<float> angle;
    std::optional<std::int32_t> bone;
    std::int32_t count = 1;
    std::optional<std::array<float, 3>> offset;
    std::optional<std::array<float, 3>> targetOffset;
    std::int32_t scaleRandom = 0;  // 0: not given

    /// Every member in order; floats as numbers (a NaN equals nothing).
    friend bool operator==(const MonsterSpawnEffect&, const MonsterSpawnEffect&) = default;
};

struct MonsterAppear {
    std::optional<std::string> action;  // an animation name
    bool blend = false;
    std::optional<float> startFrame;
    std::optional<bool> fadeIn;
    std::optional<std::int32_t> appearTime;
    std::optional<std::string> sound;  // a SOUND_ name, played once
    std::vector<MonsterSpawnEffect> effects;  // joint, effect and particle rows

    friend bool operator==(const MonsterAppear&, const MonsterAppear&) = default;
};

}  // namespace Data::Monsters
