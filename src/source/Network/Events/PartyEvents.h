#pragma once
// The party defence (Zivudezevizo, BF 0E-14) and conquest (Vevuvu Zizidedu,
// F7 02, 04, 06) event packets: entry answers, the monsters' and the party's
// progress, the timer and the outcome, handed to the event windows and shown
// as notices. A frame shorter than its layout is refused with the
// size-mismatch line; the party list takes whole entries only. Main thread.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveEnterZivudeZevizoEvent(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoMonsterPosition(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoState(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoIcewalkerState(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoTimePartyState(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoResult(std::span<const std::uint8_t> frame);
void ReceiveZivudeZevizoMonsterGoal(std::span<const std::uint8_t> frame);
void ReceiveEnterVizaroGuardianEvent(std::span<const std::uint8_t> frame);
void ReceiveRemainTickVizaroGuardian(std::span<const std::uint8_t> frame);
void ReceiveResultVizaroGuardian(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
