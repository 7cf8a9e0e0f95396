#pragma once
// The one table of how item types are drawn: a definition slot per item
// type key (group x 512 + number, 8192 of them) with its glow, shine and
// ancient colours resolved to numbers, the shared models and the part
// models, a count of filled slots and a change counter.
//
// The item data loader fills it once the item model data loaded without a
// fatal issue (Build, SetSharedModels, SetPartModels); the model loader and
// the item renderer then only read it. A holder of model slot m reaches
// `models[m - ItemModelSlotBase]` and uses it only when it IsDefined. Caches
// of derived data keep `version` and rebuild when it differs. Set, Remove,
// Swap and the single shared model operations serve editing tools. No
// operation reports anything: keys out of range are ignored and unknown
// colour names resolve to black. Main thread; only the creation of the
// instance is safe against concurrent first use.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Data/Items/Models/ItemModelDefinition.h"

namespace Data::Effects {
struct GlowColorList;
}

namespace Data::Items {

/// The colours of one slot, resolved from its definition's names.
struct ItemModelColors {
    std::array<float, 3> glow{};
    std::array<float, 3> shine{};
    bool shineWhite = false;
    std::array<float, 3> ancient{};

    friend bool operator==(const ItemModelColors&, const ItemModelColors&) = default;
};

class ItemModelDatabase {
public:
    ItemModelDatabase();

    /// The one database, created on first use, destroyed at exit.
    [[nodiscard]] static ItemModelDatabase& GetInstance();

    /// Empties every slot, then stores each definition with an in-range
    /// group and number (a later one of a key replaces an earlier one).
    void Build(std::span<const ItemModelDefinition> definitions, const Effects::GlowColorList& colors);
    /// Stores one definition in the slot of its group and number, or empties
    /// that slot when the definition is not defined.
    void Set(const ItemModelDefinition& definition, const Effects::GlowColorList& colors);
    void Remove(int key);
    /// Exchanges two slots; each defined one takes the key of its new slot.
    void Swap(int keyA, int keyB);

    void SetSharedModels(std::span<const SharedItemModel> sharedModels);
    /// Replaces the shared model of the same name, or appends a copy.
    void SetSharedModel(const SharedItemModel& model);
    /// Removes every shared model named `name`.
    void RemoveSharedModel(std::string_view name);
    /// The first shared model named exactly `name`, or null; lives until the
    /// list changes.
    [[nodiscard]] const SharedItemModel* FindSharedModel(std::string_view name) const;

    void SetPartModels(std::span<const PartModel> partModels);
    /// The first part model named exactly `name`, or null.
    [[nodiscard]] const PartModel* FindPartModel(std::string_view name) const;

    std::vector<ItemModelDefinition> models;   // ItemModelKeyCount slots, never resized
    std::vector<ItemModelColors> colors;       // ItemModelKeyCount slots, never resized
    std::vector<SharedItemModel> sharedModels;
    std::vector<PartModel> partModels;
    std::int32_t modelCount = 0;
    std::int32_t version = 0;

private:
    void Store(int key, const ItemModelDefinition& definition, const Effects::GlowColorList& colorList);
};

}  // namespace Data::Items
