#pragma once
// What the item model loader found wrong while it opened the model and the
// textures of an item type, and every text made of it: the one-line
// description, the log line and the start-up message that lists at most a
// few of the problems that leave items drawn incompletely.
//
// Records are plain values; the texts are built on demand. The message
// names items through the item database; the log line needs none.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Data::Items {

class ItemDatabase;

enum class ItemModelProblemType : std::uint32_t {
    modelFileUnreadable = 0,
    textureMissing = 1,
    textureNotLoadable = 2,
    textureFromOtherModel = 3,
    noneBlendMeshOutOfRange = 4,
    glowMeshOutOfRange = 5,
    unknownRenderStyle = 6,
    unknownItemEffect = 7,
};

struct ItemModelProblem {
    ItemModelProblemType type = ItemModelProblemType::modelFileUnreadable;
    std::int32_t group = 0;
    std::int32_t number = 0;
    std::string file;                         // the definition's model file
    std::int32_t mesh = -1;                   // -1 when about no mesh
    std::string texture;                      // as the mesh names it
    std::vector<std::string> textureFolders;  // searched, in order, below Data/
    std::string loadedTexture;                // another model's texture used instead
    std::int32_t meshCount = 0;
    std::string glowKey;                      // "glow.meshes" and the like
    std::string lookName;
    std::string model;                        // the shared model's name, if any

    /// Types 0 to 2 leave the item drawn incompletely; the others are
    /// warnings that only reach the log.
    [[nodiscard]] bool IsError() const;
    /// One line of the start-up message, naming the item by its log name.
    [[nodiscard]] std::string ToString(const ItemDatabase& database) const;
    /// One log line, naming the item by group and number.
    [[nodiscard]] std::string ToLogString() const;

    friend bool operator==(const ItemModelProblem&, const ItemModelProblem&) = default;
};

/// The start-up message about the error problems (types 0 to 2), listing at
/// most `maxListed` of them in order, then "... and N more" and where the
/// log is; empty when there is no error problem.
[[nodiscard]] std::string DescribeItemModelErrors(std::span<const ItemModelProblem> problems,
                                                  const ItemDatabase& database, std::size_t maxListed);

}  // namespace Data::Items
