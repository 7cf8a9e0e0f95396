#pragma once
// Characters entering the hero's view: the extended player entry (12), the
// transformed-player list (45), the monster list (13), the summon list (1F)
// and the preview list (68). Each handler turns its entries into live slots
// of the character table, places them on their tiles, plans their walk,
// registers their buffs (BuffEffects.h) and gives some an arrival effect.
//
// Frames are checked before anything changes: a frame shorter than its
// fixed layout is refused whole; a list keeps the entries before the first
// one that does not fit in the frame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CHARACTER;

namespace Network::World {

/// One entry of the transformed-player list: its length, when valid.
struct TransformEntryLength {
    std::size_t length = 0;
    bool valid = false;
};

/// The length of the entry at `offset`: 47 + its buff count when at least
/// 47 bytes remain, the count is at most 16 and the buffs fit; else not valid.
[[nodiscard]] TransformEntryLength TransformViewportEntryLength(std::span<const std::uint8_t> frame,
                                                               std::size_t offset);

void ReceiveCreatePlayerViewportExtended(std::span<const std::uint8_t> frame);
void ReceiveCreateTransformViewport(std::span<const std::uint8_t> frame);
void ReceiveCreateMonsterViewport(std::span<const std::uint8_t> frame);
void ReceiveCreateSummonViewport(std::span<const std::uint8_t> frame);
void ReceivePreviewPort(std::span<const std::uint8_t> frame);

/// A name of 10 bytes of UTF-8, zero-padded and not necessarily
/// terminated, as wide text of at most 10 characters.
[[nodiscard]] std::wstring DecodePacketName(std::span<const std::uint8_t> bytes);
/// Replaces the character's name.
void SetCharacterName(CHARACTER& c, const std::wstring& name);

}  // namespace Network::World
