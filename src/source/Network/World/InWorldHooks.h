#pragma once
// Where the in-world handlers (movement, combat, hero state, skills) reach
// owners that are not built yet: the floating combat numbers, the hit-stop,
// the repeated-hit series, the health bars, the level callout and the
// experience gain of the HUD, the hunting helper's stop and resume, the skill
// manager's caches and cool-downs, the main inventory, the master skill
// window, and the requests sent after a map change. Each hook starts empty
// and an empty hook is skipped (a query hook then answers "nothing"); the
// owners fill them at assembly and tests fill them to watch the calls.
// Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CHARACTER;
struct OBJECT;
struct tagITEM;

namespace Network::World {

/// One floating number as the handlers ask for it; value -1 is drawn as
/// MISS and -2 as a hit without digits.
struct CombatPoint {
    float position[3] = {};
    int value = 0;
    float colour[3] = {};
    float size = 0.0f;
};

/// One learned master skill as the master skill window takes it.
struct MasterSkillEntryView {
    std::int32_t index = 0;
    std::int32_t level = 0;
    float current = 0.0f;
    float next = 0.0f;
};

struct InWorldHooks {
    /// The floating-number pool.
    std::function<void(const CombatPoint&)> createPoint;
    /// Holds an object still for `ms` milliseconds from now.
    std::function<void(const OBJECT&, int ms)> hitStop;
    /// The repeated-hit series: one hit joins it; at the series end it is shown.
    std::function<void(int damage, int type, bool doubleHit, bool seriesEnd)> setRepeatedly;
    std::function<void(int key, OBJECT&)> showRepeatedSeries;
    /// The health bars learn that a key was hit.
    std::function<void(int key)> noteHit;
    /// The HUD: the level callout (master or ordinary) and the experience gain.
    std::function<void(bool master, int level)> levelCallout;
    std::function<void(std::uint64_t oldExperience, std::uint64_t gain, bool master)> showExperienceGain;
    /// The hunting helper: stop, the party-summon teleport it expected
    /// within the last 5 seconds, resume, end of its session.
    std::function<void()> helperStop;
    std::function<bool()> helperTakeSummonTeleport;
    std::function<void()> helperResume;
    std::function<void()> helperEndSession;
    /// The skill manager: stale requirement caches, the teleport cool-down.
    std::function<void()> invalidateSkillRequirements;
    std::function<void()> startTeleportCooldown;
    /// The live jewel-upgrade watch notes a refused item use.
    std::function<void()> jewelUpgradeRefused;
    /// The master skill window: one upgrade, or the whole list with the class.
    std::function<void(const MasterSkillEntryView&)> upgradeMasterSkill;
    std::function<void(const std::vector<MasterSkillEntryView>&, int cls)> replaceMasterSkills;
    /// The base skill a master skill replaces, or -1.
    std::function<int(int skill)> masterSkillBaseSkill;
    /// The kind of a skill's record (1 counts separately), or 0.
    std::function<int(int skill)> skillKind;
    /// After a map change: the client is ready; the world's temple state
    /// reset; every personal-shop title but the hero's removed; the
    /// invasion counter reset; the hero's looks rebuilt.
    std::function<void()> sendClientReady;
    std::function<void()> resetTemple;
    std::function<void()> removeShopTitlesExceptHero;
    std::function<void()> resetInvasionCounter;
    std::function<void(CHARACTER&)> rebuildLooks;
    /// The hero's revive position, saved where the portal may be used.
    std::function<void()> saveRevivePosition;
    /// The walk planner of observed characters: true when a path was found.
    std::function<bool(CHARACTER&, int tileX, int tileY)> startObservedWalk;
    /// The guild team marks refreshed; a running event match's information cleared.
    std::function<void()> refreshGuildTeam;
    std::function<void()> clearMatchInfo;
    /// Equipment changes: whether a wing model is a cloth wing; the dark
    /// spirit deleted; the summoner's book and ring effects removed.
    std::function<bool(int model)> isClothWingModel;
    std::function<void(CHARACTER&)> deleteDarkSpirit;
    std::function<void(CHARACTER&)> removeEquipEffects;
    /// The hero's items: asking the server for the whole inventory again
    /// (without the hook, through the game connection); whether the gamble
    /// shop is active; an item's name at its level and its full name text;
    /// whether an item type is a jewel; a celebrated drop (kind, text, name).
    std::function<void()> sendInventoryRequest;
    std::function<bool()> gambleActive;
    std::function<std::wstring(const tagITEM&)> itemName;
    std::function<std::wstring(const tagITEM&)> itemFullName;
    std::function<bool(int itemType)> isJewelItem;
    std::function<void(int kind, const std::wstring& text, const std::wstring& name)> celebrate;
    /// A moved item placed in the trade window, the vault, a mixing window
    /// (by container), the lucky-item window; the NPC sale ended; a trade
    /// exit held back during a move, replayed.
    std::function<void(int slot, const tagITEM&)> tradeOwnItemPlaced;
    std::function<void(int slot, const tagITEM&)> vaultItemPlaced;
    std::function<void(int container, int slot, const tagITEM&)> mixItemPlaced;
    std::function<void(bool success)> luckyItemResult;
    std::function<void()> npcSaleFinished;
    std::function<void(std::span<const std::uint8_t> frame)> replayTradeExit;
    /// Which shop window is open (1 own shop, 2 a browsed shop, else none);
    /// without the hook, the window system answers.
    std::function<int()> openShop;
    /// Server commands and NPC talk: a request of the game connection by
    /// its builder's name (without the hook, sent through the connection);
    /// a window shown (without the hook, through the window system); the
    /// mixing window's recipe set; whether a jewel combination is under way;
    /// the gamble mode on; the two event entry offers; a quest dialogue's
    /// text; the saved revive and portal positions forgotten.
    std::function<void(const char* request)> sendRequest;
    std::function<void(unsigned windowId)> showWindow;
    std::function<void(int kind)> setMixKind;
    std::function<bool()> gemCombinationActive;
    std::function<void()> gambleModeOn;
    std::function<void(int first, int second)> openDevoduRedoreEntry;
    std::function<void(int value)> openZivudezevizoEntry;
    std::function<std::wstring(int dialogue)> questDialogText;
    std::function<void()> resetRevivePosition;
    std::function<void()> resetPortalPosition;
    /// Actions and casts: a standing turn toward a heading; the Christmas
    /// transformation effect of a kind; whether the player body holds the
    /// extended actions; a monster that attacked the hero, for the hunting
    /// helper; whether the Deze Vidara skill rules play a received skill.
    std::function<void(CHARACTER&, float heading)> standingTurn;
    std::function<void(CHARACTER&, int kind)> xmasEffect;
    std::function<bool()> extendedPlayerActions;
    std::function<void(int key)> helperAddAttacker;
    std::function<bool(CHARACTER&, int skill, int targetSlot)> dezeVidaraPlays;
    /// Area skills and skill states: the destroy action of buffs 2 and 4;
    /// the rage fighter's skill effects and animation, whether a skill has a
    /// halfway animation, the dark side targets; the summon skill at a tile;
    /// the vozuve skill action; whether a monster's setup for its spawn
    /// world carries the contract value; the siege formation looks off.
    std::function<void(OBJECT&)> setActionDestroy;
    std::function<void(CHARACTER&, int skill)> rageCreateEffect;
    std::function<void(CHARACTER&, int skill)> setRageSkillAni;
    std::function<bool(int skill)> isRageHalfwaySkillAni;
    std::function<void()> initDarksideTarget;
    std::function<void(int place, int key)> setDarksideTargetIndex;
    std::function<void(CHARACTER&, int skill, int tileX, int tileY)> castSummonSkill;
    std::function<void(CHARACTER&)> vozuveSkillAction;
    std::function<bool(CHARACTER&)> dizovezContract;
    std::function<void(CHARACTER&, int buff)> deleteBattleFormation;
    /// Whether the castle siege runs now.
    std::function<bool()> siegeRunning;
    /// The pending action object of a map (set-attribute on Deder Uvover maps).
    std::function<void(int world)> setActionObject;
};

[[nodiscard]] InWorldHooks& GetInWorldHooks();
/// Every hook empty again: for tests.
void ResetInWorldHooks();

/// Calls `hook` with `args` when it is set.
template <typename Hook, typename... Args>
void CallHook(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(static_cast<Args&&>(args)...);
}

}  // namespace Network::World
