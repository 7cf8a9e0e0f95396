#include "GameLogic/Items/JewelBank.h"

namespace GameLogic::Items {
namespace {

constexpr int kHead = 5;
constexpr int kRow = 11;

std::uint16_t U16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace

JewelBank& JewelBank::Instance()
{
    static JewelBank bank;
    return bank;
}

bool JewelBank::UpdateFromPacket(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < kHead)
        return false;
    const int count = frame[4];
    if (length < kHead + kRow * count)
        return false;
    std::vector<BankedJewelEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* row = frame + kHead + kRow * i;
        const std::uint32_t stored = static_cast<std::uint32_t>(U16(row + 7)) | (static_cast<std::uint32_t>(U16(row + 9)) << 16);
        entries.push_back({row[0], U16(row + 1), row[3] != 0, row[4], U16(row + 5), stored});
    }
    m_entries.swap(entries);
    m_received = true;
    return true;
}

void JewelBank::Reset()
{
    m_entries.clear();
    m_received = false;
}

const BankedJewelEntry* JewelBank::GetEntry(std::size_t index) const
{
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

}  // namespace GameLogic::Items
