#include "UI/LoginScene/CharInfoBalloonMng.h"

#include <algorithm>
#include <cwchar>

#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Text/I18N/GameTexts.h"
#include "Text/I18N/Locales.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"

vaar::ui::window::CCharInfoBalloonMng g_CharInfoBalloonMng;

namespace {

struct GuildRow {
    unsigned char status;
    const wchar_t* const* label;
};

// Sorted by the guild-status byte.
constexpr GuildRow kGuildStatusTexts[] = {
    {0x00, &I18N::Game::Members}, {0x20, &I18N::Game::BattleM}, {0x40, &I18N::Game::AssistM},
    {0x80, &I18N::Game::Master},  {0xFF, &I18N::Game::Commoner},
};

constexpr float kHeadHeight = 350.0f;  // above the character's feet, world units
constexpr int kAnchorX = 59;
constexpr int kAnchorY = 54;

const char* StatusStyle(int status)
{
    switch (status) {
    case 1:
        return "blocked-character";
    case 2:
        return "blocked-items";
    case 3:
        return "operator";
    default:
        return "normal";
    }
}

/// The status class of a control code; the tests run in this order.
int StatusOf(unsigned char code)
{
    if ((code & 0x01) != 0)
        return 1;
    if ((code & (0x02 | 0x10)) != 0)
        return 2;
    if ((code & 0x04) != 0)
        return 0;
    if ((code & (0x08 | 0x20)) != 0)
        return 3;
    return 0;
}

}  // namespace

const wchar_t* CharInfoBalloonGuildText(unsigned char guildStatus)
{
    const auto* end = std::end(kGuildStatusTexts);
    const auto* row = std::lower_bound(std::begin(kGuildStatusTexts), end, guildStatus,
                                       [](const GuildRow& r, unsigned char s) { return r.status < s; });
    if (row == end || row->status != guildStatus)
        return nullptr;
    return *row->label;
}

