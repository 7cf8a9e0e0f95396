#include "UI/LoginScene/CharSelMainWin.h"

#include <algorithm>
#include <cmath>

#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Sounds/ClickSounds.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/SceneServices.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/Scaling/LayoutRules.h"

vaar::ui::window::CCharSelMainWin g_CharSelMainWin;

namespace UI::CharacterSelection {
namespace {

/// k reference pixels at scale u, whole pixels (halves away from zero).
int Scaled(float u, float k)
{
    return static_cast<int>(std::lround(k * u));
}

}  // namespace

Layout ThemedLayout(int w, int h, bool nativeTextSize)
{
    const float u = nativeTextSize ? UI::Scaling::SceneBarScale(w, h) : UI::Scaling::CompanionRatio(w, h);
    return LayoutForScale(w, h, nativeTextSize, u);
}

Layout LayoutForScale(int w, int h, bool nativeTextSize, float u)
{
    Layout layout;
    if (nativeTextSize) {
        auto r = [u](float k) { return Scaled(u, k); };
        const int bottom = static_cast<int>(std::lround(0.945f * static_cast<float>(h)));
        const int top = bottom - r(30) - r(11);
        layout.panel = {r(22), top, std::max(0, w - 2 * r(22)), r(30)};
        layout.decoration = {r(22) + layout.panel.width + r(22) - r(189), top - r(59), r(189), r(103)};
        const int stripX = r(22) + 2 * r(54) + r(1) + r(2);
        layout.strip = {stripX, top + r(5), std::max(0, w - r(22) - 2 * r(54) - r(1) - r(2) - stripX), r(21)};
        return layout;
    }
    auto r = [u](float k) { return Scaled(u, k); };
    const int barTop = h - r(11) - r(30);
    layout.strip = {r(133), h - r(15) - r(21), std::max(0, w - 2 * r(133)), r(21)};
    layout.decoration = {w - r(189), h + r(3) - r(103), r(189), r(103)};
    const int top = std::min({layout.decoration.y, barTop, layout.strip.y});
    layout.panel = {0, top, w, h - top};
    return layout;
}

Layout ThemedLayout()
{
    return ThemedLayout(WindowWidth, WindowHeight, UI::RmlBridge::ThemeUsesNativeTextSize());
}

}  // namespace UI::CharacterSelection

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::EventNumber;
using UI::LoginScene::Internal::Utf8Of;

constexpr int kMessageGuildMember = 146;
constexpr int kMessageAccountBlocked = 97;
constexpr int kMessageDeleteQuestion = 94;
constexpr unsigned char kNoGuild = 0xFF;

bool SlotLive(int slot)
{
    return CharactersClient != nullptr && CharactersClient[slot].Object.Live;
}

/// A slot holds a character the player can pick: live and named.
bool SlotOccupied(int slot)
{
    return SlotLive(slot) && CharactersClient[slot].Name[0] != L'\0';
}

int Selection()
{
    return SelectedHero != nullptr ? *SelectedHero : -1;
}

}  // namespace

struct CCharSelMainWin::View {
    explicit View(CCharSelMainWin& window)
        : themed("char_sel_main",
                 [&window](Rml::DataModelConstructor& c, CharSelMainRmlModel& m) { BindRmlModel(c, m, window); },
                 {{"Data/Interface/RmlUi/char_sel_main.rml"}}, Options(window))
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options(CCharSelMainWin& window)
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.onReloaded = [&window] { window.OnRmlReloaded(); };
        return options;
    }
    UI::RmlBridge::ThemedView<CharSelMainRmlModel> themed;
};

CCharSelMainWin::CCharSelMainWin() : CPlainWindow(116, false, 15.0f), m_view(std::make_unique<View>(*this))
{
    m_scratch.reserve(kSlots);
}

CCharSelMainWin::~CCharSelMainWin()
{
    Unregister();
}

