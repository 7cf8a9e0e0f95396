#pragma once
// The texts of the boss damage board built from a received ranking: rows
// with abbreviated damage and bar widths, the viewer's own place and share,
// and the phone layout's hold toggle. Pure functions and one small state
// record; main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Network::BossDamageRanking {
struct Ranking;
}

namespace UI::Combat::BossDamageRanking {

struct Row {
    int place = 0;
    std::string name;
    std::string damage;
    float width = 0.0f;
    bool viewer = false;
};

struct View {
    int rowCount = 0;
    std::array<Row, 3> rows{};
    bool viewerLine = false;
    std::string viewerOrdinal;  ///< empty without a viewer line
    std::string viewerShare;    ///< empty without a viewer line
};

/// The hold button's toggle; a source is 0 for a touch finger, 1 for the pointer.
struct PhoneToggle {
    bool on = false;
    bool fingerDown = false;
    bool pointerDown = false;

    void Press(int source, bool enabled);
    void Release(int source);
    void Cancel();
    void Frame(bool buttonShown, bool buttonActive);
};

[[nodiscard]] bool ShouldShow(int bossKey, const Network::BossDamageRanking::Ranking* ranking, bool held,
                              bool blocked);
[[nodiscard]] bool HoldButtonShows(int bossKey, const Network::BossDamageRanking::Ranking* ranking,
                                   bool touchControlsShown);
/// '.' for locales beginning with "en", "ja", "zh" or "tl"; ',' otherwise.
[[nodiscard]] char DecimalSeparatorFor(std::string_view locale);
/// 999, 1.2K, 12K, 1M, 2.5B.
[[nodiscard]] std::string AbbreviateDamage(std::uint32_t damage, char separator);
/// The part's share of the total in percent with one decimal; "0%" for a total of 0.
[[nodiscard]] std::string SharePercent(std::uint32_t part, std::uint32_t total, char separator);
/// 7th, 22nd, 7º, 7. by locale.
[[nodiscard]] std::string Ordinal(int place, std::string_view locale);
/// min(1, damage / reference); 0 for a reference of 0.
[[nodiscard]] float RelativeWidth(std::uint32_t damage, std::uint32_t reference);
[[nodiscard]] View BuildView(const Network::BossDamageRanking::Ranking& ranking, std::string_view locale);

}  // namespace UI::Combat::BossDamageRanking
