#include "UI/Siege/BossDamageRanking.h"

#include <algorithm>

#include "Network/Packets/BossDamageRanking.h"

namespace UI::Combat::BossDamageRanking {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool RankingFits(int bossKey, const Network::BossDamageRanking::Ranking* ranking)
{
    return ranking != nullptr && bossKey >= 0 && ranking->count > 0 && ranking->bossIndex == bossKey;
}

}  // namespace

void PhoneToggle::Press(int source, bool enabled)
{
    if (!enabled)
        return;
    if (!fingerDown && !pointerDown)
        on = !on;
    (source == 0 ? fingerDown : pointerDown) = true;
}

void PhoneToggle::Release(int source)
{
    (source == 0 ? fingerDown : pointerDown) = false;
}

void PhoneToggle::Cancel()
{
    *this = PhoneToggle{};
}

void PhoneToggle::Frame(bool buttonShown, bool buttonActive)
{
    if (!buttonShown)
        Cancel();
    if (!buttonActive)
        pointerDown = false;
}

bool ShouldShow(int bossKey, const Network::BossDamageRanking::Ranking* ranking, bool held, bool blocked)
{
    return RankingFits(bossKey, ranking) && !held && !blocked;
}

bool HoldButtonShows(int bossKey, const Network::BossDamageRanking::Ranking* ranking, bool touchControlsShown)
{
    return touchControlsShown && RankingFits(bossKey, ranking);
}

char DecimalSeparatorFor(std::string_view locale)
{
    for (std::string_view prefix : {"en", "ja", "zh", "tl"})
        if (StartsWith(locale, prefix))
            return '.';
    return ',';
}

std::string AbbreviateDamage(std::uint32_t damage, char separator)
{
    if (damage < 1000)
        return std::to_string(damage);
    std::uint32_t divisor = 1000;
    char suffix = 'K';
    if (damage >= 1000000000u) {
        divisor = 1000000000u;
        suffix = 'B';
    } else if (damage >= 1000000u) {
        divisor = 1000000u;
        suffix = 'M';
    }
    const std::uint32_t whole = damage / divisor;
    std::string text = std::to_string(whole);
    if (whole < 10) {
        const std::uint64_t digit = (static_cast<std::uint64_t>(damage % divisor) * 10) / divisor;
        if (digit != 0) {
            text += separator;
            text += static_cast<char>('0' + digit);
        }
    }
    text += suffix;
    return text;
}

std::string SharePercent(std::uint32_t part, std::uint32_t total, char separator)
{
    if (total == 0)
        return "0%";
    const std::uint64_t permille = (static_cast<std::uint64_t>(part) * 1000 + total / 2) / total;
    std::string text = std::to_string(permille / 10);
    if (permille % 10 != 0) {
        text += separator;
        text += static_cast<char>('0' + permille % 10);
    }
    text += '%';
    return text;
}

std::string Ordinal(int place, std::string_view locale)
{
    std::string text = std::to_string(place);
    if (StartsWith(locale, "en")) {
        const int lastTwo = ((place % 100) + 100) % 100;
        const int last = lastTwo % 10;
        if (lastTwo >= 11 && lastTwo <= 13)
            text += "th";
        else if (last == 1)
            text += "st";
        else if (last == 2)
            text += "nd";
        else if (last == 3)
            text += "rd";
        else
            text += "th";
    } else if (StartsWith(locale, "es") || StartsWith(locale, "pt")) {
        text += "\xC2\xBA";  // º
    } else {
        text += '.';
    }
    return text;
}

float RelativeWidth(std::uint32_t damage, std::uint32_t reference)
{
    if (reference == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(damage) / static_cast<float>(reference));
}

View BuildView(const Network::BossDamageRanking::Ranking& ranking, std::string_view locale)
{
    const char separator = DecimalSeparatorFor(locale);
    View view;
    view.rowCount = static_cast<int>(std::min<std::uint64_t>(ranking.count, ranking.entries.size()));
    const std::uint32_t leader = view.rowCount > 0 ? ranking.entries[0].damage : 0;
    bool viewerShown = false;
    for (int i = 0; i < view.rowCount; ++i) {
        const auto& entry = ranking.entries[static_cast<std::size_t>(i)];
        Row& row = view.rows[static_cast<std::size_t>(i)];
        row.place = i + 1;
        row.name = entry.name;
        row.damage = AbbreviateDamage(entry.damage, separator);
        row.width = RelativeWidth(entry.damage, leader);
        row.viewer = row.place == ranking.ownPlace;
        viewerShown = viewerShown || row.viewer;
    }
    view.viewerLine = ranking.ownPlace != 0 && !viewerShown;
    if (view.viewerLine) {
        view.viewerOrdinal = Ordinal(ranking.ownPlace, locale);
        view.viewerShare = SharePercent(ranking.ownDamage, ranking.totalDamage, separator);
    }
    return view;
}

}  // namespace UI::Combat::BossDamageRanking
