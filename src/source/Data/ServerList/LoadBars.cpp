#include "Data/ServerList/LoadBars.h"

#include <algorithm>
#include <string>

#include "Data/ServerList/ServerColors.h"

namespace Data::ServerList {

LoadState GetLoadState(int load)
{
    if (load >= 128)
        return LoadState::Overloaded;
    if (load >= 100)
        return LoadState::Full;
    return LoadState::Normal;
}

const std::string& GetLoadBarColor(const LoadBarColors& colors, LoadBarPart part)
{
    switch (part) {
    case LoadBarPart::Full:
        return colors.full;
    case LoadBarPart::Empty:
        return colors.empty;
    default:
        return colors.base;
    }
}

std::string& GetLoadBarColor(LoadBarColors& colors, LoadBarPart part)
{
    return const_cast<std::string&>(GetLoadBarColor(static_cast<const LoadBarColors&>(colors), part));
}

std::optional<Core::Color::Rgb> ResolveLoadBarColor(const ServerListData& data, std::string_view colorName,
                                                    LoadBarPart part, std::string_view theme,
                                                    const ThemeTokenLookup& lookup)
{
    const ButtonColor resolved = ResolveButtonColor(data, colorName, theme);
    if (!resolved.shade.empty())
        return Core::Color::ParseRgb(resolved.shade);
    const std::string token(resolved.theme != ThemeColor::Default ? GetThemeColorToken(resolved.theme)
                                                                   : GetLoadBarToken(part));
    // An empty lookup is a caller's omission: it finds no token, so the
    // built-in colours stand in instead of ending the program.
    if (lookup) {
        if (const std::optional<std::string> value = lookup(token.c_str())) {
            if (const std::optional<Core::Color::Rgb> colour = Core::Color::ParseRgb(*value))
                return colour;
        }
    }
    switch (part) {
    case LoadBarPart::Base:
        return BuiltInBase;
    case LoadBarPart::Full:
        return BuiltInFull;
    default:
        return std::nullopt;
    }
}

std::optional<Core::Color::Rgb> ResolveLoadBarColor(const ServerListData& data, LoadBarPart part,
                                                    std::string_view theme, const ThemeTokenLookup& lookup)
{
    return ResolveLoadBarColor(data, GetLoadBarColor(data.load.bar, part), part, theme, lookup);
}

bool IsThemeLoadBarColor(const ServerListData& data, LoadBarPart part, std::string_view theme)
{
    return ResolveButtonColor(data, GetLoadBarColor(data.load.bar, part), theme) == ButtonColor{};
}

std::array<LoadBarSegment, LoadBarSegmentCount> GetLoadBarSegments(Core::Color::Rgb base, Core::Color::Rgb full,
                                                                   int load)
{
    std::array<LoadBarSegment, LoadBarSegmentCount> segments{};
    if (GetLoadState(load) != LoadState::Normal) {
        for (LoadBarSegment& segment : segments)
            segment = LoadBarSegment{1.0f, full};
        return segments;
    }
    const float filled = static_cast<float>(std::max(load, 0)) / 10.0f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float index = static_cast<float>(i);
        segments[i].color = Core::Color::MixOklch(base, full, index / 10.0f);
        segments[i].fill = std::clamp(filled - index, 0.0f, 1.0f);
    }
    return segments;
}

CoveredSegments GetCoveredSegments(std::span<const SegmentSpan> spans, float left, float right)
{
    const float a = left + 0.01f;
    const float b = right - 0.01f;
    CoveredSegments covered;
    bool any = false;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (!(a < spans[i].start + spans[i].width && spans[i].start < b))
            continue;
        if (!any)
            covered.first = static_cast<std::int32_t>(i);
        covered.end = static_cast<std::int32_t>(i) + 1;
        any = true;
    }
    return covered;
}

}  // namespace Data::ServerList
