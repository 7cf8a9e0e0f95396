#pragma once
// The colour numbers of tooltip rows and item names (the values of
// Data::Items::ItemTextColor), by name.

#include <cstdint>

namespace Engine::Items::TextColor {

inline constexpr std::int32_t White = 0;
inline constexpr std::int32_t Blue = 1;
inline constexpr std::int32_t Red = 2;
inline constexpr std::int32_t Yellow = 3;
inline constexpr std::int32_t Green = 4;
inline constexpr std::int32_t DarkRed = 5;
inline constexpr std::int32_t Purple = 6;
inline constexpr std::int32_t DarkBlue = 7;
inline constexpr std::int32_t DarkYellow = 8;
inline constexpr std::int32_t GreenBlue = 9;
inline constexpr std::int32_t Gray = 10;
inline constexpr std::int32_t RedPurple = 11;
inline constexpr std::int32_t Violet = 12;
inline constexpr std::int32_t Orange = 13;

}  // namespace Engine::Items::TextColor
