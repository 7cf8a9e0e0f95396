#pragma once
// Applies one entry of the model file table to a model slot that holds its
// legacy model: the GLB file replaces the model, then the replaced model's
// textures are loaded from the caller's folders and from the images inside
// the GLB file; textures still missing are logged once per mesh.
//
// Only the monster model loader calls these, right after it opened the
// slot's legacy model. Main thread.

#include <cstdint>
#include <span>
#include <string>

class BMD;

namespace Data::Models {

struct ModelFiles;
struct ModelFileEntry;

/// True when the table has an entry for the slot and its GLB file replaced
/// the model; otherwise the model is untouched (a refused file is logged by
/// the GLB loader).
[[nodiscard]] bool ApplyModelFile(BMD& model, std::int32_t slot, const ModelFiles& table);

/// Loads the replaced slot's textures (folders below Data\, with a trailing
/// backslash) and its embedded images. Nothing without an entry.
void OpenModelFileTextures(std::int32_t slot, std::span<const std::wstring> folders, const ModelFiles& table);

/// "Data\" and the entry's file with backslashes: the texture name of the
/// GLB file's images.
[[nodiscard]] std::wstring ModelFileTextureName(const ModelFileEntry& entry);

}  // namespace Data::Models
