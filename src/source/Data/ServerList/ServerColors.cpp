#include "Data/ServerList/ServerColors.h"

#include <array>

#include "Core/Color/Color.h"

namespace Data::ServerList {
namespace {

constexpr std::array<std::string_view, ThemeColorCount> kThemeColorNames{"default", "gray", "orange", "silver"};
constexpr std::array<std::string_view, ThemeColorCount> kThemeColorTokens{
    "server-button", "server-button-gray", "server-button-orange", "server-button-silver"};
constexpr std::array<std::string_view, 3> kLoadBarTokens{"server-load-base", "server-load-full", "server-load-empty"};

}  // namespace

std::string_view GetThemeColorName(ThemeColor color)
{
    const auto index = static_cast<std::size_t>(color);
    return index < kThemeColorNames.size() ? kThemeColorNames[index] : std::string_view();
}

std::string_view GetThemeColorToken(ThemeColor color)
{
    const auto index = static_cast<std::size_t>(color);
    return index < kThemeColorTokens.size() ? kThemeColorTokens[index] : std::string_view();
}

std::string_view GetLoadBarToken(LoadBarPart part)
{
    const auto index = static_cast<std::size_t>(part);
    return index < kLoadBarTokens.size() ? kLoadBarTokens[index] : std::string_view();
}

std::optional<ThemeColor> FindThemeColor(std::string_view name)
{
    for (std::size_t i = 0; i < kThemeColorNames.size(); ++i) {
        if (kThemeColorNames[i] == name)
            return static_cast<ThemeColor>(i);
    }
    return std::nullopt;
}

bool IsKnownColor(const ServerListData& data, std::string_view name)
{
    return FindThemeColor(name).has_value() || data.FindCustomColor(name) != nullptr;
}

std::optional<std::string_view> GetThemeColorEntryToken(std::string_view name)
{
    if (const std::optional<ThemeColor> color = FindThemeColor(name))
        return GetThemeColorToken(*color);
    for (const std::string_view token : kLoadBarTokens) {
        if (token == name)
            return token;
    }
    return std::nullopt;
}

bool IsThemeColorEntry(std::string_view name)
{
    return GetThemeColorEntryToken(name).has_value();
}

std::string_view GetThemeColorEntry(std::size_t index)
{
    if (index < kThemeColorNames.size())
        return kThemeColorNames[index];
    index -= kThemeColorNames.size();
    return index < kLoadBarTokens.size() ? kLoadBarTokens[index] : std::string_view();
}

bool IsShade(std::string_view text)
{
    return Core::Color::ParseRgb(text).has_value();
}

bool RuleFits(const ButtonColorRule& rule, const ChannelSettings& channel)
{
    if (rule.pvp && *rule.pvp != channel.pvp)
        return false;
    switch (rule.vipMatch) {
    case VipMatch::Any:
        return true;
    case VipMatch::SomeVip:
        return !channel.vip.empty();
    case VipMatch::NoVip:
        return channel.vip.empty();
    case VipMatch::ThisVip:
        return channel.vip == rule.vipId;
    }
    return false;
}

int GetRuleSpecificity(const ButtonColorRule& rule)
{
    int specificity = rule.pvp ? 1 : 0;
    if (rule.vipMatch == VipMatch::ThisVip)
        specificity += 4;
    else if (rule.vipMatch == VipMatch::SomeVip || rule.vipMatch == VipMatch::NoVip)
        specificity += 2;
    return specificity;
}

const ButtonColorRule* FindButtonColorRule(const ServerListData& data, const ChannelSettings& channel)
{
    const ButtonColorRule* chosen = nullptr;
    for (const ButtonColorRule& rule : data.buttonColors) {
        if (!RuleFits(rule, channel))
            continue;
        if (chosen == nullptr || GetRuleSpecificity(rule) > GetRuleSpecificity(*chosen))
            chosen = &rule;
    }
    return chosen;
}

ButtonColor ResolveButtonColor(const ServerListData& data, std::string_view colorName, std::string_view theme)
{
    if (const std::optional<ThemeColor> color = FindThemeColor(colorName))
        return ButtonColor{*color, {}};
    if (const CustomColor* custom = data.FindCustomColor(colorName)) {
        const auto shade = custom->shades.find(std::string(theme));
        if (shade != custom->shades.end() && IsShade(shade->second))
            return ButtonColor{ThemeColor::Default, shade->second};
    }
    return ButtonColor{};
}

ButtonColor GetButtonColor(const ServerListData& data, const ChannelSettings& channel, std::string_view theme)
{
    const ButtonColorRule* rule = FindButtonColorRule(data, channel);
    return rule != nullptr ? ResolveButtonColor(data, rule->color, theme) : ButtonColor{};
}

}  // namespace Data::ServerList
