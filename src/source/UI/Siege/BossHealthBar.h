#pragma once
// Rules of the invasion boss health bar shared by the HUD overlay and the
// name window: which monsters get it, where it sits, its percent text and
// when it reads low. Pure functions; main thread.

#include <cstddef>

namespace UI::Combat::BossHealthBar {

/// True for the monster types of the invasion bosses.
[[nodiscard]] bool IsInvasionBoss(int monsterType);
/// True when the fraction is known (not negative) and below 0.25.
[[nodiscard]] bool IsLowHealth(float fraction);
/// Prints "<percent>%" of the fraction, rounded half away from zero, into
/// `buffer` of `size` wide characters; false with the buffer untouched for
/// a negative (unknown) fraction, a null buffer or a size of 0.
bool FormatPercentText(float fraction, wchar_t* buffer, std::size_t size);
/// The bar's top edge in pixels: three lines of `lineHeight` and a margin.
[[nodiscard]] int BarTopY(int lineHeight);

}  // namespace UI::Combat::BossHealthBar
