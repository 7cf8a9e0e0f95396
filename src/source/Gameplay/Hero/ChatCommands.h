#pragma once
// Slash commands typed into the chat input, and the chat macros.
//
// `CheckCommand` decides whether a line is a command: the debug console
// first, then the game's commands (trade, personal shops, duels, guild
// relations, party, guild, macro definitions, the chat filter, warps and
// item help). It reads and acts only through a `ChatCommandWorld`, a record
// of callables the client's assembly fills (an empty callable answers
// false, none or does nothing), so the rules run without a game. A line it
// does not consume goes out as chat. Main thread only.
//
// Macros: ten slots (`MacroText`), defined by "/1 text" .. "/0 text"
// (key 1 is slot 0, key 0 slot 9); Alt with number keys resends them, at
// most once per 4 seconds (ChatMacroCooldown.h).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Gameplay::Hero {

/// A player near the hero whom a command addresses.
struct CommandPartner {
    std::uint16_t key = 0;
    std::wstring name;
    bool selected = false;    ///< the selected character (else one found facing the hero)
    bool inShopView = false;  ///< stands in the view of an open personal shop
};

struct ChatCommandWorld {
    // Reading the game.
    /// The debug console: 0 not its command, 1 handled, 2 handled with `message`.
    std::function<int(const std::wstring& text, std::wstring& message)> consoleCommand;
    std::function<bool()> loggingOut;
    std::function<bool()> vaultShown;
    std::function<bool()> inVuzavUduroz;
    std::function<bool()> onStrifeMap;
    std::function<int()> heroLevel;
    std::function<bool()> canTrade;
    std::function<bool()> mainViewDrawn;
    /// The selected player within one tile, else the first live player
    /// facing the hero within one tile.
    std::function<std::optional<CommandPartner>()> nearPartner;
    std::function<bool()> duelRunning;
    std::function<bool()> heroInGuild;
    /// In a party the hero does not lead.
    std::function<bool()> inOthersParty;
    std::function<bool()> isGameMaster;
    std::function<bool()> refuseShopVisit;
    /// The shop owners a "/purchase" line asks (selection, facing player or
    /// every character named `owner`).
    std::function<std::vector<CommandPartner>(const std::wstring& owner)> shopOwners;
    /// True when the line is a warp the hero may not use (its message shown).
    std::function<bool(const std::wstring& text)> illegalWarp;
    /// The item whose "/<name>" equals the line, any case.
    std::function<std::optional<int>(const std::wstring& text)> itemNamed;

    // Acting.
    std::function<void(const std::wstring& text, int type)> systemLog;
    std::function<void(std::uint16_t key)> sendTradeRequest;
    std::function<void(std::uint16_t key, const std::wstring& name)> requestShopList;
    std::function<void(unsigned windowId)> openWindow;
    std::function<void(bool shown)> showShopTitles;
    std::function<void(std::uint16_t key, const std::wstring& name)> sendDuelStart;
    std::function<void()> sendDuelStop;
    /// Relationship (1 alliance, 2 hostility), request (1 start, 2 end), key.
    std::function<void(int relationship, int request, std::uint16_t key)> sendGuildRelation;
    /// The hero's gesture before a hostility ends.
    std::function<void()> playSuspendGesture;
    std::function<void(std::uint16_t key)> sendPartyInvite;
    std::function<void(std::uint16_t key)> sendGuildJoin;
    std::function<void()> toggleGameMasterObservation;
    std::function<void(int sound)> playSound;
    std::function<void(const std::wstring& text)> setChatFilter;
    /// Opens the item help window on item `index`.
    std::function<void(int index)> openItemHelp;
    /// Hands an unmatched line to the item option helper.
    std::function<void(const std::wstring& text)> optionHelper;
    /// Sends a public chat line (the gesture scan and the outgoing note included).
    std::function<void(const std::wstring& text)> sendChat;
    /// Milliseconds of the macro clock.
    std::function<std::uint64_t()> now;
};

/// Window ids the commands open.
inline constexpr unsigned kPersonalShopWindow = 16;
inline constexpr unsigned kItemHelpWindow = 39;
/// The sound of a stored macro and an opened item help.
inline constexpr int kCommandSound = 25;

/// True when `text` was consumed as a command.
[[nodiscard]] bool CheckCommand(const std::wstring& text, bool fromMacro, const ChatCommandWorld& world);

/// True when the macro definition `text` ("/1 text") would store a command
/// that starts a trade, a party, a guild or a battle.
[[nodiscard]] bool CheckMacroLimit(const std::wstring& text);

/// Sends one macro line: as a command when it is one, else as chat, which
/// starts the macro pause.
void SendMacroChat(const std::wstring& text, const ChatCommandWorld& world);

/// The macro keys of one frame: `numberKeys[i]` is number key i held
/// (key 0 is slot 9). Sends every held slot in key order when Alt is held,
/// the hero is not in Vuzav Uduroz and more than 4000 ms passed since the
/// last macro chat.
void RunMacroKeys(bool altHeld, const std::array<bool, 10>& numberKeys, const ChatCommandWorld& world);

/// True when `word` occurs in `text` (only at its start with `prefixOnly`);
/// an empty word is always found. Exact comparison.
[[nodiscard]] bool FindText(const std::wstring& text, const std::wstring& word, bool prefixOnly);
[[nodiscard]] bool FindTextABS(const std::wstring& text, const std::wstring& word, bool prefixOnly);

}  // namespace Gameplay::Hero
