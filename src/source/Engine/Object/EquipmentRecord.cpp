#include "Engine/Object/EquipmentRecord.h"

namespace Engine::Object {
namespace {

constexpr std::uint8_t kEmptyByte = 0xFF;

EquipmentPart DecodeTriple(std::uint8_t t0, std::uint8_t t1, std::uint8_t t2)
{
    EquipmentPart part;
    if (t0 == kEmptyByte || t1 == kEmptyByte)
        return part;
    const int group = t0 >> 4;
    const int index = ((t0 & 0x0F) << 8) | t1;
    if (index >= kItemsPerGroup)
        return part;
    part.itemType = group * kItemsPerGroup + index;
    part.levelCode = static_cast<std::uint8_t>(t2 >> 4);
    part.excellent = (t2 & 0x08) != 0;
    part.setItem = (t2 & 0x04) != 0;
    return part;
}

}  // namespace

EquipmentParts DecodeExtendedEquipment(std::span<const std::uint8_t> record)
{
    EquipmentParts parts;
    if (record.size() < kExtendedEquipmentBytes)
        return parts;
    for (std::size_t i = 0; i < parts.worn.size(); ++i)
        parts.worn[i] = DecodeTriple(record[3 * i], record[3 * i + 1], record[3 * i + 2]);
    const std::uint8_t w0 = record[21];
    const std::uint8_t w1 = record[22];
    if (w0 != kEmptyByte && w1 != kEmptyByte)
        parts.wingsType = (w0 >> 4) * kItemsPerGroup + ((w0 & 0x0F) << 4) + w1;
    const std::uint8_t c0 = record[23];
    const std::uint8_t c1 = record[24];
    if (c0 != kEmptyByte && c1 != kEmptyByte)
        parts.companionType = (c0 >> 4) * kItemsPerGroup + (((c0 & 0x01) << 8) | c1);
    return parts;
}

}  // namespace Engine::Object