void CCharSelMainWin::BindRmlModel(Rml::DataModelConstructor& constructor, CharSelMainRmlModel& model,
                                   CCharSelMainWin& window)
{
    if (auto row = constructor.RegisterStruct<SlotRow>()) {
        row.RegisterMember("name", &SlotRow::name);
        row.RegisterMember("level", &SlotRow::level);
        row.RegisterMember("klass", &SlotRow::klass);
        row.RegisterMember("guild", &SlotRow::guild);
        row.RegisterMember("occupied", &SlotRow::occupied);
        row.RegisterMember("selected", &SlotRow::selected);
        row.RegisterMember("blocked", &SlotRow::blocked);
    }
    constructor.RegisterArray<std::vector<SlotRow>>();
    constructor.Bind("rows", &model.rows);
    constructor.Bind("panel_hidden", &model.panel_hidden);
    constructor.Bind("connect_label", &model.connect_label);
    constructor.Bind("create_label", &model.create_label);
    constructor.Bind("delete_label", &model.delete_label);
    constructor.Bind("create_caption", &model.create_caption);
    constructor.Bind("menu_label", &model.menu_label);
    constructor.BindEventCallback("charsel_select_slot",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList& arguments) {
                                      if (!arguments.empty())
                                          window.RmlSelectSlot(EventNumber(arguments[0]));
                                  });
    constructor.Bind("create_disabled", &model.create_disabled);
    constructor.Bind("connect_disabled", &model.connect_disabled);
    constructor.Bind("delete_disabled", &model.delete_disabled);
    constructor.Bind("account_block_hidden", &model.account_block_hidden);
    constructor.Bind("account_block_line1", &model.account_block_line1);
    constructor.Bind("account_block_line2", &model.account_block_line2);
    constructor.BindEventCallback("charsel_create_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      if (window.m_createEnabled)
                                          window.m_createRequested = true;
                                  });
    constructor.BindEventCallback("charsel_menu_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      window.m_menuRequested = true;
                                  });
    constructor.BindEventCallback("charsel_connect_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      if (window.m_connectEnabled)
                                          window.m_connectRequested = true;
                                  });
    constructor.BindEventCallback("charsel_delete_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      if (window.m_deleteEnabled)
                                          window.m_deleteRequested = true;
                                  });
}

bool CCharSelMainWin::Create(CManager* manager)
{
    Release();
    const UI::CharacterSelection::Layout layout = UI::CharacterSelection::ThemedLayout();
    m_decoration = {0, 0, 189, 103};
    m_strip = {0, 0, layout.strip.width, 21};
    m_capture = {};
    (void)m_view->themed.Ensure();
    const bool registered = Register(manager);
    ApplyLayout(layout);
    m_accountBlocked = false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (SlotLive(slot) && (CharactersClient[slot].GmFlags & 0x10) != 0)
            m_accountBlocked = true;
    Show(false);
    return registered;
}

void CCharSelMainWin::Release()
{
    m_view->themed.Hide();
    CObject::Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CCharSelMainWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CCharSelMainWin::Show(bool show)
{
    CObject::Show(show);
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (show) {
        SyncRmlModel();
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
    } else {
        document->Hide();
    }
}

bool CCharSelMainWin::Covered()
{
    return g_CharMakeWin.IsVisible() || g_MsgWin.IsVisible() || g_SysMenuWin.IsVisible();
}

bool CCharSelMainWin::Update()
{
    if (!IsVisible() || Covered())
        return true;
    if (m_connectRequested) {
        m_connectRequested = false;
        UI::LoginScene::StartGame();
    } else if (m_menuRequested) {
        m_menuRequested = false;
        g_SysMenuWin.Show(true);
    } else if (m_createRequested) {
        m_createRequested = false;
        g_CharMakeWin.Show(true);
    } else if (m_deleteRequested) {
        m_deleteRequested = false;
        DeleteCharacter();
    }
    return true;
}

bool CCharSelMainWin::UpdateMouseEvent()
{
    if (!IsVisible())
        return true;
    const int x = CInput::Instance().GetCursorX();
    const int y = CInput::Instance().GetCursorY();
    const bool inside = x >= m_capture.x && x < m_capture.x + m_capture.width && y >= m_capture.y &&
                        y < m_capture.y + m_capture.height;
    return !inside;
}

void CCharSelMainWin::UpdateDisplay()
{
    bool anyFree = false;
    bool anyLive = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (SlotLive(slot))
            anyLive = true;
        else
            anyFree = true;
    }
    m_createEnabled = anyFree;
    m_connectEnabled = Selection() >= 0;
    m_deleteEnabled = Selection() >= 0;
    if (!anyLive)
        g_CharMakeWin.Show(true);
}

void CCharSelMainWin::RmlSelectSlot(int index)
{
    if (Covered() || index < 0 || index >= kSlots || !SlotOccupied(index))
        return;
    if (SelectedHero != nullptr)
        *SelectedHero = index;
    SelectedCharacter = index;
    UpdateDisplay();
}

void CCharSelMainWin::DeleteCharacter()
{
    const int slot = Selection();
    if (slot < 0 || slot >= kSlots)
        return;
    const CHARACTER& c = CharactersClient[slot];
    CSceneUICoordinator& coordinator = CSceneUICoordinator::Instance();
    if (c.GuildStatus != kNoGuild)
        coordinator.PopUpMsgWin(kMessageGuildMember);
    else if ((c.GmFlags & (0x02 | 0x10)) != 0)
        coordinator.PopUpMsgWin(kMessageAccountBlocked);
    else
        coordinator.PopUpMsgWin(kMessageDeleteQuestion);
}

