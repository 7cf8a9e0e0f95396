#include "Scenes/Cameras/CameraWalkScript.h"

#include <algorithm>
#include <bit>

namespace Scenes::Cameras {
namespace {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t Remaining() const { return m_bytes.size() - m_offset; }

    bool U32(std::uint32_t& value)
    {
        if (Remaining() < 4)
            return false;
        value = static_cast<std::uint32_t>(m_bytes[m_offset]) |
                static_cast<std::uint32_t>(m_bytes[m_offset + 1]) << 8 |
                static_cast<std::uint32_t>(m_bytes[m_offset + 2]) << 16 |
                static_cast<std::uint32_t>(m_bytes[m_offset + 3]) << 24;
        m_offset += 4;
        return true;
    }
    bool I32(std::int32_t& value)
    {
        std::uint32_t raw = 0;
        if (!U32(raw))
            return false;
        value = std::bit_cast<std::int32_t>(raw);
        return true;
    }
    bool F32(float& value)
    {
        std::uint32_t raw = 0;
        if (!U32(raw))
            return false;
        value = std::bit_cast<float>(raw);
        return true;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
};

void PutU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

}  // namespace

CameraWalkScriptRead ReadCameraWalkScript(std::span<const std::uint8_t> bytes)
{
    CameraWalkScriptRead read;
    ByteReader reader(bytes);
    std::uint32_t magic = 0;
    std::uint32_t count = 0;
    if (!reader.U32(magic) || magic != kCameraWalkScriptMagic || !reader.U32(count))
        return read;
    // The count is only a claim: room is reserved for the records present.
    read.wayPoints.reserve(std::min<std::size_t>(count, reader.Remaining() / kCameraWayPointBytes));
    for (std::uint32_t index = 0; index < count; ++index) {
        if (reader.Remaining() < kCameraWayPointBytes)
            return read;
        CameraWayPoint point;
        (void)reader.I32(point.tile);
        (void)reader.F32(point.x);
        (void)reader.F32(point.y);
        (void)reader.F32(point.z);
        (void)reader.I32(point.delay);
        (void)reader.F32(point.moveAccel);
        (void)reader.F32(point.distanceLevel);
        read.wayPoints.push_back(point);
    }
    read.complete = true;
    return read;
}

std::string WriteCameraWalkScript(std::span<const CameraWayPoint> wayPoints)
{
    std::string out;
    out.reserve(8 + wayPoints.size() * kCameraWayPointBytes);
    PutU32(out, kCameraWalkScriptMagic);
    PutU32(out, static_cast<std::uint32_t>(wayPoints.size()));
    for (const CameraWayPoint& point : wayPoints) {
        PutU32(out, std::bit_cast<std::uint32_t>(point.tile));
        PutU32(out, std::bit_cast<std::uint32_t>(point.x));
        PutU32(out, std::bit_cast<std::uint32_t>(point.y));
        PutU32(out, std::bit_cast<std::uint32_t>(point.z));
        PutU32(out, std::bit_cast<std::uint32_t>(point.delay));
        PutU32(out, std::bit_cast<std::uint32_t>(point.moveAccel));
        PutU32(out, std::bit_cast<std::uint32_t>(point.distanceLevel));
    }
    return out;
}

}  // namespace Scenes::Cameras
