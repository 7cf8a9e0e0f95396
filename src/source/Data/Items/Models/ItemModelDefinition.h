#pragma once
// How one item type is drawn: its model file (or the shared model it takes
// whole), texture folders, blended meshes, inventory and ground placement,
// glow and shine, material and looks. Beside it the shared models of
// SharedModels.json and the part models of PartModels.json, which the game
// draws into eleven fixed part model slots.
//
// Plain values that own everything they hold. A definition counts only when
// it is defined (IsDefined): its `file` or its `model` is set. Item type k
// (group x 512 + number) is drawn from model slot ItemModelSlotBase + k.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Items {

/// Model slot of item type 0; item type k is drawn from this + k.
inline constexpr int ItemModelSlotBase = 1206;
/// Every item type key, group x 512 + number.
inline constexpr int ItemModelKeyCount = 8192;

struct ItemInventoryPlacement {
    std::array<double, 2> anchor{0.5, 0.6};
    std::array<double, 3> offset{0.0, 0.0, 0.0};
    std::array<double, 3> rotation{270.0, -10.0, 0.0};  // degrees, x y z
    double scale = 0.0025;
    double bodyHeight = 0.0;

    friend bool operator==(const ItemInventoryPlacement&, const ItemInventoryPlacement&) = default;
};

struct ItemGroundPlacement {
    std::array<double, 3> rotation{0.0, 0.0, -45.0};  // degrees, x y z
    /// Absent: the ground object keeps the scale the game gives it.
    std::optional<double> scale;
    double bodyHeight = 0.0;

    friend bool operator==(const ItemGroundPlacement&, const ItemGroundPlacement&) = default;
};

struct ItemMaterial {
    double specular = 0.0;  // 0 to 1

    friend bool operator==(const ItemMaterial&, const ItemMaterial&) = default;
};

/// The meshes that glow (or shine): every mesh but `hiddenMesh` when the
/// list is empty.
struct ItemGlowMeshes {
    std::vector<std::int32_t> meshes;
    std::optional<std::int32_t> hiddenMesh;

    friend bool operator==(const ItemGlowMeshes&, const ItemGlowMeshes&) = default;
};

struct ItemGlow {
    /// Glow level per item level 0 to 15 (each 0 to 31); absent: the item
    /// level itself. See GetGlowLevel.
    std::optional<std::array<std::int32_t, 16>> level;
    std::string color = "orange";
    ItemGlowMeshes meshes;
    std::optional<std::int32_t> glowAgainInWhite;
    std::string shineColor = "white";
    bool shineWhite = false;
    ItemGlowMeshes shineMeshes;
    std::string shineBelowPlus3;
    std::string ancientColor = "azure";
    bool excellent = true;
    std::optional<std::int32_t> excellentMesh;
    std::optional<std::int32_t> excellentMeshWithoutSkin;

    friend bool operator==(const ItemGlow&, const ItemGlow&) = default;
};

/// The glow level drawn for an item of `itemLevel`: the level itself without
/// a level table, else the table's entry (levels below 0 use entry 0, above
/// 15 entry 15).
[[nodiscard]] std::int32_t GetGlowLevel(const ItemGlow& glow, int itemLevel);

struct ItemModelDefinition {
    std::int32_t group = 0;
    std::int32_t number = 0;
    std::string model;  // name of a SharedItemModel; empty when `file` is its own
    std::string file;   // below the game data folder
    std::vector<std::string> textureFolders;
    std::vector<std::int32_t> noneBlendMeshes;
    std::map<std::int32_t, std::string> meshNames;
    ItemInventoryPlacement inventory;
    ItemGroundPlacement ground;
    bool cloth = false;
    ItemGlow glow;
    ItemMaterial material;
    std::string renderStyle;
    std::string itemEffect;
    /// Value name -> the value as compact JSON text ("[1,0,0]", "2.5").
    std::map<std::string, std::string> renderStyleValues;
    std::map<std::string, std::string> itemEffectValues;

    friend bool operator==(const ItemModelDefinition&, const ItemModelDefinition&) = default;
};

/// A model file that many item types take whole through their `model`.
struct SharedItemModel {
    std::string name;
    std::string file;
    std::vector<std::string> textureFolders;
    std::vector<std::int32_t> noneBlendMeshes;
    std::map<std::int32_t, std::string> meshNames;

    friend bool operator==(const SharedItemModel&, const SharedItemModel&) = default;
};

/// A model drawn into one of the part model slots; belongs to no item type.
struct PartModel {
    std::string name;
    std::string file;
    std::vector<std::string> textureFolders;
    std::vector<std::int32_t> noneBlendMeshes;
    std::map<std::int32_t, std::string> meshNames;
    std::string renderStyle;

    friend bool operator==(const PartModel&, const PartModel&) = default;
};

/// True when `file` or `model` is set; every look-up, count, check and
/// writer uses this one test.
[[nodiscard]] inline bool IsDefined(const ItemModelDefinition& definition)
{
    return !definition.file.empty() || !definition.model.empty();
}

struct PartModelSlot {
    std::string_view name;
    int modelSlot;
};

/// The eleven part model slots in table order: a part model is drawn only
/// under one of these names.
[[nodiscard]] std::span<const PartModelSlot> GetPartModelSlots();

}  // namespace Data::Items
