#pragma once
// The .bmd model file format without files: turning a whole file's bytes
// into a model record and a record into the bytes of a version 12 file.
// BMD::Open2 and BMD::Save2 (ZzzBMD.h) add the content store and the disk.
//
// File: "BMD", a version byte (10 plain body; 12 size + scrambled body;
// 14 size + two-stage enciphered region, body at offset 42). Body: a 32-byte
// name, mesh, bone and action counts (i16), then the meshes, the actions and
// the bones, packed little-endian.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BMD;

namespace Render::Models {

struct ModelFileKeys;

/// Largest body Save2 writes.
inline constexpr std::size_t kMaxSavedBody = 1048576;
/// Longest folder + file name Save2 accepts.
inline constexpr std::size_t kMaxSavedPathChars = 63;

/// Reads a whole file into `model` (released first). None on success;
/// otherwise the message for the render log ("[Open2] ERROR: ... in
/// <path>"), the record left empty. `path` only names the file in messages
/// (cut to 64 characters). Thread: any, for a record no other thread uses.
[[nodiscard]] std::optional<std::string> ReadModelFile(std::span<std::uint8_t> file, std::string_view path,
                                                       const ModelFileKeys& keys, BMD& model);

/// The model body in file layout (filler bytes zero); none with `error`
/// when a count is negative or the body would exceed kMaxSavedBody.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> WriteModelBody(const BMD& model, std::string& error);

/// A whole version 12 file of the body; none with `error` when the keys
/// lack the scrambler.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> WriteVersion12File(std::span<const std::uint8_t> body,
                                                                          const ModelFileKeys& keys,
                                                                          std::string& error);

}  // namespace Render::Models
