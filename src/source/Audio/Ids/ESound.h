#pragma once
// ESound: the sound id that every sound of the game plays by.
//
// 0 to 976 are the built-in ids; 894 of them carry the SOUND_ names that game
// code and the data files use (the rest have no name and no sound). 977 to
// 17360 are sound numbers, handed out at run time to sound files the data
// names by path (Audio::SoundNumbers). 17361 means "no number": it names no
// slot, so loading or playing it does nothing.
//
// The enumerators are generated from SoundIdNames.txt beside this header.

#include <cstdint>

enum ESound : std::int32_t {
#include "Audio/Ids/SoundIdEnumerators.inc"
};

namespace Audio {

/// How many built-in ids there are (0 to 976), named or not.
inline constexpr std::int32_t kBuiltInSoundCount = 977;
/// The first sound number.
inline constexpr ESound kFirstSoundNumber = static_cast<ESound>(977);
/// How many sound numbers there are.
inline constexpr std::int32_t kSoundNumberCount = 16384;
/// The last sound number, 17360.
inline constexpr ESound kLastSoundNumber = static_cast<ESound>(977 + 16384 - 1);
/// The answer when every sound number is taken; it names no slot.
inline constexpr ESound kNoSoundNumber = static_cast<ESound>(977 + 16384);

}  // namespace Audio
