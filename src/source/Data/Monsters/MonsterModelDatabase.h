#pragma once
// The monster model definitions of the run, one place per model slot
// 680-1196 (the monster range, slot 1080 and the NPC range).
//
// Built once by the model table loading step after the table was read and
// checked without a fatal issue; afterwards only read (model loader,
// character creation, monster logic). No locks: building and reading never
// overlap.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Data/Monsters/MonsterModelDefinition.h"

namespace Data::Monsters {

class MonsterModelDatabase {
public:
    static constexpr int kFirstSlot = 680;
    static constexpr std::size_t kPlaceCount = 517;

    /// The one database, created empty on first use, destroyed at exit.
    [[nodiscard]] static MonsterModelDatabase& GetInstance();

    /// slot - 680 when the slot has a place.
    [[nodiscard]] static std::optional<std::size_t> IndexOf(int slot);

    /// The definition of the slot, or null (also before the first Build).
    /// Valid until the next Build.
    [[nodiscard]] const MonsterModelDefinition* Find(int slot) const;
    /// Every filled place in ascending slot order; valid until the next Build.
    [[nodiscard]] std::vector<const MonsterModelDefinition*> GetAll() const;

    /// Starts from 517 empty places and stores each definition whose slot
    /// name resolves; a later definition of one slot wins. Others are skipped.
    void Build(std::span<const MonsterModelDefinition> definitions);

private:
    std::vector<std::optional<MonsterModelDefinition>> m_places;
};

}  // namespace Data::Monsters
