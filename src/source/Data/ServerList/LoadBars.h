#pragma once
// A server's load as the login screen shows it: a state (normal, full,
// overloaded) with its text, and a bar of ten segments coloured from a base
// colour towards a full colour.
//
// Bar colours come from the list's colour names, else the active theme's
// tokens, else built-in colours. The window supplies the theme's token
// lookup. Stateless; nothing here fails.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Core/Color/Color.h"
#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

inline constexpr std::size_t LoadBarSegmentCount = 10;
inline constexpr Core::Color::Rgb BuiltInBase{0x00, 0xBD, 0x8B};
inline constexpr Core::Color::Rgb BuiltInFull{0xE0, 0x48, 0x3E};

/// The active theme's value of a token (such as "server-load-base"), or
/// none. An empty function finds no token.
using ThemeTokenLookup = std::function<std::optional<std::string>(const char* token)>;

struct LoadBarSegment {
    float fill = 0.0f;  // 0 to 1
    Core::Color::Rgb color;

    friend bool operator==(const LoadBarSegment&, const LoadBarSegment&) = default;
};

/// Where a drawn segment lies, in the window's horizontal units.
struct SegmentSpan {
    float start = 0.0f;
    float width = 0.0f;
};

/// Segments first up to, not including, end.
struct CoveredSegments {
    std::int32_t first = 0;
    std::int32_t end = 0;

    friend bool operator==(const CoveredSegments&, const CoveredSegments&) = default;
};

/// 128 and more overloaded, 100 to 127 full, below 100 normal.
[[nodiscard]] LoadState GetLoadState(int load);

/// The colour name of a bar part.
[[nodiscard]] const std::string& GetLoadBarColor(const LoadBarColors& colors, LoadBarPart part);
[[nodiscard]] std::string& GetLoadBarColor(LoadBarColors& colors, LoadBarPart part);

/// The drawn colour of a bar part named `colorName`: a custom shade, else
/// the theme's token, else the built-in colour (none for Empty).
[[nodiscard]] std::optional<Core::Color::Rgb> ResolveLoadBarColor(const ServerListData& data,
                                                                 std::string_view colorName, LoadBarPart part,
                                                                 std::string_view theme,
                                                                 const ThemeTokenLookup& lookup);
/// The same with the part's colour name from the list's load settings.
[[nodiscard]] std::optional<Core::Color::Rgb> ResolveLoadBarColor(const ServerListData& data, LoadBarPart part,
                                                                 std::string_view theme,
                                                                 const ThemeTokenLookup& lookup);
/// True when the part is left to the theme (no theme colour, no shade).
[[nodiscard]] bool IsThemeLoadBarColor(const ServerListData& data, LoadBarPart part, std::string_view theme);

/// The ten segments of a load: all full in the full colour from load 100
/// on, else filled a tenth of the load per segment and mixed in Oklch from
/// the base colour (segment 0) towards the full colour.
[[nodiscard]] std::array<LoadBarSegment, LoadBarSegmentCount> GetLoadBarSegments(Core::Color::Rgb base,
                                                                                 Core::Color::Rgb full, int load);

/// The segments a text between `left` and `right` lies over; {0, 0} when
/// none.
[[nodiscard]] CoveredSegments GetCoveredSegments(std::span<const SegmentSpan> spans, float left, float right);

}  // namespace Data::ServerList
