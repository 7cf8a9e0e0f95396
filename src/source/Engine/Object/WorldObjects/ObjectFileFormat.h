#pragma once
// The layout of a world's object file, on plain (descrambled) bytes:
//
//   offset 0  version 0..5
//          1  map number
//          2  record count, u16 little-endian, below 32768
//          4  count records of the version's size (0: 30, 1: 32, 2: 33,
//             3: 45, 4: 46, 5: 54 bytes), each starting with the type (i16),
//             position and angle (3 x f32 each) and scale (f32); the bytes
//             after the first 30 are not used.
//
// The stored file is the whole of it run through the model scrambler
// (Render/Models/Cipher/BmdScrambler.h) with the deployment's values.
// Pure functions: any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Object::WorldObjects {

struct ObjectFileRecord {
    std::int16_t type = 0;
    float position[3] = {};
    float angle[3] = {};
    float scale = 0.0f;
};

struct ObjectFileContents {
    std::uint8_t version = 0;
    std::uint8_t map = 0;
    std::vector<ObjectFileRecord> records;
};

enum class ObjectFileProblem : std::uint8_t {
    Corrupted,       // "File corrupted."
    UnknownVersion,  // "Unknown object file version."
};

/// The report text of a problem.
[[nodiscard]] const wchar_t* ObjectFileProblemText(ObjectFileProblem problem);

/// Record size of a version; none for versions above 5.
[[nodiscard]] std::optional<int> ObjectRecordSize(int version);

/// Reads plain bytes; every check comes before the first record is taken.
/// An empty file, a count with its top bit set or a file shorter than its
/// records is Corrupted; a file of 1 to 3 bytes or a version above 5 is
/// UnknownVersion.
[[nodiscard]] std::optional<ObjectFileContents> ParseObjectFile(std::span<const std::uint8_t> plain,
                                                                ObjectFileProblem& problem);

/// Plain bytes of a version 0 file with these records.
[[nodiscard]] std::vector<std::uint8_t> EncodeObjectFile(std::uint8_t map, std::span<const ObjectFileRecord> records);

}  // namespace Engine::Object::WorldObjects
