#include "ViewportFrames.h"

#include "Network/Protocol/ProtocolTestSupport.h"
#include "WorldTestSupport.h"

namespace vaar::test {
namespace {

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> PlayerFrame(const PlayerEntry& e)
{
    std::vector<std::uint8_t> body = Le16(e.key | (e.teleport ? 0x8000 : 0));
    Append(body, {Byte(e.x), Byte(e.y), Byte(e.targetX), Byte(e.targetY), Byte((e.direction << 4) | e.pkLevel), 0});
    Append(body, Le16(0x1234));
    Append(body, Le16(0x5678));
    Append(body, NameField(e.name));
    Append(body, {Byte(e.serverClass), Byte(e.state)});
    body.insert(body.end(), 25, 0xFF);
    body.push_back(Byte(static_cast<int>(e.buffs.size())));
    Append(body, e.buffs);
    return MakeFrame(0xC2, 0x12, body);
}

std::vector<std::uint8_t> MonsterEntryBytes(const MonsterEntry& e)
{
    std::vector<std::uint8_t> bytes = Be16(e.keyBytes);
    Append(bytes, {Byte(e.byte2Flags | (e.type >> 8)), Byte(e.type), Byte(e.x), Byte(e.y), Byte(e.targetX),
                   Byte(e.targetY), Byte(e.direction << 4), Byte(static_cast<int>(e.buffs.size()))});
    Append(bytes, e.buffs);
    return bytes;
}

std::vector<std::uint8_t> TransformEntryBytes(const TransformEntry& e)
{
    std::vector<std::uint8_t> bytes = Be16(e.keyBytes);
    Append(bytes, {Byte(e.x), Byte(e.y)});
    Append(bytes, Be16(e.type));
    Append(bytes, NameField(e.name));
    Append(bytes, {Byte(e.targetX), Byte(e.targetY), Byte((e.direction << 4) | e.pkLevel), Byte(e.serverClass), 0});
    bytes.insert(bytes.end(), 25, 0xFF);
    bytes.push_back(Byte(e.buffCount >= 0 ? e.buffCount : static_cast<int>(e.buffs.size())));
    Append(bytes, e.buffs);
    return bytes;
}

std::vector<std::uint8_t> SummonEntryBytes(const SummonEntry& e)
{
    std::vector<std::uint8_t> bytes = Be16(e.keyBytes);
    Append(bytes, Be16(e.type));
    Append(bytes, {Byte(e.x), Byte(e.y), Byte(e.targetX), Byte(e.targetY), Byte((e.direction << 4) | e.pkLevel)});
    Append(bytes, NameField(e.owner));
    bytes.push_back(Byte(static_cast<int>(e.buffs.size())));
    Append(bytes, e.buffs);
    return bytes;
}

std::vector<std::uint8_t> PreviewEntryBytes(const PreviewEntry& e)
{
    std::vector<std::uint8_t> bytes{Byte(e.kind)};
    if (e.kind == 1)
        Append(bytes, {Byte(e.classOrType), 0});
    else
        Append(bytes, Be16(e.classOrType));
    Append(bytes, Be16(e.key));
    Append(bytes, {Byte(e.x), Byte(e.y), 0, 0});
    bytes.insert(bytes.end(), 25, 0xFF);
    bytes.push_back(Byte(static_cast<int>(e.buffs.size())));
    Append(bytes, e.buffs);
    return bytes;
}

std::vector<std::uint8_t> ListFrame(std::uint8_t code, int count, const std::vector<std::vector<std::uint8_t>>& entries,
                                    std::size_t padTo)
{
    std::vector<std::uint8_t> body{Byte(count)};
    for (const auto& entry : entries)
        Append(body, entry);
    return MakeFrame(0xC2, code, body, padTo);
}

}  // namespace vaar::test
