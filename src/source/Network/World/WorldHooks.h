#pragma once
// Where the world handlers reach parts of the client that are not built
// yet: the terrain path search, the hunting helper, the monster set-up,
// the buff timer and stat rebuilds of the hero, the castle siege, the shop
// and inventory windows, the game connection's requests. Each hook starts
// empty and an empty hook is skipped (a path search then finds no path);
// the owners fill them at assembly, and tests fill them to watch the calls.
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

class CHARACTER;
struct OBJECT;
struct PATH_t;

namespace Network::World {

/// Which stat rebuild of the hero a buff asks for.
enum class HeroRebuild : std::uint8_t { Damage = 0, MagicDamage = 1, Defense = 2, All = 3 };

struct WorldHooks {
    /// Finds a tile path into `path`; true when one was found.
    std::function<bool(int fromX, int fromY, int toX, int toY, PATH_t& path)> findPath;
    /// The hunting helper: a monster to hunt, a ground item to pick up, an item gone.
    std::function<void(int key)> helperAddTarget;
    std::function<void(int index, int tileX, int tileY)> helperAddItem;
    std::function<void(int index)> helperDeleteItem;
    /// Whether the hunting helper is running, and starting it again.
    std::function<bool()> helperRunning;
    std::function<void()> helperStart;
    /// The monster set-up's arrival and teleport looks, and its record of server buffs.
    std::function<void(CHARACTER&, int spawnWorld)> monsterAppear;
    std::function<void(CHARACTER&, int spawnWorld)> monsterTeleport;
    std::function<void(OBJECT&, int buff, bool on)> noteServerBuff;
    /// A monster's heading on arrival (degrees) from its direction nibble;
    /// without the hook, (direction - 1) × 45.
    std::function<float(CHARACTER&, int direction, int spawnWorld)> monsterFacing;
    /// The world a monster spawned in; without the hook, the current world.
    std::function<int(CHARACTER&)> spawnWorld;
    /// Marks for the monster set-up that a player is being transformed; returns the previous mark.
    std::function<bool(bool transforming)> markPlayerTransform;
    /// On the castle-siege map: shows a gate's looks on arrival when the monster is a gate.
    std::function<void(CHARACTER&, int tileX, int tileY, bool preview)> showGateOnArrival;
    /// The hero's buff timer (duration in milliseconds; 0 takes the item's time).
    std::function<void(int buff, std::uint32_t durationMs)> startBuffTimer;
    std::function<void(int buff)> stopBuffTimer;
    std::function<void(HeroRebuild)> rebuildHero;
    /// The castle siege's formation marks of a buff.
    std::function<void(CHARACTER&, int buff)> settingBattleFormation;
    /// Clears one crown-switch record (0 the first, 1 the second); false
    /// when the records do not exist.
    std::function<bool(int which)> clearCrownSwitch;
    /// The slot of the player whose shop is being browsed, or -1.
    std::function<int()> browsedShopSlot;
    /// Removes a personal-shop title of the key, when it has one.
    std::function<void(int key)> removeShopTitle;
    /// The inventory's answers to the hero's drop.
    std::function<void(int slot)> removeDroppedItem;
    std::function<void()> discardPickedItem;
    std::function<void()> restorePickedItem;
    /// The ping answer on the game connection; without the hook it goes
    /// through the game connection's requests.
    std::function<void()> sendPingResponse;
    /// Clears every boid so the boid movement recreates them in the current event mode.
    std::function<void()> deleteBoids;
    /// A confirmation dialog with one line and no action; an OK box with a text.
    std::function<void(const wchar_t* text)> showConfirm;
    std::function<void(const wchar_t* text)> showOkBox;
    /// Tells the option-saving gate that the server's key configuration
    /// arrived (true when the chat box setting applied in full), and when
    /// the map server was joined.
    std::function<void(bool chatBoxApplied)> keyConfigurationReceived;
    std::function<void()> joinedMapServer;
    /// World entry: the walk watch learns the server placed the hero; the
    /// Dizovez information request; the world's event match; the hero's dark
    /// spirit; the hero's standing pose; the faction ground mark; the siege
    /// mini map; the text input check.
    std::function<void()> heroPlacedByServer;
    std::function<void()> sendDizovezInfoRequest;
    std::function<void(int world)> createEventMatch;
    std::function<void(CHARACTER&)> createDarkSpirit;
    std::function<void(CHARACTER&)> setPlayerStop;
    std::function<void()> factionGroundMark;
    std::function<void()> showSiegeMiniMap;
    std::function<void()> checkTextInput;
    /// The per-world caches and models reset when a world is entered, in order.
    std::vector<std::function<void()>> perWorldResets;
};

[[nodiscard]] WorldHooks& GetWorldHooks();
/// Every hook empty again: for tests.
void ResetWorldHooks();

/// The pending drop's inventory slot, -1 when none.
extern int SendDropItem;

}  // namespace Network::World
