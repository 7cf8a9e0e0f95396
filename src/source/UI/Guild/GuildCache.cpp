#include "UI/Guild/GuildCache.h"

std::array<GuildMarkRecord, CGuildCache::kRecords + 1> GuildMark{};
int SelectMarkColor = 0;
CGuildCache g_GuildCache;

void CGuildCache::Reset()
{
    m_count = 0;
    for (std::size_t i = 0; i < kRecords; ++i)
        GuildMark[i].key = -1;
    ++m_resets;
}

namespace UI::Guild {
namespace {

std::wstring& NoticeText()
{
    static std::wstring notice;
    return notice;
}

}  // namespace

void AddNotice(const std::wstring& text)
{
    NoticeText() = text;
}

void ClearNotices()
{
    NoticeText().clear();
}

const std::wstring& Notice()
{
    return NoticeText();
}

}  // namespace UI::Guild
