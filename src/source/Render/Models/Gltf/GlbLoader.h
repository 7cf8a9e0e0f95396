#pragma once
// Replacing a legacy model's meshes and skeleton by a glTF 2.0 file (in
// practice GLB: every buffer must be in the file). The file's skin becomes
// the model's skeleton (legacy bone i is the joint of its name, further
// joints follow), its animations become clips that the legacy actions play
// (the clip the model file table names for an action, or the one named
// "action%02d"), its meshes become legacy-sized meshes with weighted skin
// data, and nodes whose extras carry "lod" 1 or 2 become coarser levels of
// detail. Images embedded in the file are recorded for EmbeddedTextures.h.
//
// The first convention the file breaks ends the load: the model stays
// exactly as it was, the reason goes into `error` and one warning to the
// render log ("Model file <path> is not used, <reason>; the BMD stays.").

#include <filesystem>
#include <map>
#include <string>

#include "Data/Models/ModelFileSettings.h"

class BMD;

namespace Render::Models::Gltf {

/// Clip settings of the model file table's entry, by action index.
using ActionClips = std::map<int, Data::Models::ActionClip>;

/// Replaces `model` (opened, of its own, not yet replaced) by the glTF/GLB
/// file at `path` (read through the content store). True on success, with
/// the model's GltfModel set; false with `error` (cleared first) and the
/// model unchanged. Runs on the caller's thread; the model must not be
/// drawn or animated meanwhile.
[[nodiscard]] bool LoadGlbIntoBmd(BMD& model, const std::filesystem::path& path, const ActionClips& clips,
                                  std::string& error, const Data::Models::LodSettings& lodSettings);

}  // namespace Render::Models::Gltf
