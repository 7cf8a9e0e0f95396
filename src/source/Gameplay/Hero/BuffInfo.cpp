#include "Gameplay/Hero/BuffInfo.h"

#include <array>
#include <algorithm>
#include <cwchar>

#include "Text/I18N/GameTexts.h"

namespace {

constexpr std::size_t kNameLimit = 49;
constexpr eBuffState kFirstStateWithoutInfo = 206;

std::wstring CollapsePercents(const std::wstring& line)
{
    std::wstring out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        if (line[i] == L'%' && i + 1 < line.size() && line[i + 1] == L'%')
            ++i;
    }
    return out;
}

}  // namespace

void BuffStateValueControl::SetBuffInfo(eBuffState state, std::wstring name, std::vector<std::wstring> description)
{
    m_info[state] = Info{std::move(name), std::move(description)};
}

void BuffStateValueControl::Clear()
{
    m_info.clear();
}

void BuffStateValueControl::GetBuffInfoString(std::vector<std::wstring>& lines, eBuffState state) const
{
    lines.clear();
    const auto found = state < kFirstStateWithoutInfo ? m_info.find(state) : m_info.end();
    if (found == m_info.end()) {
        lines.emplace_back();
        lines.emplace_back(L"\n");
        return;
    }
    lines.push_back(found->second.name.substr(0, kNameLimit));
    lines.emplace_back(L"\n");
    for (const std::wstring& line : found->second.description)
        lines.push_back(CollapsePercents(line));
}

void BuffTimeControl::SetRemaining(eBuffState state, std::uint64_t remainingMs)
{
    m_remainingMs[state] = remainingMs;
}

void BuffTimeControl::Stop(eBuffState state)
{
    m_remainingMs.erase(state);
}

void BuffTimeControl::Clear()
{
    m_remainingMs.clear();
}

void BuffTimeControl::GetBuffStringTime(eBuffState state, std::wstring& text) const
{
    const auto found = m_remainingMs.find(state);
    if (found == m_remainingMs.end())
        return;
    text = GetStringTime(found->second / 1000);
}

std::wstring BuffTimeControl::GetStringTime(std::uint64_t seconds)
{
    namespace G = I18N::Game;
    std::array<wchar_t, 128> buffer{};
    const int s = static_cast<int>(seconds % 60);
    const int m = static_cast<int>((seconds / 60) % 60);
    if (seconds >= 86400) {
        const int h = static_cast<int>((seconds / 3600) % 24);
        const auto d = static_cast<int>(std::min<std::uint64_t>(seconds / 86400, 99999999));
        std::swprintf(buffer.data(), buffer.size(), L"%d %ls %d %ls %d %ls %d %ls", d, G::Day, h, G::Hour, m,
                      G::Minute, s, G::Second);
    } else if (seconds >= 3600) {
        std::swprintf(buffer.data(), buffer.size(), L"%d %ls %d %ls %d %ls", static_cast<int>(seconds / 3600),
                      G::Hour, m, G::Minute, s, G::Second);
    } else if (seconds >= 60) {
        std::swprintf(buffer.data(), buffer.size(), L"%d %ls %d %ls", m, G::Minute, s, G::Second);
    } else {
        return G::LessThan1Minutes;
    }
    return buffer.data();
}

BuffStateValueControl& TheBuffStateValueControl()
{
    static BuffStateValueControl control;
    return control;
}

BuffTimeControl& TheBuffTimeControl()
{
    static BuffTimeControl control;
    return control;
}
