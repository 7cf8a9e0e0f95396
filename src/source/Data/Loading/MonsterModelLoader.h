#pragma once
// Opens monster and NPC models on demand from their definitions in the
// monster model database: the model file into its slot (or the GLB file the
// model file table names for a monster-range slot), the mesh textures,
// action speeds and held last frames, head bone, stream mesh, meshes drawn
// without blending, the part models, the sounds of every sound set linked
// to the slot, and the definition's bitmaps.
//
// Callers: the monster and NPC openers call Open when a slot is still
// empty; releasing the monster models calls ForgetMissingFiles; the world
// loader calls OpenMapParts; the monster sound events ask FindSoundNumber.
// A model file found missing is tried once per world. During an asset
// census only the files are named. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Audio/Ids/ESound.h"

namespace Data::Monsters {
struct MonsterSound;
struct MonsterSoundSet;
}  // namespace Data::Monsters

namespace Data::Monsters::ModelLoader {

/// Loads the slot's model as its definition says; false only when the slot
/// has no definition.
bool Open(std::int32_t slot);
/// Opens every part model restricted to maps that names this map and stage.
void OpenMapParts(std::int32_t map, std::int32_t stage);
/// Whether Open found the slot's model file missing since the last forget.
[[nodiscard]] bool IsFileMissing(std::int32_t slot);
void ForgetMissingFiles();
/// Whether the slot (monster or NPC range) holds a model with an action or a mesh.
[[nodiscard]] bool IsOpen(std::int32_t slot);

/// Every sound set linked to the model slot.
[[nodiscard]] std::vector<const MonsterSoundSet*> FindSoundSetsOfSlot(std::int32_t slot);
/// The id of the sound when it is a monster SOUND_ id, else its file's number.
[[nodiscard]] ESound SoundNumber(const MonsterSound& sound);
/// The number of the set's sound named `name` (its id, else its file), else
/// the monster SOUND_ id of that name, else none.
[[nodiscard]] std::optional<ESound> FindSoundNumber(const MonsterSoundSet& set, std::string_view name);
/// Loads one sound unless the same file is loaded under its number already.
void LoadSound(const MonsterSound& sound);

/// The server map and stage of the current world, which choose a model's
/// texture folders by map. Until the world loading provides it this answers
/// {-1, 0}: no map, so the definitions' own folders are used.
std::function<std::pair<std::int32_t, std::int32_t>()>& CurrentServerMap();

}  // namespace Data::Monsters::ModelLoader
