#include "GameLogic/MonsterDrops/MonsterDropList.h"

namespace GameLogic::MonsterDrops {
namespace {

constexpr int kMaxRows = 60;
constexpr int kRowBytes = 7;
constexpr int kRowsAt = 11;
constexpr std::uint32_t kMonsterRetryMilliseconds = 4000;
constexpr std::uint32_t kAnyRetryMilliseconds = 700;

std::uint16_t U16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace

bool ParseMonsterDropPage(const std::uint8_t* frame, int length, MonsterDropPage& page)
{
    if (frame == nullptr || length <= 10 || frame[0] != 0xC2 || frame[3] != 0xF9)
        return false;
    const int rows = frame[10];
    if (rows > kMaxRows || frame[7] == 0 || frame[6] >= frame[7] || length <= 10 + kRowBytes * rows)
        return false;
    page.monster = U16(frame + 4);
    page.pageIndex = frame[6];
    page.pageCount = frame[7];
    page.totalRows = U16(frame + 8);
    page.rows.clear();
    for (int i = 0; i < rows; ++i) {
        const std::uint8_t* row = frame + kRowsAt + kRowBytes * i;
        page.rows.push_back({row[0], U16(row + 1), U16(row + 3), row[5], row[6]});
    }
    return true;
}

int MonsterDropListCache::State(std::uint16_t monster) const
{
    const auto found = m_entries.find(monster);
    return found != m_entries.end() ? found->second.state : 0;
}

std::span<const MonsterDropRow> MonsterDropListCache::Rows(std::uint16_t monster) const
{
    const auto found = m_entries.find(monster);
    if (found == m_entries.end() || found->second.state != 2)
        return {};
    return found->second.rows;
}

bool MonsterDropListCache::TryBeginRequest(std::uint16_t monster, std::uint32_t now)
{
    Entry& entry = m_entries[monster];
    if (entry.state == 2)
        return false;
    if (entry.state == 1 && now - entry.requestedAt < kMonsterRetryMilliseconds)
        return false;
    if (m_anyRequest && now - m_lastRequestAt < kAnyRetryMilliseconds)
        return false;
    entry = Entry{};
    entry.state = 1;
    entry.requestedAt = now;
    m_anyRequest = true;
    m_lastRequestAt = now;
    return true;
}

bool MonsterDropListCache::AcceptPage(MonsterDropPage page)
{
    const auto found = m_entries.find(page.monster);
    if (found == m_entries.end() || found->second.state != 1)
        return false;
    Entry& entry = found->second;
    if (entry.pageCount == 0) {
        entry.pageCount = page.pageCount;
        entry.totalRows = page.totalRows;
        entry.pages.assign(page.pageCount, {});
        entry.received.assign(page.pageCount, false);
    }
    if (page.pageCount != entry.pageCount || page.totalRows != entry.totalRows ||
        page.pageIndex >= entry.pages.size() || entry.received[page.pageIndex])
        return false;
    entry.pages[page.pageIndex] = std::move(page.rows);
    entry.received[page.pageIndex] = true;
    for (const bool got : entry.received) {
        if (!got)
            return true;
    }
    std::vector<MonsterDropRow> rows;
    for (const auto& slot : entry.pages)
        rows.insert(rows.end(), slot.begin(), slot.end());
    // Pages that do not add up to the total leave the list incomplete.
    if (rows.size() != entry.totalRows)
        return true;
    entry.rows = std::move(rows);
    entry.state = 2;
    entry.pages.clear();
    entry.received.clear();
    return true;
}

void MonsterDropListCache::Invalidate()
{
    m_entries.clear();
    m_anyRequest = false;
    m_lastRequestAt = 0;
}

MonsterDropListCache& DropLists()
{
    static MonsterDropListCache cache;
    return cache;
}

}  // namespace GameLogic::MonsterDrops
