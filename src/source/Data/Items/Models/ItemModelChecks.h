#pragma once
// Load-time checks of the item models, shared models and part models, and
// the one step that changes them: giving the items that name a shared model
// its file data.
//
// Each appends issues to the caller's list in the order found and never
// stops early; the caller decides what a fatal issue means (in the game,
// any fatal issue fails the item model load). Issues about one item carry
// its group and number and an empty file, which the folder loader fills
// with the group's file name.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/Models/ItemModelDefinition.h"

namespace Data::Effects {
struct GlowColor;
struct Shine;
}  // namespace Data::Effects

namespace Data::Items {

struct ItemDefinition;

/// Says whether a look (render style or item effect) of that name exists.
using LookTest = std::function<bool(std::string_view name)>;

inline constexpr std::string_view GlowColorsFile = "Data/Effects/GlowColors.json";
inline constexpr std::string_view ShinesFile = "Data/Effects/Shines.json";

/// Copies the file, texture folders, none-blend meshes and mesh names of the
/// first shared model of each name into every model that names it; reports
/// repeated shared models, unknown names (at "model") and unused ones.
void ApplySharedItemModels(std::vector<ItemModelDefinition>& models, std::span<const SharedItemModel> sharedModels,
                           const std::string& file, std::vector<ItemDataIssue>& issues);
/// A second and every later model of one item type is fatal.
void ValidateItemModels(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues);
/// The three default colours must exist, and every model's glow, shine and
/// ancient colour must name one.
void ValidateItemModelGlowColors(std::span<const ItemModelDefinition> models,
                                 std::span<const Effects::GlowColor> colors, std::vector<ItemDataIssue>& issues);
/// A set `shineBelowPlus3` must name a shine.
void ValidateItemModelShines(std::span<const ItemModelDefinition> models, std::span<const Effects::Shine> shines,
                             std::vector<ItemDataIssue>& issues);
/// A defined model without an item entry is an error (saving path only).
void ValidateModelsHaveItemEntries(std::span<const ItemDefinition> items,
                                   std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues);
/// Warnings: names outside the slot table, unknown render styles (when
/// `renderStyleExists` is set) and slots without a part model.
void ValidatePartModels(std::span<const PartModel> partModels, const LookTest& renderStyleExists,
                        std::vector<ItemDataIssue>& issues);
/// Warnings for render styles and item effects that name no look.
void ValidateItemModelLooks(std::span<const ItemModelDefinition> models, const LookTest& renderStyleExists,
                            const LookTest& itemEffectExists, std::vector<ItemDataIssue>& issues);
/// Warnings for model files that several items name directly.
void ValidateDirectlySharedModelFiles(std::span<const ItemModelDefinition> models,
                                      std::vector<ItemDataIssue>& issues);

/// The editor's check before saving: each group's text (and the shared
/// model text) as the writers would save it, read back; the fatal issues of
/// that reading are appended.
void ValidateItemModelsAsWritten(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues);
void ValidateSharedItemModelsAsWritten(std::span<const SharedItemModel> sharedModels,
                                       std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
