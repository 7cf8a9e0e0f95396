#include "UI/Windows/HotKey.h"

#include <array>
#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "GameLogic/Commands/ChatCommandCatalog.h"
#include "GameLogic/Party/PartyKeys.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Gameplay/Hero/HeroActions.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/ChatLogWindows.h"
#include "UI/Dialogs/DialogWindows.h"
#include "UI/Dialogs/MessageBoxMng.h"
#include "UI/Hud/Hud.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Map/MapWindows.h"
#include "UI/Map/NavigationHub.h"
#include "UI/Npc/NpcWindows.h"
#include "UI/Skills/SkillWindows.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/WindowSystem.h"
#include "UI/Windows/Windows.h"
#include "World/MapManager/MapManager.h"
#include "World/MapManager/StrifeMaps.h"

namespace vaar::ui::window {
namespace {

constexpr unsigned kHotKeyId = 79;
constexpr ESound kClickSound = static_cast<ESound>(25);

constexpr int kKeyTab = 9;
constexpr int kKeyAlt = 18;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyHome = 36;
constexpr int kKeyF1 = 112;
constexpr int kRightButton = 2;

constexpr unsigned kMoveCommand = 2;
constexpr unsigned kPartyInfo = 3;
constexpr unsigned kQuestInfo = 4;
constexpr unsigned kGuildInfo = 6;
constexpr unsigned kInventory = 14;
constexpr unsigned kCharacterInfo = 18;
constexpr unsigned kWindowMenu = 36;
constexpr unsigned kHelp = 38;
constexpr unsigned kQuickCommand = 41;
constexpr unsigned kSiegeWarfare = 54;
constexpr unsigned kMasterLevel = 59;
constexpr unsigned kWorldMap = 74;
constexpr unsigned kDudeRanking = 76;
constexpr unsigned kHelperConfig = 106;
constexpr unsigned kChatCommands = 110;

// While the hero carries this buff state only the move-command key acts.
constexpr eBuffState kHotKeysLockedState = 98;
constexpr std::uint8_t kPlayerObject = 1;
constexpr float kPickUpReach = 300.0f;
constexpr float kQuickCommandReach = 300.0f;
constexpr int kSystemLineNotice = 4;
constexpr int kConsoleWarning = 4;

constexpr std::array<unsigned, 7> kItemExchangeWindows{10, 7, 8, 13, 16, 17, 78};
constexpr std::array<unsigned, 23> kKeyTakingWindows{31, 28, 5,  25, 26, 24, 27, 23, 22, 21, 32, 59,
                                                     64, 68, 75, 70, 71, 60, 61, 62, 63, 72, 77};

CSystem& System()
{
    return CSystem::GetInstance();
}

void Click()
{
    (void)PlayBuffer(kClickSound);
}

void ToggleWithClick(unsigned id)
{
    System().Toggle(id);
    Click();
}

bool AnyShown(const unsigned* ids, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (System().IsVisible(ids[i]))
            return true;
    }
    return false;
}

bool HotKeysLockedByBuff()
{
    return Hero != nullptr && Hero->Object.Buff.isBuff(kHotKeysLockedState);
}

bool ChatInputHasFocus()
{
    const CChatInputBox* box = System().GetUI_NewChatInputBox();
    return box != nullptr && box->HaveFocus();
}

bool QuickCommandBarredHere()
{
    return gMapManager.InVuzavUduroz() || gMapManager.IsDevoduRedore();
}

template <class Window>
bool Shown(const Window* window)
{
    return window != nullptr && window->IsVisible();
}

// The quick-command menu on the character of `index`, shared by the mouse
// gesture and the touch hold.
bool OpenQuickCommandOn(int index)
{
    if (index < 0 || index >= kMaxCharactersClient || Hero == nullptr)
        return false;
    CHARACTER& target = CharactersClient[index];
    const std::int32_t subType = target.Object.SubType;
    if (target.Object.Kind != kPlayerObject || subType == 196 || subType == 197 || subType == 198)
        return false;
    if (IsStrifeMap(gMapManager.WorldActive) && target.DudeInfluence != Hero->DudeInfluence)
        return false;
    const float dx = target.Object.Position[0] - Hero->Object.Position[0];
    const float dy = target.Object.Position[1] - Hero->Object.Position[1];
    CQuickCommandWindow* menu = System().GetUI_NewQuickCommandWindow();
    if (std::sqrt(dx * dx + dy * dy) < kQuickCommandReach) {
        if (menu != nullptr)
            menu->OpenQuickCommand(target.Name, index);
        return true;
    }
    UI::Windows::PostSystemLine(I18N::Game::ItCannotBeUsedDueToTheDistance, kSystemLineNotice);
    if (menu != nullptr)
        menu->CloseQuickCommand();
    return true;
}

}  // namespace

