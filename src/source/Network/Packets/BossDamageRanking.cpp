#include "Network/Packets/BossDamageRanking.h"

#include "Network/Packets/Internal/RankingFields.h"

namespace Network::BossDamageRanking {
namespace {

constexpr std::size_t kHead = 18;
constexpr std::size_t kRow = 14;

}  // namespace

bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out)
{
    using namespace Network::RankingFields;
    if (frame == nullptr || length < static_cast<std::int32_t>(kHead))
        return false;
    if (frame[0] != 0xC2 || frame[3] != 0xCD || frame[4] != 0x01)
        return false;
    const std::size_t declared = FrameLength(frame);
    if (declared < kHead || declared > static_cast<std::size_t>(length))
        return false;
    const std::uint8_t count = frame[13];
    if (count > 3 || declared < kHead + kRow * count)
        return false;

    Ranking ranking;
    ranking.bossIndex = BigEndian16(frame + 5) & 0x7FFF;
    ranking.extra = frame[7];
    ranking.totalDamage = LittleEndian32(frame + 8);
    ranking.ownPlace = frame[12];
    ranking.count = count;
    ranking.ownDamage = LittleEndian32(frame + 14);
    for (std::size_t row = 0; row < count; ++row) {
        const std::uint8_t* at = frame + kHead + kRow * row;
        ranking.entries[row] = {Latin1Name(at), LittleEndian32(at + kNameField)};
    }
    out = std::move(ranking);
    return true;
}

void Store::Apply(const Ranking& ranking, std::uint64_t now)
{
    Slot* target = nullptr;
    for (Slot& slot : m_slots) {
        if (slot.inUse && slot.ranking.bossIndex == ranking.bossIndex) {
            target = &slot;
            break;
        }
    }
    if (ranking.count == 0) {
        if (target != nullptr)
            *target = Slot{};
        return;
    }
    if (target == nullptr) {
        for (Slot& slot : m_slots) {
            if (!slot.inUse) {
                target = &slot;
                break;
            }
        }
    }
    if (target == nullptr) {
        target = &m_slots[0];
        for (Slot& slot : m_slots) {
            if (slot.stamp < target->stamp)
                target = &slot;
        }
    }
    ++m_applyCounter;
    target->inUse = true;
    target->stamp = m_applyCounter;
    target->receivedAt = now;
    target->ranking = ranking;
}

const Ranking* Store::Find(std::uint16_t bossIndex, std::uint64_t now) const
{
    for (const Slot& slot : m_slots) {
        if (!slot.inUse || slot.ranking.bossIndex != bossIndex)
            continue;
        // A clock that went back keeps the ranking fresh rather than hiding it.
        if (slot.receivedAt <= now && now - slot.receivedAt > kFreshMilliseconds)
            return nullptr;
        return &slot.ranking;
    }
    return nullptr;
}

void Store::Clear()
{
    m_slots = {};
    m_applyCounter = 0;
}

Store& Rankings()
{
    static Store store;
    return store;
}

}  // namespace Network::BossDamageRanking
