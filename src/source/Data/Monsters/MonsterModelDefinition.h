#pragma once
// How one model slot of the monster or NPC range is loaded and drawn: model
// file, texture folders, animation speeds, special bones and meshes, part
// models, body box, named cues and timers, and bitmaps. Plain values.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Maps/MapRefs.h"

namespace Data::Monsters {

/// How a model file (of a model or of a part model) is loaded.
struct MonsterModelLoad {
    std::string file;                         // relative path ending in ".bmd"
    std::vector<std::string> textureFolders;  // searched in order
    std::vector<std::pair<int, float>> animationSpeeds;  // (animation, speed), sorted
    /// Set: exactly these animations hold their last frame. Set and empty
    /// differs from unset (the loader's defaults).
    std::optional<std::vector<int>> holdLastFrame;

    friend bool operator==(const MonsterModelLoad&, const MonsterModelLoad&) = default;
};

/// Texture folders used instead of the load's on the maps named.
struct MonsterModelMapFolders {
    std::vector<Maps::MapRef> maps;
    std::vector<std::string> folders;

    friend bool operator==(const MonsterModelMapFolders&, const MonsterModelMapFolders&) = default;
};

/// A named frame span of an animation; sound events play on it.
struct MonsterModelCue {
    std::string name;
    int animation = 0;
    std::pair<float, float> frames{0.0F, 0.0F};

    friend bool operator==(const MonsterModelCue&, const MonsterModelCue&) = default;
};

/// A named timer that ticks while the monster is in its animation.
struct MonsterModelTimer {
    std::string name;
    int animation = 0;
    int everyMs = 0;  // 1 to 60000

    friend bool operator==(const MonsterModelTimer&, const MonsterModelTimer&) = default;
};

/// An image file loaded into a fixed texture slot when the model opens.
struct MonsterModelBitmap {
    std::string file;
    std::string slot;          // a monster bitmap slot name
    bool linearFilter = false;  // "filter": "linear"
    bool repeatWrap = false;    // "wrap": "repeat"

    friend bool operator==(const MonsterModelBitmap&, const MonsterModelBitmap&) = default;
};

/// An extra model opened with the model; exactly one of slot and effect is set.
struct MonsterModelPart {
    std::string slot;    // an NPC slot name
    std::string effect;  // an effect type name
    MonsterModelLoad load;
    std::vector<Maps::MapRef> maps;  // empty: opens with the model

    friend bool operator==(const MonsterModelPart&, const MonsterModelPart&) = default;
};

struct MonsterModelBody {
    std::optional<std::array<float, 3>> min;
    std::optional<std::array<float, 3>> max;
    /// At most two bones 0-255; set and empty differs from unset.
    std::optional<std::vector<int>> linkBones;

    friend bool operator==(const MonsterModelBody&, const MonsterModelBody&) = default;
};

struct MonsterModelDefinition {
    std::string slot;  // the slot name as the file wrote it
    MonsterModelLoad load;
    std::vector<std::pair<int, std::string>> textureNames;  // (mesh, texture name), sorted
    std::vector<MonsterModelMapFolders> mapTextureFolders;
    std::optional<int> headBone;
    std::optional<int> streamMesh;
    std::vector<int> noneBlendMeshes;
    std::vector<MonsterModelCue> cues;
    std::vector<MonsterModelTimer> timers;
    std::vector<std::pair<std::string, int>> namedBones;  // in file order
    std::vector<MonsterModelBitmap> bitmaps;
    std::vector<MonsterModelPart> parts;
    MonsterModelBody body;

    friend bool operator==(const MonsterModelDefinition&, const MonsterModelDefinition&) = default;
};

}  // namespace Data::Monsters
