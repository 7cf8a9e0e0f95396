#pragma once
// The talk steps of an NPC (the setup's "onTalk") and the named talk text
// sets of the monster file that an altar contract step shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Localization/LocalizedString.h"

namespace Data::Monsters {

enum class MonsterTalkBlockKind : std::uint32_t {
    Dialog = 0,
    SendTalk = 1,
    SendPetInfo = 2,
    Message = 3,
    QuestWindow = 4,
    DizovezAltarContract = 5,
};

/// What pressing OK in a talk dialog does. The names are kept as the
/// talk name tables write them and looked up when OK is pressed.
struct MonsterTalkOk {
    std::string request;  // "enterRefuge" or "enterBarracks"
    std::string quest;    // the quest whose state gates the request; empty: no condition
    std::vector<std::string> states;  // quest states that let the request through
    std::uint64_t zud = 0;            // zud the hero must hold; 0: none
    LocalizedString failure;          // shown when the hero holds less

    friend bool operator==(const MonsterTalkOk&, const MonsterTalkOk&) = default;
};

struct MonsterTalkDialog {
    LocalizedString title;
    std::vector<LocalizedString> lines;
    std::optional<MonsterTalkOk> ok;

    friend bool operator==(const MonsterTalkDialog&, const MonsterTalkDialog&) = default;
};

/// One talk step; only the members of its kind are filled.
struct MonsterTalkBlock {
    MonsterTalkBlockKind kind = MonsterTalkBlockKind::Dialog;
    MonsterTalkDialog dialog;
    LocalizedString message;
    std::vector<std::int32_t> noQuestTitleFor;  // class numbers
    std::string dizovezAltarContract;           // a talk text set name

    friend bool operator==(const MonsterTalkBlock&, const MonsterTalkBlock&) = default;
};

/// One talk text set: six texts in the order of GetAltarContractTextKeys.
struct MonsterAltarContract {
    LocalizedString canContract;
    LocalizedString proceed;
    LocalizedString onMount;
    LocalizedString needGuardian;
    LocalizedString destroyed;
    LocalizedString ongoing;

    friend bool operator==(const MonsterAltarContract&, const MonsterAltarContract&) = default;
};

}  // namespace Data::Monsters
