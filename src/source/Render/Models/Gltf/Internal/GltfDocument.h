#pragma once
// A glTF 2.0 document read from memory for the GLB loader: the container and
// its JSON are checked first (so that a buffer naming a URI or a short binary
// chunk is told apart from a file that is no glTF at all), then tinygltf
// parses it with file callbacks that refuse every outside file and an image
// callback that leaves images undecoded, and last every accessor, view,
// buffer range and reference is checked. Only the loader's sources include
// this header.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace Render::Models::Gltf::Internal {

enum class ParseStatus : std::uint8_t {
    Ok,
    Unreadable,        // no glTF JSON or GLB container, or tinygltf refused it
    BufferUri,         // a buffer names a URI (data URIs too)
    BuffersUnreadable, // a buffer has no data in the file
    Invalid,           // a reference or a byte range is out of bounds
};

struct Document {
    tinygltf::Model model;
    nlohmann::json json;             // the document's JSON, for extras
    std::vector<std::int32_t> parent; // per node, its parent node or -1
};

/// Parses `bytes` into `document`; `uriBuffer` gets the index of the buffer
/// that names a URI when the answer is BufferUri. Never throws.
[[nodiscard]] ParseStatus ParseDocument(std::span<const std::uint8_t> bytes, Document& document, int& uriBuffer);

/// Components of an accessor type (SCALAR 1 ... MAT4 16); 0 for none.
[[nodiscard]] int ComponentCount(int type);

/// Every component of every element of a checked accessor as floats, with
/// normalised integers mapped to [0, 1] or [-1, 1] and sparse values
/// applied; empty for an accessor index out of range.
[[nodiscard]] std::vector<float> ReadFloats(const tinygltf::Model& model, int accessor);

/// No value is infinite or NaN (true when empty).
[[nodiscard]] bool AllFinite(std::span<const float> values);

/// The "extras" object of a JSON element; none when it has none or they
/// are no JSON object.
[[nodiscard]] std::optional<nlohmann::json> Extras(const nlohmann::json* element);

/// The JSON of `array[index]` in the document (such as "nodes", 3); null
/// when absent.
[[nodiscard]] const nlohmann::json* Element(const Document& document, const char* array, int index);

/// A 4 x 4 matrix in rows, translation in the fourth column.
using Matrix4 = std::array<std::array<double, 4>, 4>;

[[nodiscard]] Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
/// The node's own transform: its matrix, or translation x rotation x scale.
[[nodiscard]] Matrix4 LocalTransform(const tinygltf::Node& node);
/// The node's transform in the scene: its ancestors' and its own.
[[nodiscard]] Matrix4 WorldTransform(const Document& document, int node);

}  // namespace Render::Models::Gltf::Internal