namespace vaar::ui::window {

using UI::LoginScene::Internal::Utf8Of;

CCharInfoBalloon::CCharInfoBalloon()
{
    I18N::RegisterLocaleObserver(&CCharInfoBalloon::OnLocaleChanged, this);
}

CCharInfoBalloon::~CCharInfoBalloon()
{
    I18N::UnregisterLocaleObserver(&CCharInfoBalloon::OnLocaleChanged, this);
}

void CCharInfoBalloon::OnLocaleChanged(void* balloon) noexcept
{
    auto* self = static_cast<CCharInfoBalloon*>(balloon);
    if (self->m_character != nullptr)
        self->SetInfo();
}

void CCharInfoBalloon::Create(CHARACTER* character)
{
    m_shown = false;
    m_left = 0;
    m_top = 0;
    m_character = character;
    m_status = 0;
    m_name[0] = L'\0';
    m_guild[0] = L'\0';
    m_class[0] = L'\0';
    m_nameUtf8.clear();
    m_guildUtf8.clear();
    m_classUtf8.clear();
}

void CCharInfoBalloon::SetInfo()
{
    if (m_character == nullptr)
        return;
    if (!m_character->Object.Live) {
        m_shown = false;
        return;
    }
    m_shown = true;
    m_status = StatusOf(m_character->GmFlags);
    std::swprintf(m_name.data(), m_name.size(), L"%.63ls", m_character->Name);
    const wchar_t* guild = CharInfoBalloonGuildText(m_character->GuildStatus);
    if (guild != nullptr)
        std::swprintf(m_guild.data(), m_guild.size(), L"(%ls)", guild);
    else
        m_guild[0] = L'\0';
    const wchar_t* klass = gCharacterManager.GetCharacterClassText(m_character->Class);
    // swprintf refuses a text that does not fit; cut the class name first.
    std::wstring line = klass != nullptr ? klass : L"";
    line += L' ';
    line += std::to_wstring(static_cast<unsigned>(m_character->Level));
    line.resize(std::min<std::size_t>(line.size(), kTextRoom - 1));
    std::wmemcpy(m_class.data(), line.c_str(), line.size() + 1);
    m_nameUtf8 = Utf8Of(m_name.data());
    m_guildUtf8 = Utf8Of(m_guild.data());
    m_classUtf8 = Utf8Of(m_class.data());
}

void CCharInfoBalloon::SetPosition(int x, int y)
{
    m_left = x - kAnchorX;
    m_top = y - kAnchorY;
}

void CCharInfoBalloon::Render()
{
    if (m_character == nullptr || !m_shown)
        return;
    const float* at = m_character->Object.Position;
    const float head[3] = {at[0], at[1], at[2] + kHeadHeight};
    int x = 0;
    int y = 0;
    CameraProjection::WorldToScreen(g_Camera, head, x, y);
    const UI::Scaling::Transform overlay = UI::Scaling::ScreenOverlayTransform(WindowWidth, WindowHeight);
    SetPosition(static_cast<int>(UI::Scaling::SizeX(overlay, static_cast<float>(x))),
                static_cast<int>(UI::Scaling::SizeY(overlay, static_cast<float>(y))));
}

struct CCharInfoBalloonMng::View {
    View()
        : themed("char_info_balloons", [](Rml::DataModelConstructor& c, BalloonListModel& m) { BindRmlModel(c, m); },
                 {{"Data/Interface/RmlUi/char_info_balloon.rml"}})
    {
    }
    UI::RmlBridge::ThemedView<BalloonListModel> themed;
};

CCharInfoBalloonMng::CCharInfoBalloonMng() : CPlainWindow(120, true, 10.0f), m_view(std::make_unique<View>()) {}

CCharInfoBalloonMng::~CCharInfoBalloonMng()
{
    Release();
    Unregister();
}

void CCharInfoBalloonMng::BindRmlModel(Rml::DataModelConstructor& constructor, BalloonListModel& model)
{
    model.balloons.resize(kBalloons);
    if (auto entry = constructor.RegisterStruct<BalloonEntry>()) {
        entry.RegisterMember("hidden", &BalloonEntry::hidden);
        entry.RegisterMember("screen_x", &BalloonEntry::screen_x);
        entry.RegisterMember("screen_y", &BalloonEntry::screen_y);
        entry.RegisterMember("name_status", &BalloonEntry::name_status);
        entry.RegisterMember("name", &BalloonEntry::name);
        entry.RegisterMember("guild", &BalloonEntry::guild);
        entry.RegisterMember("klass", &BalloonEntry::klass);
    }
    constructor.RegisterArray<std::vector<BalloonEntry>>();
    constructor.Bind("balloons", &model.balloons);
}

bool CCharInfoBalloonMng::Create(CManager* manager)
{
    for (int i = 0; i < kBalloons; ++i)
        m_balloons[i].Create(CharactersClient != nullptr ? &CharactersClient[i] : nullptr);
    m_visible = true;
    (void)m_view->themed.Ensure();
    return Register(manager);
}

void CCharInfoBalloonMng::UpdateDisplay()
{
    if (!m_visible)
        return;
    for (CCharInfoBalloon& balloon : m_balloons)
        balloon.SetInfo();
}

void CCharInfoBalloonMng::Release()
{
    if (m_visible) {
        m_visible = false;
        m_view->themed.Hide();
    }
    // The scene's manager lets go of its windows with the scene.
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CCharInfoBalloonMng::UnloadDocuments()
{
    m_view->themed.Release();
}

void CCharInfoBalloonMng::Render()
{
    if (!m_visible)
        return;
    for (CCharInfoBalloon& balloon : m_balloons)
        balloon.Render();
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document != nullptr && !UI::RmlBridge::IsDocumentShown(document))
        UI::RmlBridge::SyncDocumentVisibility(document, true);
    SyncRmlModel();
}

void CCharInfoBalloonMng::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    auto& entries = binder.model.balloons;
    entries.resize(kBalloons);
    for (int i = 0; i < kBalloons; ++i) {
        const CCharInfoBalloon& balloon = m_balloons[i];
        BalloonEntry& entry = entries[i];
        entry.hidden = !balloon.IsShown();
        entry.screen_x = balloon.Left();
        entry.screen_y = balloon.Top();
        entry.name_status = StatusStyle(balloon.StatusClass());
        // Plain assignments: the entries keep their capacity from frame to frame.
        entry.name = balloon.NameUtf8();
        entry.guild = balloon.GuildUtf8();
        entry.klass = balloon.ClassUtf8();
    }
    if (binder.handle)
        binder.handle.DirtyVariable("balloons");
}

const CCharInfoBalloonMng::BalloonListModel& CCharInfoBalloonMng::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CCharInfoBalloonMng::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window
