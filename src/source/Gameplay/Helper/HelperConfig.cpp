#include "Gameplay/Helper/HelperConfig.h"

#include <cstdlib>

namespace VAARHelper {
namespace {

constexpr std::size_t kNamesAt = 65;
constexpr std::size_t kNameBytes = 15;
constexpr int kNames = 12;

std::int32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8));
}

std::uint8_t Bit(std::uint8_t byte, int bit)
{
    return static_cast<std::uint8_t>((byte >> bit) & 1);
}

}  // namespace

std::uint32_t ConfigDataSerDe::ConditionWord(std::uint8_t bits)
{
    std::uint32_t word = 0;
    if ((bits & 0x01) != 0)
        word |= kOnDelay;
    if ((bits & 0x02) != 0)
        word |= kOnCondition;
    word |= (bits & 0x04) != 0 ? kMonsterAttackingMe : kMonsterWithinRange;
    word |= kMoreThanTwo << ((bits >> 3) & 0x03);
    return word;
}

std::optional<_PetAttackConfig> ConfigDataSerDe::Deserialize(std::span<const std::uint8_t> b)
{
    if (b.size() < kConfigBytes)
        return std::nullopt;
    _PetAttackConfig c;
    c.pickJewel = Bit(b[1], 3);
    c.pickSetItem = Bit(b[1], 4);
    c.pickExcellent = Bit(b[1], 5);
    c.pickZud = Bit(b[1], 6);
    c.pickExtra = Bit(b[1], 7);
    c.huntingRange = b[2] & 0x0F;
    c.pickupRange = b[2] >> 4;
    c.returnSeconds = U16(b, 3);
    c.skills[0] = U16(b, 5);
    c.skills[1] = U16(b, 7);
    c.skillDelays[1] = U16(b, 9);
    c.skills[2] = U16(b, 11);
    c.skillDelays[2] = U16(b, 13);
    c.buffInterval = U16(b, 15);
    c.skills[3] = U16(b, 17);
    c.skills[4] = U16(b, 19);
    c.skills[5] = U16(b, 21);
    c.healPercent = (b[23] >> 4) * 10;
    c.potionPercent = (b[23] & 0x0F) * 10;
    c.partyHealPercent = (b[24] & 0x0F) * 10;
    c.usePotion = Bit(b[25], 0);
    c.autoHeal = Bit(b[25], 1);
    c.drainLife = Bit(b[25], 2);
    c.longDistanceCounter = Bit(b[25], 3);
    c.originalPosition = Bit(b[25], 4);
    c.combo = Bit(b[25], 5);
    c.party = Bit(b[25], 6);
    c.preferPartyHeal = Bit(b[25], 7);
    c.buffAllParty = Bit(b[26], 0);
    c.useDarkSpirits = Bit(b[26], 1);
    c.buffDuration = Bit(b[26], 2);
    c.conditions[1] = ConditionWord(static_cast<std::uint8_t>(b[26] >> 3));
    c.conditions[2] = ConditionWord(static_cast<std::uint8_t>(b[27] & 0x1F));
    c.repairItem = Bit(b[27], 5);
    c.pickAllNear = Bit(b[27], 6);
    c.pickSelected = Bit(b[27], 7);
    c.vudaRizoMode = b[28];
    c.pvpCounterattack = Bit(b[29], 0);
    c.autoAcceptFriend = Bit(b[29], 1);
    c.autoAcceptGuildMember = Bit(b[29], 2);
    c.basicAttackFallback = Bit(b[29], 3);
    for (int i = 0; i < kNames; ++i) {
        char field[kNameBytes + 1] = {};
        for (std::size_t j = 0; j < kNameBytes; ++j)
            field[j] = static_cast<char>(b[kNamesAt + kNameBytes * static_cast<std::size_t>(i) + j]);
        wchar_t wide[kNameBytes + 1] = {};
        const std::size_t converted = std::mbstowcs(wide, field, kNameBytes);
        // Empty and unconvertible names are skipped; equal ones collapse.
        if (converted == static_cast<std::size_t>(-1) || converted == 0 || wide[0] == L'\0')
            continue;
        c.extraNames.insert(std::wstring(wide, converted));
    }
    return c;
}

}  // namespace VAARHelper
