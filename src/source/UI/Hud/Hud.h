#pragma once
// The HUD's centre-screen notices and the hot-key bar's game-over state.
// Only the state is kept: nothing here draws them.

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

/// Sets or clears the hot-key bar's game-over state.
void SetGameOver(bool over);
[[nodiscard]] bool IsGameOver();

}  // namespace UI::Hud

extern UI::Hud::MatchTimeLeft g_wtMatchTimeLeft;
