#include "Network/Packets/PvpRingRanking.h"

#include "Network/Packets/Internal/RankingFields.h"

namespace Network::PvpRingRanking {
namespace {

constexpr std::size_t kHead = 6;
constexpr std::size_t kRow = 18;

}  // namespace

bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out)
{
    using namespace Network::RankingFields;
    if (frame == nullptr || length < static_cast<std::int32_t>(kHead))
        return false;
    if (frame[0] != 0xC2 || frame[3] != 0xCD || frame[4] != 0x02)
        return false;
    const std::size_t declared = FrameLength(frame);
    if (declared < kHead || declared > static_cast<std::size_t>(length))
        return false;
    const std::uint8_t count = frame[5];
    if (count > 5 || declared < kHead + kRow * count)
        return false;

    Ranking ranking;
    ranking.count = count;
    for (std::size_t row = 0; row < count; ++row) {
        const std::uint8_t* at = frame + kHead + kRow * row;
        ranking.entries[row] = {Latin1Name(at), LittleEndian32(at + kNameField), LittleEndian32(at + kNameField + 4)};
    }
    out = std::move(ranking);
    return true;
}

void Store::Apply(const Ranking& ranking)
{
    m_ranking = ranking;
    m_hasRanking = true;
    ++m_revision;
}

void Store::Clear()
{
    m_ranking = {};
    m_hasRanking = false;
    ++m_revision;
}

Store& Rankings()
{
    static Store store;
    return store;
}

}  // namespace Network::PvpRingRanking