CHotKey::CHotKey() : CPlainWindow(kHotKeyId, true) {}

bool CHotKey::Create(CManager* manager)
{
    return Register(manager);
}

void CHotKey::Release()
{
    Unregister();
}

void CHotKey::SetStateGameOver(bool over)
{
    UI::Hud::SetGameOver(over);
}

bool CHotKey::IsStateGameOver() const
{
    return UI::Hud::IsGameOver();
}

bool CHotKey::CanUpdateKeyEvent() const
{
    if (RmlUiRuntime::Instance().IsTextInputActive())
        return false;
    return !IsKeyTakingWindowVisible();
}

bool CHotKey::CanUpdateKeyEventRelatedMyInventory() const
{
    return AnyShown(kItemExchangeWindows.data(), kItemExchangeWindows.size());
}

bool CHotKey::IsKeyTakingWindowVisible() const
{
    return AnyShown(kKeyTakingWindows.data(), kKeyTakingWindows.size());
}

bool CHotKey::CanToggleWindowByButton() const
{
    return !IsStateGameOver() && !System().IsVisible(kWorldMap) && !HotKeysLockedByBuff() &&
           !CanUpdateKeyEventRelatedMyInventory() && !IsKeyTakingWindowVisible();
}

void CHotKey::TogglePartyWindow()
{
    ToggleWithClick(kPartyInfo);
}

void CHotKey::ToggleGuildWindow()
{
    ToggleWithClick(kGuildInfo);
}

void CHotKey::ToggleCommandWindow()
{
    if (UI::Windows::ToggleCommandWindow() && !IsStrifeMap(gMapManager.WorldActive))
        Click();
}

bool CHotKey::AutoGetItem()
{
    if (UI::Inventory::HasPickedItem() || !IsPress(kKeySpace) || ChatInputHasFocus())
        return false;
    if (const CMainFrameWindow* frame = System().GetUI_NewMainFrameWindow(); frame != nullptr && frame->IsMouseOverHud())
        return false;
    if (Hero == nullptr || Items == nullptr)
        return false;
    const float* hero = Hero->Object.Position;
    for (int slot = 0; slot < kMaxGroundItems; ++slot) {
        OBJECT& item = Items[slot].Object;
        if (!item.Live || !item.Visible)
            continue;
        const float dx = item.Position[0] - hero[0];
        const float dy = item.Position[1] - hero[1];
        const float dz = item.Position[2] - hero[2];
        if (std::sqrt(dx * dx + dy * dy + dz * dz) >= kPickUpReach)
            continue;
        // The hero's walk purpose is its pending action.
        Hero->WalkPurpose = kHeroActionPickUp;
        ItemKey = slot;
        g_bAutoGetItem = true;
        Action(Hero, &item, true);
        g_bAutoGetItem = false;
        Hero->WalkPurpose = 0;
        return true;
    }
    return false;
}

bool CHotKey::UpdateKeyEvent()
{
    if (IsPress(kKeyEscape) && CMessageBoxMng::GetInstance().IsEmpty() && !Shown(g_pGenericConfirmDialog) &&
        !Shown(g_pGenericMenuDialog)) {
        UI::Windows::OpenSystemMenu();
        Click();
        return false;
    }
    if (IsStateGameOver())
        return false;
    if (!IsPress(kKeyTab) && System().IsVisible(kWorldMap))
        return false;
    if (HotKeysLockedByBuff()) {
        if (IsPress('M'))
            ToggleWithClick(kMoveCommand);
        return false;
    }
    if (AutoGetItem())
        return false;
    if (CanUpdateKeyEventRelatedMyInventory()) {
        if (IsPress('I') || IsPress('V'))
            return InventoryRule();
        return true;
    }
    if (!CanUpdateKeyEvent())
        return true;
    return RunKeyTable();
}

