#pragma once
// The setup of a monster: the sparse, optional facts that say how the game
// scales, lights, dresses, places, animates and runs a monster or NPC beyond
// its model and attacks.
//
// One record serves four roles: a definition's setup, the partial setup of
// a map variant and of a state variant (an unset field changes nothing),
// and the setup computed for one monster on one map. The field table
// (MonsterSetupFields.h) walks its 48 fields by row; an unset field leaves
// the game's own default in place.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Localization/LocalizedString.h"
#include "Data/Monsters/MonsterSpawnEffect.h"
#include "Data/Monsters/MonsterTalk.h"

namespace Data::Monsters {

/// An item worn by a monster, or a body part model worn instead.
struct MonsterItem {
    std::int32_t group = 0;
    std::int32_t number = 0;
    std::int32_t level = 0;      // 0: none
    std::int32_t excellent = 0;  // excellent option bits, 0: none
    std::string part;            // a body part model name; empty: the item by group and number
    std::string mountLook;       // the mount look name; empty: normal

    friend bool operator==(const MonsterItem&, const MonsterItem&) = default;
};

/// True for an item (no part) of type 13 x 512 + 4, the dark horse.
[[nodiscard]] bool IsDarkHorse(const MonsterItem& item);

struct MonsterEquipment {
    std::array<std::optional<MonsterItem>, 2> weapons;  // first and second weapon
    std::optional<MonsterItem> helm;
    std::optional<MonsterItem> armor;
    std::optional<MonsterItem> pants;
    std::optional<MonsterItem> gloves;
    std::optional<MonsterItem> boots;
    std::optional<MonsterItem> wings;
    std::optional<MonsterItem> helper;

    /// True when no place holds an item.
    [[nodiscard]] bool IsEmpty() const;
    friend bool operator==(const MonsterEquipment&, const MonsterEquipment&) = default;
};

/// A spawn hook run for the monster when it is created.
struct MonsterHook {
    std::string hook;  // the hook kind
    std::vector<std::pair<std::string, std::string>> values;  // key and value, in file order

    /// The value of the first pair whose key equals `key`; empty when none.
    /// The view lives as long as the hook is not changed.
    [[nodiscard]] std::string_view Value(std::string_view key) const;
    friend bool operator==(const MonsterHook&, const MonsterHook&) = default;
};

struct MonsterTileFacing {
    std::optional<std::int32_t> tileX;
    std::optional<std::int32_t> tileY;
    float facingStep = 0.0F;

    friend bool operator==(const MonsterTileFacing&, const MonsterTileFacing&) = default;
};

struct MonsterTalkLevel {
    std::int32_t level = 0;
    LocalizedString message;  // may hold the level number, filled in by the talk logic

    friend bool operator==(const MonsterTalkLevel&, const MonsterTalkLevel&) = default;
};

struct MonsterGate {
    std::string closed;   // animation names of the three states
    std::string opening;
    std::string open;
    bool arrivalOpening = false;  // true: opens again on arrival; false: stands open

    friend bool operator==(const MonsterGate&, const MonsterGate&) = default;
};

struct MonsterStateVariant;

struct MonsterSetup {
    std::optional<float> scale;
    bool useCharacterScale = false;  // "scale": "character"
    std::optional<float> outline;
    std::optional<std::int32_t> subType;
    std::optional<std::int32_t> lookLevel;
    std::optional<std::int32_t> glowMesh;
    std::optional<float> glowLight;
    std::optional<std::int32_t> hiddenMesh;
    std::optional<bool> shadow;
    std::optional<bool> hideShadow;
    std::optional<float> alphaTarget;
    std::optional<bool> light;
    std::optional<std::int32_t> pkColor;  // 1 to 6
    std::optional<bool> helperPlate;
    std::optional<std::int32_t> characterClass;  // "class": index into the class keys
    std::optional<std::int32_t> classStep;       // 0 the class, 1 second, 2 third class
    std::optional<bool> selectable;
    MonsterEquipment equipment;
    std::vector<MonsterSpawnEffect> spawnEffects;
    std::vector<std::string> spawnBuffs;
    std::optional<std::string> spawnSound;
    std::vector<std::int32_t> randomLook;
    bool randomStart = false;
    std::optional<std::array<float, 2>> positionOffset;
    std::optional<bool> keepGroundHeight;
    std::optional<float> heightOffset;
    std::optional<float> height;
    std::optional<std::array<std::int32_t, 2>> tileOffset;
    std::optional<std::array<float, 3>> boundingBoxMin;
    std::optional<std::array<float, 3>> boundingBoxMax;
    std::optional<std::int32_t> startAction;
    std::optional<float> startFrame;
    std::optional<std::int32_t> deathEffect;
    std::optional<bool> live;
    std::optional<bool> noTurnOnHit;
    std::optional<std::int32_t> moveSpeed;
    std::optional<bool> noBloodPool;
    std::optional<float> facing;
    std::optional<float> facingStep;
    std::vector<MonsterTileFacing> facingByTile;
    std::optional<MonsterAppear> appear;
    std::optional<MonsterAppear> teleport;
    std::optional<MonsterGate> gate;
    std::vector<MonsterStateVariant> stateVariants;
    std::vector<MonsterHook> hooks;
    std::optional<bool> talks;
    std::optional<MonsterTalkLevel> talkLevel;
    std::optional<bool> repairShop;
    std::vector<MonsterTalkBlock> onTalk;
    std::optional<bool> dizovezContract;

    MonsterSetup();
    MonsterSetup(const MonsterSetup&);
    MonsterSetup(MonsterSetup&&) noexcept;
    MonsterSetup& operator=(const MonsterSetup&);
    MonsterSetup& operator=(MonsterSetup&&) noexcept;
    ~MonsterSetup();

    /// Every member in declaration order; floats as numbers.
    friend bool operator==(const MonsterSetup&, const MonsterSetup&);
};

/// The fields that change while a named game state holds; its own setup
/// never holds state variants.
struct MonsterStateVariant {
    std::string state;
    MonsterSetup setup;

    // Written out rather than defaulted: clang 14 crashes on a defaulted
    // comparison that recurses through MonsterSetup's (llvm 14.0.6, the
    // fuzz build's compiler).
    friend bool operator==(const MonsterStateVariant& a, const MonsterStateVariant& b)
    {
        return a.state == b.state && a.setup == b.setup;
    }
};

}  // namespace Data::Monsters
