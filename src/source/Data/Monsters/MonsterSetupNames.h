#pragma once
// The fixed name tables of the monster setup: talk requests, quests and
// quest states, altar contract text keys, game states, body part models,
// skin models, mount looks, spawn hook kinds, buffs and PK standings, with
// their lookups in both directions.
//
// Every comparison is exact and case-sensitive over the whole name. The
// tables are constant; every function is pure and may run on any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Localization/LocalizedString.h"

namespace Data::Monsters {

struct MonsterAltarContract;

[[nodiscard]] std::span<const std::string_view> GetTalkRequests();     // 2 names
[[nodiscard]] std::span<const std::string_view> GetTalkQuests();       // 7 names
[[nodiscard]] std::span<const std::string_view> GetTalkQuestStates();  // 6 names
/// The index of the first entry equal to `name`.
[[nodiscard]] std::optional<int> FindTalkName(std::span<const std::string_view> names, std::string_view name);

/// The six keys of a talk text set, in the order of its texts.
[[nodiscard]] std::span<const char* const> GetAltarContractTextKeys();
/// The six texts of a set in key order; the pointers live as long as the set.
[[nodiscard]] std::array<LocalizedString*, 6> AltarContractTexts(MonsterAltarContract& contract);
[[nodiscard]] std::array<const LocalizedString*, 6> AltarContractTexts(const MonsterAltarContract& contract);

/// The game states a state variant may name.
[[nodiscard]] std::span<const std::string_view> GetMonsterStates();
[[nodiscard]] bool IsMonsterState(std::string_view name);

/// A monster or NPC slot name, or a body part range name alone or with
/// "+offset" (0-23): its model slot.
[[nodiscard]] std::optional<int> FindMonsterBodyPartSlot(std::string_view name);
/// The inverse of FindMonsterBodyPartSlot; empty for a slot without a name.
[[nodiscard]] std::string GetMonsterBodyPartSymbol(int slot);

/// The skin model value of a name (a setup's subType).
[[nodiscard]] std::optional<std::int32_t> FindMonsterSkinModel(std::string_view name);
[[nodiscard]] std::string_view GetMonsterSkinModelSymbol(std::int32_t value);

/// The empty name gives 0 (the normal dark horse), "zivudezevizo" 1.
[[nodiscard]] std::optional<int> FindMountLook(std::string_view name);

struct MonsterHookKind {
    std::string_view name;
    std::string_view valueKey;  // empty when the hook takes no value
    std::span<const std::string_view> values;  // allowed values of valueKey
};

[[nodiscard]] std::span<const MonsterHookKind> GetMonsterHookKinds();
/// The row of that name, or null. The row lives for the program's life.
[[nodiscard]] const MonsterHookKind* FindMonsterHookKind(std::string_view name);

[[nodiscard]] std::optional<std::int32_t> FindMonsterBuff(std::string_view name);
[[nodiscard]] std::string_view GetMonsterBuffName(std::int32_t buffState);
[[nodiscard]] std::vector<std::string> GetMonsterBuffNames();

[[nodiscard]] std::optional<std::int32_t> FindPkColor(std::string_view name);
[[nodiscard]] std::string_view GetPkColorName(std::int32_t value);

}  // namespace Data::Monsters