bool CHotKey::RunKeyTable()
{
    if (IsPress('F')) {
        if (!UI::Windows::ToggleFriendWindow())
            return true;
        Click();
        return false;
    }
    if (IsPress('I') || IsPress('V'))
        return InventoryRule();
    if (IsPress('C')) {
        ToggleWithClick(kCharacterInfo);
        return false;
    }
    if (IsPress('T')) {
        ToggleWithClick(kQuestInfo);
        return false;
    }
    if (IsPress('P')) {
        TogglePartyWindow();
        return false;
    }
    if (IsPress('G')) {
        ToggleGuildWindow();
        return false;
    }
    if (IsPress('A')) {
        if (Hero != nullptr && gCharacterManager.IsMasterLevel(Hero->Class))
            System().Toggle(kMasterLevel);
        Click();
        return false;
    }
    if (IsPress('U')) {
        ToggleWithClick(kWindowMenu);
        return false;
    }
    if (IsPress('D') && !gMapManager.InVuzavUduroz()) {
        ToggleCommandWindow();
        return false;
    }
    if (IsPress(kKeyF1)) {
        ToggleWithClick(kHelp);
        return false;
    }
    if (IsPress('J')) {
        const auto& catalog = GameLogic::Commands::ChatCommandCatalog::Instance();
        if (catalog.IsComplete() && !catalog.Commands().empty())
            ToggleWithClick(kChatCommands);
        return false;
    }
    if (IsPress('N')) {
        if (UI::Hub::ToggleTab(static_cast<int>(UI::Hub::Tab::JewelBank)))
            Click();
        return false;
    }
    if (IsPress('H')) {
        (void)UI::Hub::ToggleTab(static_cast<int>(UI::Hub::Tab::Events));
        Click();
        return false;
    }
    if (IsPress('L') && GameLogic::Party::PartyKeyOpensFinder(System().IsVisible(kInventory))) {
        (void)UI::Hub::ToggleTab(static_cast<int>(UI::Hub::Tab::PartyFinder));
        Click();
        return false;
    }
    if (IsPress('Y')) {
        (void)UI::Hub::ToggleTab(static_cast<int>(UI::Hub::Tab::Market));
        Click();
        return false;
    }
    if (IsPress('M')) {
        ToggleWithClick(kMoveCommand);
        return false;
    }
    if (IsPress(kKeyTab)) {
        if (gMapManager.InBattleCastle()) {
            ToggleWithClick(kSiegeWarfare);
            return false;
        }
        const CMiniMap* map = System().GetUI_pNewUIMiniMap();
        if (map != nullptr && map->HasMapPicture())
            System().Toggle(kWorldMap);
        else
            System().Hide(kWorldMap);
        Click();
        return false;
    }
    if (IsPress('X')) {
        CvaarConsoleDebug::GetInstance().Write(kConsoleWarning, L"InGameShopStatue.Txt CallStack - CHotKey.UpdateKeyEvent()");
        (void)UI::Hub::ToggleTab(static_cast<int>(UI::Hub::Tab::ItemShop));
        return false;
    }
    if (IsPress('B')) {
        CDudeRanking* ranking = System().GetUI_NewDudeRanking();
        if (ranking != nullptr && ranking->SetDudeInfo())
            ToggleWithClick(kDudeRanking);
        return false;
    }
    if (IsPress(kKeyHome) && !ChatInputHasFocus()) {
        VAARHelper::CVaarHelper::Instance().Toggle();
        Click();
        return false;
    }
    if (IsPress('O')) {
        if (CMonsterDropListWindow* dropList = System().GetUI_NewMonsterDropList(); dropList != nullptr) {
            dropList->ToggleFromHotkey();
            return true;
        }
    }
    if (IsPress('Z')) {
        ToggleWithClick(kHelperConfig);
        return false;
    }
    return true;
}

bool CHotKey::InventoryRule()
{
    if (const CNPCShop* shop = System().GetUI_NewNpcShop(); shop != nullptr && shop->IsSellingItem())
        return true;
    ToggleWithClick(kInventory);
    return false;
}

bool CHotKey::UpdateMouseEvent()
{
    if (HotKeysLockedByBuff() || SelectedCharacter < 0 || !IsRepeat(kKeyAlt) || !IsRelease(kRightButton) ||
        QuickCommandBarredHere())
        return true;
    (void)OpenQuickCommandOn(SelectedCharacter);
    return false;
}

bool OpenQuickCommandFromHold(int characterIndex)
{
    if (static_cast<unsigned>(characterIndex) > 999u || HotKeysLockedByBuff() || QuickCommandBarredHere())
        return false;
    if (!OpenQuickCommandOn(characterIndex))
        return false;
    if (System().IsVisible(kQuickCommand)) {
        if (CQuickCommandWindow* menu = System().GetUI_NewQuickCommandWindow(); menu != nullptr)
            menu->hold_opened = true;
    }
    return true;
}

}  // namespace vaar::ui::window
