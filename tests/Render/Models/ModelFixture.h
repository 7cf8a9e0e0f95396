#pragma once
// Small models for the model tests: a description, a record built from it
// in memory, and the bytes of a version 10 file written here (not by the
// library's writer).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Render/Models/ZzzBMD.h"

namespace vaar::test {

struct KeySpec {
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};  // radians
};

struct BoneSpec {
    std::string name;
    std::int16_t parent = -1;
    bool dummy = false;
    std::vector<std::vector<KeySpec>> keys;  // per action, per key
};

struct ActionSpec {
    int keys = 0;
    bool lock = false;
    std::vector<std::array<float, 3>> positions;
};

struct MeshSpec {
    std::string texture;
    std::int16_t textureSlot = 0;
    std::vector<Vertex_t> vertices;
    std::vector<Normal_t> normals;
    std::vector<TexCoord_t> texCoords;
    std::vector<Triangle_t> triangles;
};

struct ModelRecipe {
    std::string name;
    std::vector<MeshSpec> meshes;
    std::vector<ActionSpec> actions;
    std::vector<BoneSpec> bones;
};

/// Fills `model` (released first) as a file load would, Loaded set.
void BuildModel(const ModelRecipe& recipe, BMD& model);

/// The body of the model in file layout.
[[nodiscard]] std::vector<std::uint8_t> ModelBody(const ModelRecipe& recipe);

/// "BMD", version 10, the body.
[[nodiscard]] std::vector<std::uint8_t> Version10File(const ModelRecipe& recipe);

/// A two-bone skeleton with one mesh and two actions, named as characters
/// are ("Bip01", "Bip01 Head"), for tests that need any model.
[[nodiscard]] ModelRecipe SmallModel();

/// A triangle with these three corners (vertex, normal and coordinate
/// indices alike), edges unlinked.
[[nodiscard]] Triangle_t MakeTriangle(std::int16_t a, std::int16_t b, std::int16_t c);

}  // namespace vaar::test
