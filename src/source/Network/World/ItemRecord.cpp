#include "Network/World/ItemRecord.h"

#include <algorithm>

#include "Core/Platform/DebugConsole.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/PacketDebugRing.h"

namespace Network::World {
namespace {

constexpr int kWarningLine = 3;
constexpr std::uint8_t kFlagOption = 0x01;
constexpr std::uint8_t kFlagLuck = 0x02;
constexpr std::uint8_t kFlagSkill = 0x04;
constexpr std::uint8_t kFlagExcellent = 0x08;
constexpr std::uint8_t kFlagAncient = 0x10;
constexpr std::uint8_t kFlagHarmony = 0x20;
constexpr std::uint8_t kFlagAddOption = 0x40;
constexpr std::uint8_t kFlagSockets = 0x80;

}  // namespace

ItemRecordLayout LayOutItemRecord(std::span<const std::uint8_t> record)
{
    ItemRecordLayout layout;
    const std::uint8_t flags = record.size() > 4 ? record[4] : 0;
    int at = kItemRecordMinimum;
    auto take = [&](std::uint8_t flag, int& field) {
        if ((flags & flag) != 0)
            field = at++;
    };
    take(kFlagOption, layout.option);
    take(kFlagExcellent, layout.excellent);
    take(kFlagAncient, layout.ancient);
    take(kFlagHarmony, layout.harmony);
    if ((flags & kFlagSockets) != 0) {
        layout.socketCount = at++;
        if (static_cast<std::size_t>(layout.socketCount) < record.size())
            layout.sockets = record[static_cast<std::size_t>(layout.socketCount)] & 0x0F;
        at += layout.sockets;
    }
    layout.length = at;
    return layout;
}

std::int32_t CalcItemLength(std::span<const std::uint8_t> record)
{
    const auto available = static_cast<std::int32_t>(record.size());
    if (available < kItemRecordMinimum) {
        LogSafeCastSizeMismatch("item", record.size(), kItemRecordMinimum);
        return available;
    }
    const ItemRecordLayout layout = LayOutItemRecord(record);
    if (layout.length > available) {
        CvaarConsoleDebug::GetInstance().Write(kWarningLine, L"Item data cut short: %d of %d bytes", available,
                                               layout.length);
        return available;
    }
    return layout.length;
}

std::optional<ItemCreationParams> DecodeItemRecord(std::span<const std::uint8_t> record)
{
    if (record.size() < static_cast<std::size_t>(kItemRecordMinimum))
        return std::nullopt;
    const ItemRecordLayout layout = LayOutItemRecord(record);
    if (static_cast<std::size_t>(layout.length) > record.size())
        return std::nullopt;
    auto at = [&](int offset) { return record[static_cast<std::size_t>(offset)]; };

    ItemCreationParams params;
    params.group = record[0] >> 4;
    params.number = ((record[0] & 0x0F) << 8) | record[1];
    params.type = params.group * 512 + params.number;
    params.level = record[2];
    params.durability = record[3];
    const std::uint8_t flags = record[4];
    params.luck = (flags & kFlagLuck) != 0 ? 1 : 0;
    params.skill = (flags & kFlagSkill) != 0 ? 1 : 0;
    params.addOption = (flags & kFlagAddOption) != 0 ? 1 : 0;
    if (layout.option >= 0) {
        params.optionLevel = at(layout.option) & 0x0F;
        params.optionType = at(layout.option) >> 4;
    }
    if (layout.excellent >= 0)
        params.excellent = at(layout.excellent) & 0x3F;
    if (layout.ancient >= 0) {
        params.ancientOption = at(layout.ancient) & 0x0F;
        params.ancientBonus = at(layout.ancient) >> 4;
    }
    if (layout.harmony >= 0) {
        params.harmonyType = at(layout.harmony) >> 4;
        params.harmonyLevel = at(layout.harmony) & 0x0F;
    }
    if (layout.socketCount >= 0) {
        params.bonusSocketOption = at(layout.socketCount) >> 4;
        const int kept = std::min(layout.sockets, kItemSocketsKept);
        params.socketCount = static_cast<std::uint8_t>(kept);
        for (int i = 0; i < kept; ++i) {
            const std::uint8_t value = at(layout.socketCount + 1 + i);
            const auto slot = static_cast<std::size_t>(i);
            params.socketBytes[slot] = value;
            params.socketOptions[slot] = value == kEmptySocket ? kEmptySocket : static_cast<std::uint8_t>(value % 50);
            params.socketLevels[slot] = value == kEmptySocket ? 0 : static_cast<std::uint8_t>(value / 50 + 1);
        }
    }
    return params;
}

tagITEM ItemFromParameters(const ItemCreationParams& params)
{
    tagITEM item;
    item.Type = static_cast<std::int16_t>(params.type);
    item.Level = params.level;
    item.Durability = params.durability;
    item.HasLuck = params.luck;
    item.HasSkill = params.skill;
    item.AdditionalOption = params.optionLevel;
    item.OptionKind = params.optionType;
    item.ExcellentFlags = params.excellent;
    item.AncientOption = params.ancientOption;
    item.AncientBonus = params.ancientBonus;
    item.HarmonyOption = params.harmonyType;
    item.HarmonyLevel = params.harmonyLevel;
    item.SocketCount = params.socketCount;
    for (std::size_t i = 0; i < params.socketBytes.size(); ++i) {
        item.SocketRaw[i] = params.socketBytes[i];
        item.SocketSeed[i] = params.socketOptions[i];
        item.SocketSphere[i] = params.socketLevels[i];
    }
    item.Timed = 0;
    item.Expired = 0;
    item.ExpireTime = 0;
    return item;
}

}  // namespace Network::World
