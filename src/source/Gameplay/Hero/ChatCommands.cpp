#include "Gameplay/Hero/ChatCommands.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <iterator>

#include "Data/Macros/ChatMacros.h"
#include "Gameplay/Hero/ChatMacroCooldown.h"
#include "Text/I18N/CommandTexts.h"
#include "Text/I18N/GameTexts.h"

namespace Gameplay::Hero {
namespace {

constexpr int kLineInfo = 3;
constexpr int kLineWarning = 4;
constexpr int kTradeLevel = 6;
constexpr int kShopLevel = 6;
constexpr int kDuelLevel = 30;
constexpr std::size_t kWordChars = 255;
constexpr int kAlliance = 1;
constexpr int kHostility = 2;
constexpr int kStart = 1;
constexpr int kEnd = 2;

bool Call(const std::function<bool()>& f)
{
    return f && f();
}

bool SameIgnoringCase(const std::wstring& a, const wchar_t* b)
{
    const std::size_t length = std::wcslen(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

std::wstring Format(const wchar_t* format, auto value)
{
    wchar_t text[256] = {};
    std::swprintf(text, std::size(text), format, value);
    return text;
}

// The words of one line and how they match the command words.
struct Line {
    const std::wstring& text;
    std::wstring first;

    explicit Line(const std::wstring& whole) : text(whole)
    {
        first = whole.substr(0, std::min(whole.find(L' '), kWordChars));
    }
    /// A localised word: the first word or the whole line, exactly.
    [[nodiscard]] bool Is(const wchar_t* localised) const { return first == localised || text == localised; }
    /// A fixed English word: the first word or the whole line, any case.
    [[nodiscard]] bool IsFixed(const wchar_t* fixed) const
    {
        return SameIgnoringCase(first, fixed) || SameIgnoringCase(text, fixed);
    }
};

class Commands {
public:
    Commands(const std::wstring& text, const ChatCommandWorld& world) : m_line(text), m_world(world) {}

    bool Run(bool fromMacro)
    {
        if (Console())
            return true;
        if (fromMacro || Call(m_world.loggingOut))
            return WarpAndItemHelp();
        if (const auto result = Trade())
            return *result;
        if (m_line.Is(I18N::Game::CommandFirecracker))
            return false;
        if (const auto result = PersonalShop())
            return *result;
        if (const auto result = ShopVisit())
            return *result;
        return Others();
    }

private:
    void Say(const std::wstring& text, int type) const
    {
        if (m_world.systemLog)
            m_world.systemLog(text, type);
    }

    int Level() const { return m_world.heroLevel ? m_world.heroLevel() : 0; }

    std::optional<CommandPartner> Partner() const
    {
        return m_world.nearPartner ? m_world.nearPartner() : std::nullopt;
    }

    // True (after the refusal line) when the hero is in Vuzav Uduroz.
    bool RefusedInVuzav() const
    {
        if (!Call(m_world.inVuzavUduroz))
            return false;
        Say(I18N::Game::CantBeInVuzavUduroz, kLineInfo);
        return true;
    }

    bool Console() const
    {
        if (!m_world.consoleCommand)
            return false;
        std::wstring message;
        const int status = m_world.consoleCommand(m_line.text, message);
        if (status == 2)
            Say(message, kLineInfo);
        return status != 0;
    }

    std::optional<bool> Trade() const
    {
        const bool named = m_line.first == I18N::Game::CommandExchange || m_line.first == I18N::Game::CommandTrade ||
                           SameIgnoringCase(m_line.text, L"/trade");
        if (!named || Call(m_world.vaultShown))
            return std::nullopt;
        if (RefusedInVuzav())
            return false;
        if (Call(m_world.onStrifeMap)) {
            Say(I18N::Game::CannotApplyInBattleZone, kLineInfo);
            return false;
        }
        if (Level() < kTradeLevel) {
            Say(I18N::Game::YouCanUseTheTradeCommandAtCharacterLevel6, kLineInfo);
            return true;
        }
        if (!Call(m_world.canTrade) || !Call(m_world.mainViewDrawn))
            return true;
        const auto partner = Partner();
        if (!partner)
            return true;
        if (partner->inShopView) {
            Say(I18N::Game::YouCannotTradeRightNow, partner->selected ? kLineWarning : kLineInfo);
            return true;
        }
        if (m_world.sendTradeRequest)
            m_world.sendTradeRequest(partner->key);
        Say(Format(I18N::Game::YouHaveRequestedSToTrade, partner->name.c_str()), kLineInfo);
        return true;
    }

    std::optional<bool> PersonalShop() const
    {
        if (!m_line.Is(I18N::Game::CommandPersonalStore) && !m_line.IsFixed(L"/personalshop"))
            return std::nullopt;
        if (RefusedInVuzav())
            return false;
        if (Level() < kShopLevel) {
            Say(Format(I18N::Game::OnlyAboveLevelDCanUse, kShopLevel), kLineInfo);
            return true;
        }
        if (m_world.openWindow)
            m_world.openWindow(kPersonalShopWindow);
        return true;
    }

    std::optional<bool> ShopVisit() const
    {
        if (!FindText(m_line.text, I18N::Game::CommandBuy, false) && !FindText(m_line.text, L"/purchase", false))
            return std::nullopt;
        if (Call(m_world.refuseShopVisit))
            return false;
        std::wstring owner;
        if (const std::size_t blank = m_line.text.find(L' '); blank != std::wstring::npos) {
            owner = m_line.text.substr(blank + 1);
            owner = owner.substr(0, owner.find(L' '));
        }
        if (m_world.shopOwners && m_world.requestShopList)
            for (const CommandPartner& seller : m_world.shopOwners(owner))
                m_world.requestShopList(seller.key, seller.name);
        return true;
    }

    bool Others() const
    {
        bool consumed = false;
        if (m_line.Is(I18N::Game::CommandViewStoreOn)) {
            if (m_world.showShopTitles)
                m_world.showShopTitles(true);
            Say(I18N::Game::CanViewPersonalStoreWindow, kLineInfo);
            consumed = true;
        }
        if (m_line.Is(I18N::Game::CommandViewStoreOff)) {
            if (m_world.showShopTitles)
                m_world.showShopTitles(false);
            Say(I18N::Game::CannotViewPersonalStoreWindow, kLineWarning);
            consumed = true;
        }
        if (m_line.Is(I18N::Game::CommandDuelChallenge) || m_line.IsFixed(L"/duelstart")) {
            if (RefusedInVuzav())
                return false;
            consumed = true;
            if (Call(m_world.duelRunning)) {
                Say(I18N::Game::YouCannotChallengePlayerIsAlreadyInADuel, kLineInfo);
            } else if (Level() < kDuelLevel) {
                Say(Format(I18N::Game::OpenOnlyForLevelDOrHigher, kDuelLevel), kLineWarning);
                return true;
            } else if (const auto partner = Partner(); partner && m_world.sendDuelStart) {
                m_world.sendDuelStart(partner->key, partner->name);
            }
        }
        if (m_line.Is(I18N::Game::CommandDuelCancel) || m_line.IsFixed(L"/duelend")) {
            if (RefusedInVuzav())
                return false;
            consumed = true;
            if (Call(m_world.duelRunning) && m_world.sendDuelStop)
                m_world.sendDuelStop();
        }
        if (const auto result = GuildRelation(consumed))
            return *result;
        if (m_line.Is(I18N::Game::CommandParty) || m_line.IsFixed(L"/party") || m_line.IsFixed(L"/pt")) {
            if (RefusedInVuzav())
                return false;
            consumed = true;
            if (Call(m_world.inOthersParty)) {
                Say(I18N::Game::YouAreAlreadyInAParty, kLineInfo);
            } else if (const auto partner = Partner()) {
                if (m_world.sendPartyInvite)
                    m_world.sendPartyInvite(partner->key);
                Say(Format(I18N::Game::YouHaveRequestedSToJoinYourParty, partner->name.c_str()), kLineInfo);
            }
        }
        if (m_line.Is(I18N::Game::CommandGuild) || m_line.IsFixed(L"/guild")) {
            if (RefusedInVuzav())
                return false;
            consumed = true;
            if (Call(m_world.heroInGuild)) {
                Say(I18N::Game::YouAreAlreadyInAGuild, kLineInfo);
            } else if (const auto partner = Partner()) {
                if (m_world.sendGuildJoin)
                    m_world.sendGuildJoin(partner->key);
                Say(Format(I18N::Game::YouHaveRequestedSToJoinYourGuild, partner->name.c_str()), kLineInfo);
            }
        }
        if (m_line.IsFixed(L"/charactername") && Call(m_world.isGameMaster)) {
            if (m_world.toggleGameMasterObservation)
                m_world.toggleGameMasterObservation();
            consumed = true;
        }
        if (IsMacroDefinition(m_line.text)) {
            if (CheckMacroLimit(m_line.text))
                return false;
            StoreMacro();
            return true;
        }
        if (FindText(m_line.text, I18N::Game::Filter, true) || FindText(m_line.text, L"/filter", true)) {
            if (m_world.setChatFilter)
                m_world.setChatFilter(m_line.text);
            return WarpAndItemHelp();
        }
        return consumed || WarpAndItemHelp();
    }

    std::optional<bool> GuildRelation(bool& consumed) const
    {
        const bool alliance = m_line.Is(I18N::Game::CommandAlliance) || m_line.IsFixed(L"/union");
        const bool hostility = m_line.Is(I18N::Game::CommandHostilities) || m_line.IsFixed(L"/rival");
        const bool suspend = m_line.Is(I18N::Game::CommandSuspendHostilities) || m_line.IsFixed(L"/rivaloff");
        if (!alliance && !hostility && !suspend)
            return std::nullopt;
        if (RefusedInVuzav())
            return false;
        consumed = true;
        if (!Call(m_world.heroInGuild)) {
            Say(I18N::Game::DoNotBelongToTheGuild, kLineInfo);
            return std::nullopt;
        }
        const auto partner = Partner();
        if (!partner || !m_world.sendGuildRelation)
            return std::nullopt;
        if (alliance)
            m_world.sendGuildRelation(kAlliance, kStart, partner->key);
        else if (hostility)
            m_world.sendGuildRelation(kHostility, kStart, partner->key);
        else {
            if (m_world.playSuspendGesture)
                m_world.playSuspendGesture();
            m_world.sendGuildRelation(kHostility, kEnd, partner->key);
        }
        return std::nullopt;
    }

    static bool IsMacroDefinition(const std::wstring& text)
    {
        return text.size() >= 2 && text[0] == L'/' && text[1] >= L'0' && text[1] <= L'9';
    }

    void StoreMacro() const
    {
        const int key = m_line.text[1] - L'0';
        const int slot = key == 0 ? 9 : key - 1;
        const std::wstring stored =
            m_line.text.size() > 3 ? m_line.text.substr(3, Data::Macros::kMacroLength - 1) : std::wstring();
        wchar_t* entry = MacroText[slot];
        std::fill(entry, entry + Data::Macros::kMacroLength, L'\0');
        std::copy(stored.begin(), stored.end(), entry);
        if (m_world.playSound)
            m_world.playSound(kCommandSound);
    }

    bool WarpAndItemHelp() const
    {
        if (m_world.illegalWarp && m_world.illegalWarp(m_line.text))
            return true;
        if (const auto item = m_world.itemNamed ? m_world.itemNamed(m_line.text) : std::nullopt) {
            if (m_world.openItemHelp)
                m_world.openItemHelp(*item);
            if (m_world.playSound)
                m_world.playSound(kCommandSound);
            return true;
        }
        if (m_world.optionHelper)
            m_world.optionHelper(m_line.text);
        return false;
    }

    Line m_line;
    const ChatCommandWorld& m_world;
};

}  // namespace

bool CheckCommand(const std::wstring& text, bool fromMacro, const ChatCommandWorld& world)
{
    return Commands(text, world).Run(fromMacro);
}

bool CheckMacroLimit(const std::wstring& text)
{
    const std::wstring macro = text.size() > 3 ? text.substr(3) : std::wstring();
    for (const wchar_t* localised : {I18N::Game::CommandExchange, I18N::Game::CommandTrade, I18N::Game::CommandParty,
                                     I18N::Game::CommandGuild, I18N::Game::CommandBattle,
                                     I18N::Game::CommandBattleSoccer})
        if (macro == localised)
            return true;
    for (const wchar_t* fixed : {L"/trade", L"/party", L"/pt", L"/guild", L"/GuildWar", L"/BattleSoccer"})
        if (SameIgnoringCase(macro, fixed))
            return true;
    return false;
}

void SendMacroChat(const std::wstring& text, const ChatCommandWorld& world)
{
    if (CheckCommand(text, true, world))
        return;
    if (world.sendChat)
        world.sendChat(text);
    NoteMacroSent(world.now ? world.now() : MacroClockNow());
}

void RunMacroKeys(bool altHeld, const std::array<bool, 10>& numberKeys, const ChatCommandWorld& world)
{
    const std::uint64_t now = world.now ? world.now() : MacroClockNow();
    if (!altHeld || !MacroKeysReady(now) || Call(world.inVuzavUduroz))
        return;
    for (int key = 1; key <= 10; ++key) {
        const int number = key % 10;  // keys 1..9, then 0
        if (numberKeys[static_cast<std::size_t>(number)])
            SendMacroChat(MacroText[key - 1], world);
    }
}

bool FindText(const std::wstring& text, const std::wstring& word, bool prefixOnly)
{
    if (word.size() > text.size())
        return false;
    if (prefixOnly)
        return text.compare(0, word.size(), word) == 0;
    return text.find(word) != std::wstring::npos;
}

bool FindTextABS(const std::wstring& text, const std::wstring& word, bool prefixOnly)
{
    return FindText(text, word, prefixOnly);
}

}  // namespace Gameplay::Hero
