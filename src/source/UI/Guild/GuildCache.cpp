#include "UI/Guild/GuildCache.h"

#include "Text/MultiLanguage.h"

std::array<GuildMarkRecord, CGuildCache::kRecords + 1> GuildMark{};
int SelectMarkColor = 0;
CGuildCache g_GuildCache;

namespace {

std::wstring GuildText(std::span<const std::uint8_t, 8> bytes)
{
    char source[9] = {};
    std::size_t used = 0;
    while (used < bytes.size() && bytes[used] != 0) {
        source[used] = static_cast<char>(bytes[used]);
        ++used;
    }
    wchar_t wide[9] = {};
    const int written = CMultiLanguage::ConvertFromUtf8(wide, source, static_cast<int>(used));
    return std::wstring(wide, written > 0 && written <= 8 ? static_cast<std::size_t>(written) : 0);
}

}  // namespace

void CGuildCache::Reset()
{
    m_count = 0;
    for (std::size_t i = 0; i < kRecords; ++i)
        GuildMark[i] = GuildMarkRecord{};
    ++m_resets;
}

bool CGuildCache::IsExistGuildMark(std::int32_t key) const
{
    return GetGuildMarkIndex(key) >= 0;
}

int CGuildCache::GetGuildMarkIndex(std::int32_t key) const
{
    for (std::size_t i = 0; i < m_count; ++i) {
        if (GuildMark[i].key == key)
            return static_cast<int>(i);
    }
    return -1;
}

int CGuildCache::MakeGuildMarkIndex(std::int32_t key)
{
    if (m_count >= kRecords)
        return -1;
    GuildMark[m_count] = GuildMarkRecord{};
    GuildMark[m_count].key = key;
    return static_cast<int>(m_count++);
}

void CGuildCache::SetGuildMark(std::int32_t key, std::span<const std::uint8_t, 8> unionName,
                               std::span<const std::uint8_t, 8> guildName, std::span<const std::uint8_t, 32> mark)
{
    const int index = GetGuildMarkIndex(key);
    if (index < 0)
        return;
    GuildMarkRecord& record = GuildMark[static_cast<std::size_t>(index)];
    record.unionName = GuildText(unionName);
    record.guildName = GuildText(guildName);
    record.mark = UI::Guild::UnpackMark(mark);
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

std::array<std::uint8_t, 64> UnpackMark(std::span<const std::uint8_t, 32> bytes)
{
    std::array<std::uint8_t, 64> mark{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        mark[2 * i] = static_cast<std::uint8_t>(bytes[i] >> 4);
        mark[2 * i + 1] = static_cast<std::uint8_t>(bytes[i] & 0x0F);
    }
    return mark;
}

}  // namespace UI::Guild
