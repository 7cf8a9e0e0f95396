#include "Network/Packets/InvasionHunterRanking.h"

#include "Network/Packets/Internal/RankingFields.h"

namespace Network::InvasionHunterRanking {
namespace {

constexpr std::size_t kHead = 17;
constexpr std::size_t kRow = 15;

std::size_t SlotOf(Board board)
{
    const auto index = static_cast<std::size_t>(board);
    return index < kBoardCount ? index : 0;
}

}  // namespace

std::vector<std::uint8_t> BuildRequest(Board board)
{
    return {0xC1, 0x05, 0xCD, 0x03, static_cast<std::uint8_t>(board)};
}

bool Parse(const std::uint8_t* frame, std::int32_t length, Ranking& out)
{
    using namespace Network::RankingFields;
    if (frame == nullptr || length < static_cast<std::int32_t>(kHead))
        return false;
    if (frame[0] != 0xC2 || frame[3] != 0xCD || frame[4] != 0x03)
        return false;
    const std::size_t declared = FrameLength(frame);
    if (declared < kHead || declared > static_cast<std::size_t>(length))
        return false;
    const std::uint8_t board = frame[5];
    const std::uint8_t count = frame[16];
    if (board >= kBoardCount || count > 10 || declared < kHead + kRow * count)
        return false;

    Ranking ranking;
    ranking.board = static_cast<Board>(board);
    ranking.endsAt = LittleEndian32(frame + 6);
    ranking.ownPosition = LittleEndian16(frame + 10);
    ranking.ownKills = LittleEndian32(frame + 12);
    ranking.count = count;
    for (std::size_t row = 0; row < count; ++row) {
        const std::uint8_t* at = frame + kHead + kRow * row;
        ranking.entries[row] = {RawName(at), static_cast<std::uint8_t>(at[kNameField] >> 3),
                                LittleEndian32(at + kNameField + 1)};
    }
    out = std::move(ranking);
    return true;
}

void Store::Apply(const Ranking& ranking)
{
    const std::size_t slot = SlotOf(ranking.board);
    m_rankings[slot] = ranking;
    m_hasRanking[slot] = true;
    ++m_revision;
}

bool Store::HasRanking(Board board) const
{
    return m_hasRanking[SlotOf(board)];
}

const Ranking& Store::Latest(Board board) const
{
    return m_rankings[SlotOf(board)];
}

void Store::Clear()
{
    m_rankings = {};
    m_hasRanking = {};
    ++m_revision;
}

Store& Rankings()
{
    static Store store;
    return store;
}

}  // namespace Network::InvasionHunterRanking
