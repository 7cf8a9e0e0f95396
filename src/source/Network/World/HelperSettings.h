#pragma once
// The lucky coin answers (BF 0B-0D), the results of stat fruits (2C), the
// hunting helper's saved settings (AE) and its start and stop notices with
// their cost (BF 51). A frame shorter than its fields is dropped with the
// size-mismatch line.

#include <cstdint>
#include <span>
#include <string>

namespace Network::World {

/// Formats `format` with the stat's short name and the points (at most
/// 300 characters) and shows it in an OK box.
void ShowFruitStatMessage(const wchar_t* format, const wchar_t* stat, int points);

void ReceiveRegistedLuckyCoin(std::span<const std::uint8_t> frame);
void ReceiveRegistLuckyCoin(std::span<const std::uint8_t> frame);
void ReceiveRequestExChangeLuckyCoin(std::span<const std::uint8_t> frame);
void ReceiveUseStateItem(std::span<const std::uint8_t> frame);
void ReceiveVaarHelperConfigurationData(std::span<const std::uint8_t> frame);
void ReceiveVaarHelperStatusUpdate(std::span<const std::uint8_t> frame);

}  // namespace Network::World
