#pragma once
// Puts the 3D model of every item type into its slot of the model table:
// item type t (group x 512 + number) lives in slot 1206 + t, the part
// models in the fixed slots of GetPartModelSlots.
//
// Start-up step 4 calls OpenModels after the item model data loaded
// (CItemDataHandler::LoadModels) and OpenPartModel for the part slots,
// step 5 OpenTextures, step 6 the last part model; step 9 takes the
// problem notice (ModelLoader::TakeProblemMessage). A shared model is
// opened once per call and the other item types share its data. Every
// problem met is logged and kept in the problem list (part model problems
// are only logged). Main thread only; the model table must exist for
// OpenModels and OpenTextures, the others do nothing without it.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Data/Items/Models/ItemModelProblem.h"

namespace Data::Items::ModelLoader {

/// Whether a render style or item effect of a name exists.
struct LookNames {
    bool (*renderStyleExists)(std::string_view name) = nullptr;
    bool (*itemEffectExists)(std::string_view name) = nullptr;
};

/// Opens the model of every item type that has one.
void OpenModels(const LookNames& looks);
/// Loads the mesh textures of every item type with a model whose slot a
/// glTF model did not replace.
void OpenTextures();
/// Opens the part model of one part slot with its textures.
void OpenPartModel(std::int32_t slot, const LookNames& looks);
/// Opens the listed types again (after their model data changed) and
/// returns the problems found meanwhile; the problem list keeps only what
/// it held before.
[[nodiscard]] std::vector<ItemModelProblem> ReopenModels(std::span<const std::int32_t> itemTypes,
                                                         const LookNames& looks);
/// Exchanges the opened models (and specular strengths) of two item types.
void SwapOpenedModels(std::int32_t a, std::int32_t b);

}  // namespace Data::Items::ModelLoader
