#pragma once
// The sound set records: a named set of sound files and the sound events
// that say when which of them plays. Plain values owned by their reader or
// by the sound set database.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Maps/MapRefs.h"
#include "Data/Monsters/MonsterSoundIds.h"

namespace Data::Monsters {

/// One sound file of a set.
struct MonsterSound {
    std::string file;  // data path; always given
    std::string id;    // a monster SOUND_ id it is loaded and played under; empty: none
    int channels = 4;  // overlapping plays the audio keeps, 1 to 4
    bool spatial = false;
    std::string name;  // a free label; no lookup uses it

    friend bool operator==(const MonsterSound&, const MonsterSound&) = default;
};

/// The name by which events and checks refer to a sound: its id when set,
/// else its file. Lives as long as the sound.
[[nodiscard]] const std::string& GetMonsterSoundName(const MonsterSound& sound);

/// A one-in-`oneIn` draw of kind `draw`.
struct MonsterSoundChance {
    int oneIn = 1;  // 1 to 100000
    MonsterSoundDraw draw = MonsterSoundDraw::RandFps;

    friend bool operator==(const MonsterSoundChance&, const MonsterSoundChance&) = default;
};

/// One rule of a set: when which of its sounds plays. A read event has
/// exactly one non-empty trigger list (animations ... timers).
struct MonsterSoundEvent {
    std::vector<int> animations;  // on a request without a moment, in these animations
    std::vector<MonsterSoundMoment> on;  // on a request for these moments
    std::vector<std::string> cues;       // ... within these model cues
    std::vector<int> during;             // every drawn frame in these animations
    std::vector<int> once;               // once per stay in these animations
    std::vector<std::string> duringCues;  // every drawn frame within these cues
    std::vector<std::string> timers;      // when these model timers tick
    bool deathEffectArmed = false;
    bool heardAnywhere = false;
    bool atMonster = false;
    std::optional<MonsterSoundChance> chance;
    std::optional<MonsterSoundDraw> pick;  // one of the first two sounds, one chance in two
    std::vector<std::string> sounds;       // sound names of the set or monster SOUND_ ids

    friend bool operator==(const MonsterSoundEvent&, const MonsterSoundEvent&) = default;
};

struct MonsterSoundSet {
    std::string name;
    std::vector<MonsterSound> sounds;
    std::vector<MonsterSoundEvent> soundEvents;  // tried in this order
    std::vector<Maps::MapRef> maps;              // not empty: heard only there

    friend bool operator==(const MonsterSoundSet&, const MonsterSoundSet&) = default;
};

}  // namespace Data::Monsters