void CCharSelMainWin::PlayButtonClick(const char* id)
{
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        if (Rml::Element* button = document->GetElementById(id))
            UI::RmlBridge::PlayClickSoundOf(button);
}

bool CCharSelMainWin::StageWidthPixels(float screenWidth, float& width) const
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* panel = document != nullptr ? document->GetElementById("charsel_panel") : nullptr;
    if (panel == nullptr || !(screenWidth > 0.0f))
        return false;
    float left = panel->GetAbsoluteOffset(Rml::BoxArea::Border).x;
    const float panelWidth = panel->GetBox().GetSize(Rml::BoxArea::Border).x;
    const float gap = screenWidth - (left + panelWidth);
    if (gap > 0.0f)
        left -= gap;
    width = std::min(0.42f * screenWidth, left);
    if (!(width > 0.0f))
        width = 0.0f;
    return true;
}

void CCharSelMainWin::RefreshLayout()
{
    ApplyLayout(UI::CharacterSelection::ThemedLayout());
}

void CCharSelMainWin::ApplyLayout(const UI::CharacterSelection::Layout& layout)
{
    m_capture = layout.panel;
    m_decoration = layout.decoration;
    m_strip = layout.strip;
}

void CCharSelMainWin::SetPosition(int x, int y)
{
    const int dx = x - m_capture.x;
    const int dy = y - m_capture.y;
    m_capture.x = x;
    m_capture.y = y;
    m_decoration.x += dx;
    m_decoration.y += dy;
    m_strip.x += dx;
    m_strip.y += dy;
}

void CCharSelMainWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &CharSelMainRmlModel::create_disabled, "create_disabled", !m_createEnabled);
    SyncField(binder, &CharSelMainRmlModel::connect_disabled, "connect_disabled", !m_connectEnabled);
    SyncField(binder, &CharSelMainRmlModel::delete_disabled, "delete_disabled", !m_deleteEnabled);
    SyncField(binder, &CharSelMainRmlModel::account_block_hidden, "account_block_hidden", !m_accountBlocked);
    SyncField(binder, &CharSelMainRmlModel::panel_hidden, "panel_hidden", Covered());
    SyncSlotRows();
    SyncRmlLabels();
}

void CCharSelMainWin::SyncSlotRows()
{
    m_scratch.resize(kSlots);
    const int selection = Selection();
    for (int slot = 0; slot < kSlots; ++slot) {
        SlotRow& row = m_scratch[slot];
        row = SlotRow{};
        row.occupied = SlotOccupied(slot);
        if (!row.occupied)
            continue;
        const CHARACTER& c = CharactersClient[slot];
        row.selected = selection == slot;
        row.blocked = (c.GmFlags & 0x01) != 0;
        row.name = Utf8Of(c.Name);
        row.level = Utf8Of(I18N::Game::Level) + " " + std::to_string(static_cast<unsigned>(c.Level));
        row.klass = Utf8Of(gCharacterManager.GetCharacterClassText(c.Class));
        row.guild = Utf8Of(CharInfoBalloonGuildText(c.GuildStatus));
    }
    auto& binder = m_view->themed.binder;
    if (binder.model.rows == m_scratch)
        return;
    binder.model.rows.swap(m_scratch);
    if (binder.handle)
        binder.handle.DirtyVariable("rows");
}

void CCharSelMainWin::SyncRmlLabels()
{
    auto& binder = m_view->themed.binder;
    SyncField(binder, &CharSelMainRmlModel::connect_label, "connect_label", Utf8Of(I18N::Game::Connect));
    SyncField(binder, &CharSelMainRmlModel::create_label, "create_label",
              Utf8Of(I18N::Game::PhoneCharacterCreateNew));
    SyncField(binder, &CharSelMainRmlModel::delete_label, "delete_label", Utf8Of(I18N::Game::Delete));
    SyncField(binder, &CharSelMainRmlModel::create_caption, "create_caption", Utf8Of(I18N::Game::Create));
    SyncField(binder, &CharSelMainRmlModel::menu_label, "menu_label", Utf8Of(I18N::Game::PhoneMenuTitle));
    SyncField(binder, &CharSelMainRmlModel::account_block_line1, "account_block_line1",
              Utf8Of(I18N::Game::ThisAccountIsItemBlocked));
    SyncField(binder, &CharSelMainRmlModel::account_block_line2, "account_block_line2",
              Utf8Of(I18N::Game::PleaseCheckOnWebSite));
}

const CCharSelMainWin::CharSelMainRmlModel& CCharSelMainWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CCharSelMainWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window
