#pragma once
// Button colours of the server selection window: the four theme colours,
// custom colours with one shade per UI theme, and the rules that choose a
// channel's colour by its VIP type and PvP flag.
//
// A colour name is a theme colour name ("default", "gray", "orange",
// "silver") or the id of a custom colour; names are compared exactly. A name
// resolves, for the active UI theme, to a theme colour drawn with the
// theme's own token, or to an exact shade. Nothing here fails: what names
// nothing falls back to the theme's default colour. Stateless.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

enum class ThemeColor : std::uint8_t { Default = 0, Gray = 1, Orange = 2, Silver = 3 };
inline constexpr std::size_t ThemeColorCount = 4;
/// The four theme colour names, then the three load bar tokens.
inline constexpr std::size_t ThemeColorEntryCount = 7;

/// A resolved colour: a non-empty shade ("#RRGGBB") is drawn as it is, an
/// empty one as the theme's token of `theme`.
struct ButtonColor {
    ThemeColor theme = ThemeColor::Default;
    std::string shade;

    friend bool operator==(const ButtonColor&, const ButtonColor&) = default;
};

/// "default", "gray", "orange", "silver".
[[nodiscard]] std::string_view GetThemeColorName(ThemeColor color);
/// "server-button", "server-button-gray", ...: the theme's token.
[[nodiscard]] std::string_view GetThemeColorToken(ThemeColor color);
/// "server-load-base", "server-load-full", "server-load-empty".
[[nodiscard]] std::string_view GetLoadBarToken(LoadBarPart part);

/// The theme colour of exactly this name.
[[nodiscard]] std::optional<ThemeColor> FindThemeColor(std::string_view name);
/// A theme colour name or the id of a custom colour of `data`.
[[nodiscard]] bool IsKnownColor(const ServerListData& data, std::string_view name);
/// The theme token of a theme colour name, or the name itself when it is a
/// load bar token; none otherwise.
[[nodiscard]] std::optional<std::string_view> GetThemeColorEntryToken(std::string_view name);
[[nodiscard]] bool IsThemeColorEntry(std::string_view name);
/// 0-3 the theme colour names, 4-6 the load bar tokens; empty beyond.
[[nodiscard]] std::string_view GetThemeColorEntry(std::size_t index);
/// Exactly "#" and six hexadecimal digits.
[[nodiscard]] bool IsShade(std::string_view text);

/// Whether the rule fits a channel.
[[nodiscard]] bool RuleFits(const ButtonColorRule& rule, const ChannelSettings& channel);
/// 0 to 5: 1 for a PvP condition, plus 4 for one VIP type, 2 for "some" or
/// "no" VIP type.
[[nodiscard]] int GetRuleSpecificity(const ButtonColorRule& rule);
/// The most specific fitting rule, the earliest among equals; null when
/// none fits. The pointer borrows from `data`.
[[nodiscard]] const ButtonColorRule* FindButtonColorRule(const ServerListData& data, const ChannelSettings& channel);

/// The colour a name stands for under the UI theme `theme`.
[[nodiscard]] ButtonColor ResolveButtonColor(const ServerListData& data, std::string_view colorName,
                                             std::string_view theme);
/// The colour of a channel's button under the UI theme `theme`.
[[nodiscard]] ButtonColor GetButtonColor(const ServerListData& data, const ChannelSettings& channel,
                                         std::string_view theme);

}  // namespace Data::ServerList
