#pragma once
// What the NPC talk logic reads and does, as a record of callables: the
// talk logic touches nothing of the game directly, so it runs in tests on a
// world of its own. The game's world (Gameplay/Talk/GameTalkWorld.h) joins
// it to the character tables, the hero's stats, the map predicates, the
// packet builders, the windows and the system log. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "Data/Monsters/MonsterSetup.h"
#include "UI/Dialogs/GenericDialogConfig.h"

class CHARACTER;

namespace Data::Monsters {
struct MonsterAltarContract;
}

namespace GameLogic::Npcs {

/// The contract texts of a Dizovez altar, resolved into the hero's language.
struct DizovezAltarTexts {
    std::wstring offer;             ///< with a number placeholder for the altar's count
    std::wstring question;          ///< whether to make the contract
    std::wstring companionRefusal;  ///< the companion does not allow a contract
    std::wstring declined;          ///< after the player declines
    std::wstring exhausted;         ///< the altar's count is 0
    std::wstring busy;              ///< the altar's state is 1
};

/// `text` with its first "%d" replaced by `number`; the text is data, never
/// used as a format.
[[nodiscard]] std::wstring WithNumber(const std::wstring& text, int number);

struct TalkWorld {
    std::function<Data::Monsters::MonsterSetup(const CHARACTER& npc)> setupOf;
    std::function<std::string()> language;
    std::function<const Data::Monsters::MonsterAltarContract*(const std::string& key)> altarContract;
    std::function<int()> heroLevel;
    std::function<bool()> dizovezElfTime;
    std::function<bool()> inDizovez;
    std::function<bool()> inRevuzuz2nd;
    std::function<bool()> inDevoduRedore;
    std::function<int(int quest)> legacyQuestState;
    std::function<unsigned long()> heroMoney;
    std::function<bool()> petSlotCheck;
    std::function<bool()> leftHandPetCheck;
    std::function<void(int key)> sendTalk;
    std::function<void()> enterWerewolf;
    std::function<void()> enterGatekeeper;
    std::function<void()> requestSlot8PetInfo;
    std::function<void()> requestLeftHandPetInfo;
    std::function<void(vaar::ui::window::GenericDialogConfig config)> showDialog;
    std::function<void(const std::wstring& text)> sayInfo;
    std::function<void(const std::wstring& text)> sayError;
    std::function<void(bool repair)> setRepairShop;
    std::function<void(const std::vector<int>& classes)> setNoQuestTitleClasses;
    std::function<void()> refreshLegacyQuests;
    std::function<void(CHARACTER& npc, const DizovezAltarTexts& texts)> dizovezAltarTalk;
    std::function<void(CHARACTER& npc)> revuzuz2ndTalk;
    std::function<void(CHARACTER& npc)> devoduRedoreTalk;

    TalkWorld() = default;
    TalkWorld(TalkWorld&&) = default;
    TalkWorld& operator=(TalkWorld&&) = default;
    TalkWorld(const TalkWorld&) = delete;
    TalkWorld& operator=(const TalkWorld&) = delete;
    /// Destroys the callables in reverse order.
    ~TalkWorld() = default;
};

}  // namespace GameLogic::Npcs
