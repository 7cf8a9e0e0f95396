#include "Engine/Object/WorldObjects/ObjectFileFormat.h"

#include <array>
#include <cstring>

namespace Engine::Object::WorldObjects {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kCommonRecordBytes = 30;
constexpr std::array<int, 6> kRecordSizes = {30, 32, 33, 45, 46, 54};

float ReadFloat(const std::uint8_t* p)
{
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteFloat(std::vector<std::uint8_t>& out, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace

const wchar_t* ObjectFileProblemText(ObjectFileProblem problem)
{
    return problem == ObjectFileProblem::UnknownVersion ? L"Unknown object file version." : L"File corrupted.";
}

std::optional<int> ObjectRecordSize(int version)
{
    if (version < 0 || version >= static_cast<int>(kRecordSizes.size()))
        return std::nullopt;
    return kRecordSizes[static_cast<std::size_t>(version)];
}

std::optional<ObjectFileContents> ParseObjectFile(std::span<const std::uint8_t> plain, ObjectFileProblem& problem)
{
    if (plain.empty()) {
        problem = ObjectFileProblem::Corrupted;
        return std::nullopt;
    }
    const std::optional<int> recordSize = ObjectRecordSize(plain[0]);
    if (!recordSize || plain.size() < kHeaderBytes) {
        problem = ObjectFileProblem::UnknownVersion;
        return std::nullopt;
    }
    const std::uint16_t count = static_cast<std::uint16_t>(plain[2] | (plain[3] << 8));
    const std::size_t size = static_cast<std::size_t>(*recordSize);
    if ((count & 0x8000u) != 0 || plain.size() < kHeaderBytes + count * size) {
        problem = ObjectFileProblem::Corrupted;
        return std::nullopt;
    }

    ObjectFileContents contents;
    contents.version = plain[0];
    contents.map = plain[1];
    contents.records.resize(count);
    const std::uint8_t* p = plain.data() + kHeaderBytes;
    for (ObjectFileRecord& record : contents.records) {
        record.type = static_cast<std::int16_t>(p[0] | (p[1] << 8));
        for (int i = 0; i < 3; ++i) {
            record.position[i] = ReadFloat(p + 2 + 4 * i);
            record.angle[i] = ReadFloat(p + 14 + 4 * i);
        }
        record.scale = ReadFloat(p + 26);
        p += size;
    }
    return contents;
}

std::vector<std::uint8_t> EncodeObjectFile(std::uint8_t map, std::span<const ObjectFileRecord> records)
{
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + records.size() * kCommonRecordBytes);
    const auto count = static_cast<std::uint16_t>(records.size());
    out.push_back(0);
    out.push_back(map);
    out.push_back(static_cast<std::uint8_t>(count & 0xFF));
    out.push_back(static_cast<std::uint8_t>(count >> 8));
    for (const ObjectFileRecord& record : records) {
        const auto type = static_cast<std::uint16_t>(record.type);
        out.push_back(static_cast<std::uint8_t>(type & 0xFF));
        out.push_back(static_cast<std::uint8_t>(type >> 8));
        for (float v : record.position)
            WriteFloat(out, v);
        for (float v : record.angle)
            WriteFloat(out, v);
        WriteFloat(out, record.scale);
    }
    return out;
}

}  // namespace Engine::Object::WorldObjects
