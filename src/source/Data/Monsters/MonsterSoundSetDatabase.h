#pragma once
// The monster sound sets of the run by name, and the links from monsters
// and model slots to the sets they play.
//
// The monster sound loading builds the database once the sets were read and
// checked without a fatal issue. The links table builds itself on the first
// query and again whenever the monster database's revision or the sound set
// database's build count moved. The monster model loader asks
// FindSetsOfSlot when it opens a model; the monster logic asks FindSet on
// every sound request. No locks: building and querying never overlap.

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Monsters/MonsterSoundSet.h"

namespace Data::Monsters {

class MonsterDatabase;

class MonsterSoundSetDatabase {
public:
    /// The one database, made empty on first use, destroyed at exit.
    [[nodiscard]] static MonsterSoundSetDatabase& GetInstance();

    /// Replaces the content by copies (the last set of a name wins) and
    /// raises buildCount. Pointers handed out before become invalid.
    void Build(std::span<const MonsterSoundSet> sets);
    /// The set of that exact name, or null; valid until the next Build.
    [[nodiscard]] const MonsterSoundSet* Find(std::string_view name) const;
    /// Every set in name order.
    [[nodiscard]] std::vector<const MonsterSoundSet*> GetAll() const;

    std::map<std::string, MonsterSoundSet, std::less<>> setsByName;
    int buildCount = 0;
};

namespace SoundSetLinks {

/// The set the monster (0-1023) plays when drawn with the model slot, or null.
[[nodiscard]] const MonsterSoundSet* FindSet(int monster, int modelSlot);
/// Every set some monster plays with the model slot, each once, in the order
/// of the lowest monster number that plays it.
[[nodiscard]] std::vector<const MonsterSoundSet*> FindSetsOfSlot(int modelSlot);
/// How many monsters have a look with the model slot.
[[nodiscard]] std::size_t CountMonstersWithModel(int modelSlot);

/// The same against databases the caller passes (for tests); the links are
/// rebuilt whenever a different pair or changed counters are seen.
[[nodiscard]] const MonsterSoundSet* FindSet(const MonsterDatabase& monsters, const MonsterSoundSetDatabase& sets,
                                             int monster, int modelSlot);
[[nodiscard]] std::vector<const MonsterSoundSet*> FindSetsOfSlot(const MonsterDatabase& monsters,
                                                                 const MonsterSoundSetDatabase& sets, int modelSlot);
[[nodiscard]] std::size_t CountMonstersWithModel(const MonsterDatabase& monsters, const MonsterSoundSetDatabase& sets,
                                                 int modelSlot);

}  // namespace SoundSetLinks

}  // namespace Data::Monsters
