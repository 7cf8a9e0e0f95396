#pragma once
// GLB files written by the tests: a JSON document and a binary chunk built
// piece by piece, with helpers for the skinned shape the GLB loader wants
// (joints, a skin with inverse binds, skinned primitives, clips). The JSON
// stays open to the test, so a test can break any convention on purpose.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vaar::test {

class GlbScene {
public:
    GlbScene();

    nlohmann::json json;
    std::vector<std::uint8_t> bin;

    /// A buffer view over these bytes (4-aligned in the binary chunk).
    int View(const void* data, std::size_t bytes);
    /// A FLOAT accessor of `type` ("SCALAR", "VEC3", "MAT4" ...).
    int Floats(std::span<const float> values, const char* type);
    /// An UNSIGNED_BYTE (5121), UNSIGNED_SHORT (5123) or UNSIGNED_INT (5125)
    /// accessor.
    int Integers(std::span<const std::uint32_t> values, int componentType, const char* type, bool normalized = false);
    /// Appends `item` to the JSON array `array`; its index.
    int Append(const char* array, nlohmann::json item);

    /// The GLB file.
    [[nodiscard]] std::vector<std::uint8_t> Glb() const;
    /// The glTF JSON file with the binary chunk as a data URI in buffer 0.
    [[nodiscard]] std::string JsonWithDataUri() const;
};

struct JointSpec {
    std::string name;
    int parent = -1;  // index into the joint list
    std::array<float, 3> translation{};
};

/// Adds one node per joint (parents linking their children) and a skin
/// listing them in the given order with inverse binds of their rest
/// translations; the parentless joints join the scene. The index of the
/// first joint node.
int AddSkin(GlbScene& scene, const std::vector<JointSpec>& joints);

struct PrimitiveSpec {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;  // default (0, 0, 1)
    std::vector<std::array<float, 2>> texCoords;  // default (0, 0)
    std::vector<std::array<std::uint32_t, 4>> joints;  // default joint 0
    std::vector<std::array<float, 4>> weights;  // default (1, 0, 0, 0)
    std::vector<std::uint32_t> indices;
    int material = -1;
    nlohmann::json extras;  // null for none
};

/// Adds a mesh of these primitives and a node on skin 0 with it; the node's
/// index. `extras` go on the node (null for none).
int AddMeshNode(GlbScene& scene, const std::vector<PrimitiveSpec>& primitives, const std::string& name = "body",
                const nlohmann::json& extras = nullptr);

/// One triangle on joint 0 with corners (0, 0, 0), (1, 0, 0), (0, 1, 0).
[[nodiscard]] PrimitiveSpec Triangle();

/// A primitive of `count` separate triangles (3 vertices each).
[[nodiscard]] PrimitiveSpec SeparateTriangles(int count);

/// Adds an animation with one sampler and channel per entry.
struct ChannelSpec {
    int node = 0;
    std::string path;  // "translation", "rotation", "scale"
    std::vector<float> times;
    std::vector<float> values;
    std::string interpolation = "LINEAR";
};
int AddAnimation(GlbScene& scene, const std::string& name, const std::vector<ChannelSpec>& channels);

/// An image stored in the file's binary chunk; its texture's index.
int AddEmbeddedTexture(GlbScene& scene, std::span<const std::uint8_t> bytes, const std::string& mimeType,
                       const std::string& name = {});

enum class PngKind : std::uint8_t { Rgb, Rgba, Grey, Palette };

/// A PNG of width x height filled with one colour (grey takes its red; a
/// palette holds that colour alone, without transparency).
[[nodiscard]] std::vector<std::uint8_t> PngBytes(int width, int height, PngKind kind,
                                                 std::array<std::uint8_t, 4> colour = {10, 20, 30, 255});
/// RGBA when `alpha`, else RGB.
[[nodiscard]] std::vector<std::uint8_t> PngBytes(int width, int height, bool alpha,
                                                 std::array<std::uint8_t, 4> colour = {10, 20, 30, 255});

}  // namespace vaar::test
