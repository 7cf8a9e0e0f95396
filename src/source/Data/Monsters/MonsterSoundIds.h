#pragma once
// The vocabulary of monster sounds: which built-in SOUND_ ids monster data
// may name, the moments at which the monster logic asks a sound set to
// play, and the kinds of random draw of a sound event.
//
// Pure functions over constant tables; the id names are the audio
// subsystem's (Audio::SoundIds). Any thread once the audio name index exists.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Audio/Ids/ESound.h"

namespace Data::Monsters {

enum class MonsterSoundMoment : std::int32_t { Attack = 0, Hit = 1, Death = 2, Stand = 3, Walk = 4 };

/// The five moments in the order their names are searched.
inline constexpr std::array<MonsterSoundMoment, 5> AllMonsterSoundMoments{
    MonsterSoundMoment::Attack, MonsterSoundMoment::Hit, MonsterSoundMoment::Death, MonsterSoundMoment::Stand,
    MonsterSoundMoment::Walk};

/// How the monster logic draws for an event: the frame-rate-scaled check or
/// one plain draw.
enum class MonsterSoundDraw : std::int32_t { RandFps = 0, Rand = 1 };

/// The 311 monster sound ids in ascending order; static storage.
[[nodiscard]] std::span<const ESound> GetMonsterSoundIds();
/// The id of a SOUND_ name (exact) when it is a monster sound id.
[[nodiscard]] std::optional<ESound> FindMonsterSoundId(std::string_view name);
/// The name of the first monster sound id, SOUND_TRAP01.
[[nodiscard]] std::string_view GetFirstMonsterSoundName();

/// "attack", "hit", "death", "stand", "walk"; empty outside 0-4.
[[nodiscard]] std::string_view GetMonsterSoundMomentName(MonsterSoundMoment moment);
[[nodiscard]] std::optional<MonsterSoundMoment> FindMonsterSoundMoment(std::string_view name);

/// "randFps" or "rand"; empty for any other value.
[[nodiscard]] std::string_view GetMonsterSoundDrawName(MonsterSoundDraw draw);
[[nodiscard]] std::optional<MonsterSoundDraw> FindMonsterSoundDraw(std::string_view name);

}  // namespace Data::Monsters
