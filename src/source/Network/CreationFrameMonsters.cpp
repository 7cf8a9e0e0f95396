#include "Network/CreationFrameMonsters.h"

#include <cstddef>

namespace vaar::net {

namespace {

// One kind of creation entry: a fixed part that ends in the count of the
// effect bytes that follow it (0 to 16).
struct EntryLayout {
    std::uint64_t sizeWithAllEffects;
    std::uint64_t typeHigh;
    std::uint64_t typeLow;
    std::uint64_t effectCount;
    std::uint64_t highMask;
};

constexpr std::uint64_t kMaxEffects = 16;
constexpr std::size_t kFirstEntry = 5;

constexpr EntryLayout kMonster{26, 2, 3, 9, 0x03};
constexpr EntryLayout kSummon{36, 2, 3, 19, 0xFF};
constexpr EntryLayout kTransform{63, 4, 5, 46, 0xFF};

const EntryLayout* LayoutFor(std::uint8_t code)
{
    switch (code) {
    case 0x13:
        return &kMonster;
    case 0x1F:
        return &kSummon;
    case 0x45:
        return &kTransform;
    default:
        return nullptr;
    }
}

}  // namespace

std::vector<std::int32_t> MonsterTypesCreatedBy(std::span<const std::uint8_t> frame)
{
    std::vector<std::int32_t> types;
    if (frame.size() <= 4 || frame[0] != 0xC2)
        return types;
    const EntryLayout* layout = LayoutFor(frame[3]);
    const std::size_t declared = frame[4];
    if (layout == nullptr || declared == 0)
        return types;

    std::size_t entry = kFirstEntry;
    for (std::size_t n = 0; n < declared; ++n) {
        if (entry + layout->effectCount >= frame.size())
            break;
        const std::uint64_t effects = frame[entry + layout->effectCount];
        if (effects > kMaxEffects)
            break;
        const std::size_t end = entry + layout->sizeWithAllEffects - kMaxEffects + effects;
        if (end > frame.size())
            break;
        const std::int32_t high = frame[entry + layout->typeHigh] & static_cast<std::uint8_t>(layout->highMask);
        types.push_back(high * 256 + frame[entry + layout->typeLow]);
        entry = end;
    }
    return types;
}

}  // namespace vaar::net
