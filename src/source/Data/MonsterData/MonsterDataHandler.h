#pragma once
// Loads the three monster data files at start-up into their databases:
// Monsters.json into MonsterDatabase, Models.json into MonsterModelDatabase
// and Sounds.json into MonsterSoundSetDatabase, in that order (the sound set
// links are checked against the other two). Each load logs every issue
// under its label, refuses a file with a fatal issue (the database keeps
// what it held, `error` gets the dialog text) and logs one "Loaded ..." line.
//
// After the first successful Load the handler listens to UI locale switches:
// it refills the monsters' display names and calls `refreshShownNames` with
// -1 so that the names over live monsters follow. Main thread only.

#include <cstdint>
#include <string>

namespace Data::Monsters {

class MonsterDataHandler {
public:
    /// The one handler, in static storage.
    [[nodiscard]] static MonsterDataHandler& GetInstance();

    /// Monsters.json. False with `error` replaced when a fatal issue refuses it.
    [[nodiscard]] bool Load(std::string& error);
    /// Models.json.
    [[nodiscard]] bool LoadModels(std::string& error);
    /// Sounds.json; the link checks run only when reading it raised no fatal issue.
    [[nodiscard]] bool LoadSounds(std::string& error);

    /// Registers OnLocaleChanged at the locale service once.
    void RegisterLocaleObserver();
    /// Refills every display name in the current locale, then calls
    /// refreshShownNames(-1) when it is set. `handler` is the handler.
    static void OnLocaleChanged(void* handler) noexcept;

    /// Rewrites the names shown over live monsters of a number; -1 for all.
    void (*refreshShownNames)(std::int32_t number) = nullptr;
    /// Applies a changed setup to live monsters of a type; set at start-up,
    /// called by the setup editing path.
    void (*applyLiveSetup)(std::int32_t type) = nullptr;
    bool localeObserverRegistered = false;
};

}  // namespace Data::Monsters
