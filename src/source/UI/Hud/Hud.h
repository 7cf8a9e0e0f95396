#pragma once
// The HUD's centre-screen notices and the hot-key bar's game-over state.
// Only the state is kept: nothing here draws them.

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Notices {

void Add(const std::wstring& text);
/// Empties the centre-screen notice list. Main thread.
void Clear();
[[nodiscard]] const std::vector<std::wstring>& Current();

}  // namespace UI::Notices

namespace UI::Hud {

/// The timer kind and seconds that the match status readout shows.
struct MatchTimeLeft {
    int kind = 0;
    int seconds = 0;
};

/// The result of a two-team battle as the match status readout shows it.
struct MatchResult {
    int kind = 0;
    std::wstring firstTeam;
    int firstScore = 0;
    std::wstring secondTeam;
    int secondScore = 0;
};

/// A scrolling notice of the slide ticker (shown only in the world scene;
/// types 0-2 on its first line, 3-5 on its second).
struct SlideNotice {
    int first = 0;   ///< the ticker ignores values above 30
    int second = 0;
    std::wstring text;
    int type = 0;
    int speed = 0;
    std::uint32_t colour = 0;
};

void AddSlideNotice(const SlideNotice& notice);
[[nodiscard]] const std::vector<SlideNotice>& SlideNotices();
void ClearSlideNotices();

/// Sets or clears the hot-key bar's game-over state.
void SetGameOver(bool over);
[[nodiscard]] bool IsGameOver();

}  // namespace UI::Hud

extern UI::Hud::MatchTimeLeft g_wtMatchTimeLeft;
extern UI::Hud::MatchResult g_wtMatchResult;
