#pragma once
// Sound events: named situations in which the game plays a sound that the
// data chooses (Data/Audio/SoundEvents.json).
//
// Each event holds ordered rules; a rule names conditions (worlds, ground
// tiles, safe zone, held weapon, click kinds; an empty condition matches
// anything) and the sounds it plays. The game describes the situation in a
// SoundEventContext; the first rule of the event whose conditions all hold
// is taken (Audio::PickEventSound then picks one of its sounds). The
// start-up's sound loading step reads the file and builds the one
// SoundEventDatabase. Main thread only.

#include "Audio/Ids/ESound.h"
#include "Data/Issues/ItemDataIssue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Sounds {

/// The events the game raises.
inline constexpr std::string_view InterfaceClickEvent = "interfaceClick";
inline constexpr std::string_view CharacterSelectedEvent = "characterSelected";
inline constexpr std::string_view HeroFootstepEvent = "heroFootstep";
inline constexpr std::string_view PlayerAttackSwingEvent = "playerAttackSwing";

/// The data path of the file below the data root.
inline constexpr std::string_view kSoundEventsPath = "Data/Audio/SoundEvents.json";

/// What a character holds, as far as sound events tell weapons apart.
enum class HeldWeapon : std::int32_t { None = 0, Bow = 1, Crossbow = 2, MagicCrossbow = 3, SaberOrSpear = 4, Other = 5 };

/// The situation of one raised event. Fields that do not apply hold values
/// no rule can name: -1, false, None, the empty kind.
struct SoundEventContext {
    std::int32_t world = -1;
    std::int32_t tile = -1;
    bool safeZone = false;
    HeldWeapon holds = HeldWeapon::None;
    std::string_view kind;  ///< the caller's text; must outlive the call
};

struct SoundEventRule {
    std::vector<std::int32_t> worlds;
    std::vector<std::int32_t> tiles;
    std::optional<bool> safeZone;
    std::optional<HeldWeapon> holds;
    std::vector<std::string> kinds;
    std::vector<std::string> plays;  ///< the SOUND_ names as written (for the writer)
    std::vector<ESound> sounds;      ///< their ids, same order: what playing uses

    friend bool operator==(const SoundEventRule&, const SoundEventRule&) = default;
};

struct SoundEvent {
    std::string name;
    std::vector<SoundEventRule> rules;

    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

class SoundEventDatabase {
public:
    /// The one database, empty until the loading step builds it.
    [[nodiscard]] static SoundEventDatabase& GetInstance();

    SoundEventDatabase() = default;
    SoundEventDatabase(const SoundEventDatabase&) = delete;
    SoundEventDatabase& operator=(const SoundEventDatabase&) = delete;

    /// The first event named exactly `name`, or null; valid until the next Build.
    [[nodiscard]] const SoundEvent* Find(std::string_view name) const;
    /// Replaces every event by copies of `events`, in order; nothing checked.
    void Build(std::span<const SoundEvent> events);
    [[nodiscard]] std::span<const SoundEvent> Events() const { return events_; }

private:
    std::vector<SoundEvent> events_;
};

/// The first rule of `event` whose conditions all hold, or null.
[[nodiscard]] const SoundEventRule* MatchRule(const SoundEvent& event, const SoundEventContext& context);
/// Non-empty, and only a-z, 0-9 and '-'.
[[nodiscard]] bool IsClickKindWord(std::string_view text);
/// The weapon's word ("none" ... "other"); empty outside 0 to 5.
[[nodiscard]] std::string_view HeldWeaponWord(HeldWeapon weapon);
/// The weapon whose word equals `word` exactly.
[[nodiscard]] std::optional<HeldWeapon> FindHeldWeapon(std::string_view word);

/// Appends every event of `text` that passes every check, in file order,
/// and an issue (naming `file` and a place such as events[0].rules[1].worlds[2])
/// for every problem. Never clears either list.
void ReadSoundEventsJson(std::string_view text, const std::string& file, std::vector<SoundEvent>& events,
                         std::vector<Items::ItemDataIssue>& issues);
/// The file's complete text for `events`, one rule a line, ending in a newline.
[[nodiscard]] std::string WriteSoundEventsJson(std::span<const SoundEvent> events);

}  // namespace Data::Sounds
