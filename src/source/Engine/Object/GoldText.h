#pragma once
// Zud amounts as text: "," between groups of three digits whatever the
// locale, the NPC shop's and the chaos mix's taxes added, and the colours
// that windows give amounts and character levels. Every writer takes its
// buffer's size in characters, writes at most size - 1 of them and always
// terminates (nothing at all for size 0); a longer text is cut. Main thread
// (the tax rates come from the shop window services).

#include <cstddef>
#include <cstdint>

namespace Engine::Object {

/// amount + amount × rate / 100 in 64 bits (the division truncating), taken
/// as unsigned 32 bits.
[[nodiscard]] std::uint32_t TaxedAmount(std::uint32_t amount, int ratePercent);

}  // namespace Engine::Object

/// The amount truncated to whole zud and taken as unsigned 32 bits, with
/// separators; with `decimals` above 0 (at most 9) a "." and that many
/// digits of the fraction, without leading zeros.
void ConvertGold(double amount, wchar_t* buffer, std::size_t size, int decimals = 0);
/// A signed 64-bit amount with separators.
void ConvertGold64(std::int64_t amount, wchar_t* buffer, std::size_t size);
/// The amount with the open NPC shop's tax added.
void ConvertTaxGold(std::uint32_t amount, wchar_t* buffer, std::size_t size);
/// The amount with the chaos mix's tax added.
void ConvertChaosTaxGold(std::uint32_t amount, wchar_t* buffer, std::size_t size);

/// The packed colour (0xAABBGGRR) of an amount: red from 10,000,000,
/// orange from 1,000,000, green from 100,000, light gold below.
[[nodiscard]] std::uint32_t getGoldColor(std::uint32_t amount);
/// The level tier (10, 50, 100, 200 or 300) and its packed colour; `colour`
/// may be null.
int getLevelGeneration(int level, std::uint32_t* colour);
