#pragma once
// What the hero control asks of the rest of the client: the requests it
// sends to the game server, and the windows, inventory, NPC talk and skill
// code it consults. The client installs the real calls at start-up
// (ClientAssembly); every member left empty answers "nothing" (no request
// sent, no free place, no talk handled, no skill sent), so a test installs
// only what it watches. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class CHARACTER;
struct OBJECT;

namespace GameLogic::HeroControl {

/// One walk request as it goes out: the first tile, the number of steps,
/// the direction of the last step (or the heading octant for a stop) and
/// the step directions packed two a byte.
struct WalkRequest {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t stepCount = 0;
    std::uint8_t direction = 0;
    std::array<std::uint8_t, 8> steps{};
    std::size_t stepBytes = 0;
};

struct HeroControlServices {
    // Requests to the game server.
    std::function<void(const WalkRequest&)> sendWalk;
    std::function<void(std::uint8_t x, std::uint8_t y)> sendInstantMove;
    std::function<void(std::uint16_t groundItem)> sendPickUp;
    std::function<void(std::uint16_t gate)> sendEnterGate;
    std::function<void(std::uint16_t target, std::uint8_t action, std::uint8_t direction)> sendHit;
    std::function<void(std::uint16_t skill, std::uint16_t target)> sendTargetedSkill;
    std::function<void(std::uint16_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t direction,
                       std::uint16_t target, std::uint8_t serial)>
        sendAreaSkill;
    std::function<void(std::uint8_t direction, std::uint8_t action)> sendAnimation;

    // Windows and inventory.
    /// The window system forbids walk requests right now.
    std::function<bool()> walkForbidden;
    /// A walk request went out (the window system notes it).
    std::function<void()> walkSent;
    /// The cursor is over a window, the HUD or the mark-up UI.
    std::function<bool()> mouseOverInterface;
    /// The inventory has a free place (extensions included).
    std::function<bool()> inventoryHasFreePlace;
    /// The inventory or the cursor holds an item of this type.
    std::function<bool(int itemType)> holdsItem;
    /// An item is picked up on the cursor.
    std::function<bool()> itemOnCursor;
    /// A line for the in-game system log (3 ordinary, 4 warning).
    std::function<void(std::wstring_view text, int type)> systemLog;
    /// Options and macros are saved before a gate to a siege map.
    std::function<void()> saveBeforeSiegeMap;

    // Game logic.
    /// Talks to the NPC in slot `npc`; true when the talk was handled.
    std::function<bool(int npc)> talkToNpc;
    /// Hands a skill to the skill execution; true when a skill was sent.
    std::function<bool(CHARACTER& hero, int skill, float distance)> executeSkill;
    /// The class skill routine (1 wizard, 2 warrior, 3 elf, 4 knight, 5 zeva
    /// zuvazar) for a skill the hero walked into range for.
    std::function<void(int routine, CHARACTER& hero, OBJECT& body, int skill, float range)> castClassSkill;
    /// The Deze Vidara continues its cast with this skill; true when it took it.
    std::function<bool(CHARACTER& hero, OBJECT& body, int skill)> continueDezeVidaraCast;
    /// Ammunition: the inventory index of the hero's arrows (-1 none), an
    /// item type is an arrow, and the reload of ammunition into a hand.
    std::function<int(int itemType)> findItemFromEnd;
    std::function<int(int itemType)> countItems;
    std::function<bool(int itemType)> isArrowType;
    /// Takes the inventory item up and asks the server to move it into the
    /// equipment slot (the item move request).
    std::function<void(int inventoryIndex, int equipmentSlot)> reloadAmmunition;
    /// The hero's reach for a skill, in tiles.
    std::function<float(int skill)> skillDistance;
    /// The ground tile under the cursor, false when none was picked.
    std::function<bool(int& tileX, int& tileY)> pickGround;
    /// Stops the hero's walk animation (SetPlayerStop).
    std::function<void(CHARACTER& hero)> stopHero;
    /// The hero rides a mount model that cannot sit.
    std::function<bool()> ridesMount;
    /// Plays a sound on an object.
    std::function<void(int sound, OBJECT& object)> playSound;
    /// The current map's siege and stage facts for world objects.
    std::function<bool()> inSiegeMap;
    std::function<bool()> castleGuildMaster;
    std::function<bool()> revuzuzSecondStage;
    /// The hero's reach for a plain hit in tiles (1.8, 2.2 with a spear, 6 with a bow).
    std::function<float()> hitReach;
    // Facts of the attack rules; empty answers "no" (-1 for the cursor).
    std::function<bool(const CHARACTER& target)> isPartyMember;
    std::function<bool(const CHARACTER& target)> isDuelPlayer;
    /// The PvP ring refuses the hero's attack on this player.
    std::function<bool(const CHARACTER& target)> ringRefuses;
    std::function<bool()> ringFight;
    std::function<bool(int slot)> templePartyMember;
    /// The command window's cursor command.
    std::function<int()> commandCursor;
    /// A key (virtual-key code) is held.
    std::function<bool(int key)> keyHeld;
    std::function<bool()> siegeRunning;
    /// The guild name of a guild mark index (empty without a guild).
    std::function<std::wstring_view(int guildMarkIndex)> guildName;
    /// The options window's automatic attack is on.
    std::function<bool()> autoAttack;
    /// The hero's energy reaches the teleport skill's requirement.
    std::function<bool()> teleportEnergyReached;
    /// Puts the item on the cursor back where it came from.
    std::function<void()> restorePickedItem;
    /// The pet takes the hero's skill command; true when it did.
    std::function<bool(CHARACTER& hero)> petTakesCommand;
    /// The hero control rests this frame (the free camera, a scripted
    /// direction: the latter stops the hero first).
    std::function<bool(CHARACTER& hero)> controlSuspended;
    /// The go-to automation's per-frame step, and its cancel.
    std::function<void()> goToTick;
    std::function<void()> cancelGoTo;
    /// The NPC shop or the vault window is shown (NPC clicks are ignored).
    std::function<bool()> npcWindowsOpen;
    /// The equipped bow type of the hero (0 none).
    std::function<int()> heroBowType;
    /// Closes an open event-chip dialog on the server (and its text input);
    /// true when one was open.
    std::function<bool()> closeEventChipDialog;
    /// The right button went down on a character outside strife maps: its
    /// name goes to the add-friend dialog.
    std::function<void(const wchar_t* name)> offerFriendName;
    /// The automatic weapon swap: when the off hand holds a weapon the main
    /// hand may take and nothing is on the cursor, asks to move it over.
    std::function<void()> swapWeaponIntoMainHand;
    /// Renews the ground marker at the clicked point (effect 225).
    std::function<void(int tileX, int tileY)> renewGroundMarker;
    /// The hero's level, its reset count and its base class.
    std::function<int()> heroLevel;
    std::function<int()> heroResets;
    std::function<int()> heroBaseClass;
};

[[nodiscard]] HeroControlServices& GetHeroControlServices();
/// Back to the empty services: for tests.
void ResetHeroControlServices();

}  // namespace GameLogic::HeroControl
