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
    if (c0 != kEmptyByte && c1 != kEmptyByte) {
        parts.companionType = (c0 >> 4) * kItemsPerGroup + (((c0 & 0x01) << 8) | c1);
        parts.companionKind = static_cast<std::uint8_t>((c0 >> 1) & 0x07);
    }
    return parts;
}

std::optional<ClassicEquipment> DecodeClassicEquipment(std::span<const std::uint8_t> record)
{
    if (record.size() < kClassicEquipmentBytes)
        return std::nullopt;
    const auto b = [&](std::size_t i) { return static_cast<int>(record[i]); };
    ClassicEquipment e;
    e.weaponCodes[0] = ((b(11) & 0xF0) << 4) | b(0);
    e.weaponCodes[1] = ((b(12) & 0xF0) << 4) | b(1);
    const auto bit = [&](std::size_t i, int n) { return (b(i) >> n) & 1; };
    e.bodyCodes[0] = ((b(12) & 0x0F) << 5) | (bit(8, 7) << 4) | (b(2) >> 4);
    e.bodyCodes[1] = ((b(13) >> 4) << 5) | (bit(8, 6) << 4) | (b(2) & 0x0F);
    e.bodyCodes[2] = ((b(13) & 0x0F) << 5) | (bit(8, 5) << 4) | (b(3) >> 4);
    e.bodyCodes[3] = ((b(14) >> 4) << 5) | (bit(8, 4) << 4) | (b(3) & 0x0F);
    e.bodyCodes[4] = ((b(14) & 0x0F) << 5) | (bit(8, 3) << 4) | (b(4) >> 4);
    const int levels = b(5) * 65536 + b(6) * 256 + b(7);
    // Flag bits per slot: right hand bit 2, left hand bit 1, helm bit 7 down to boots bit 3.
    constexpr int kFlagBits[7] = {2, 1, 7, 6, 5, 4, 3};
    for (std::size_t slot = 0; slot < 7; ++slot) {
        e.levelCodes[slot] = static_cast<std::uint8_t>((levels >> (3 * slot)) & 7);
        e.excellent[slot] = bit(9, kFlagBits[slot]) != 0;
        e.setItem[slot] = bit(10, kFlagBits[slot]) != 0;
    }
    e.companionCode = static_cast<std::uint8_t>(b(4) & 3);
    e.uniriaWithSaddle = bit(9, 0) != 0;
    e.aura = bit(10, 0) != 0;
    e.darkHorse = bit(11, 0) != 0;
    e.headMark = bit(11, 1) != 0;
    e.vozuve = bit(11, 2) != 0;
    e.petCode = static_cast<std::uint8_t>(b(15) & 0xE0);
    e.vozuveKind = static_cast<std::uint8_t>(b(15) & 3);
    e.vozuveKindFour = bit(16, 0) != 0;
    return e;
}

}  // namespace Engine::Object
