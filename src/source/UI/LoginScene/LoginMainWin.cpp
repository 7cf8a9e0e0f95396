#include "UI/LoginScene/LoginMainWin.h"

#include <cmath>
#include <functional>
#include <utility>

#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/EventListener.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"

vaar::ui::window::CLoginMainWin g_LoginMainWin;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::Utf8Of;

/// A click listener that owns itself: it goes with its element.
class ClickCallbackListener final : public Rml::EventListener {
public:
    explicit ClickCallbackListener(std::function<void()> callback) : m_callback(std::move(callback)) {}
    void ProcessEvent(Rml::Event& /*event*/) override
    {
        if (m_callback)
            m_callback();
    }
    void OnDetach(Rml::Element* /*element*/) override { delete this; }

private:
    std::function<void()> m_callback;
};

void Wire(Rml::ElementDocument* document, const char* id, std::function<void()> callback)
{
    if (Rml::Element* button = document->GetElementById(id))
        button->AddEventListener("click", new ClickCallbackListener(std::move(callback)), false);
}

}  // namespace

struct CLoginMainWin::View {
    explicit View(CLoginMainWin& window)
        : themed(
              "login_main",
              [](Rml::DataModelConstructor& c, LoginMainRmlModel& m) {
                  c.Bind("menu_label", &m.menu_label);
                  c.Bind("credits_label", &m.credits_label);
              },
              {{"Data/Interface/RmlUi/login_main.rml"}}, Options(window))
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options(CLoginMainWin& window)
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.onLoaded = [&window] { window.OnRmlBuilt(); };
        options.onReloaded = [&window] { window.OnRmlReloaded(); };
        return options;
    }
    UI::RmlBridge::ThemedView<LoginMainRmlModel> themed;
};

CLoginMainWin::CLoginMainWin() : CPlainWindow(118, false, 15.0f), m_view(std::make_unique<View>(*this)) {}

CLoginMainWin::~CLoginMainWin()
{
    Unregister();
}

bool CLoginMainWin::Create(CManager* manager)
{
    Release();
    RefreshLayout();
    m_PanelX = 0;
    m_PanelY = 0;
    (void)m_view->themed.Ensure();
    return Register(manager);
}

void CLoginMainWin::Release()
{
    Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CLoginMainWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CLoginMainWin::Show(bool show)
{
    CObject::Show(show);
    SyncRmlModel();
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (show)
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
    else
        document->Hide();
}

bool CLoginMainWin::Update()
{
    SyncRmlModel();
    return true;
}

float CLoginMainWin::DpRatio() const
{
    Rml::Context* main = RmlUiRuntime::Instance().MainContext();
    return main != nullptr ? main->GetDensityIndependentPixelRatio() : 1.0f;
}

bool CLoginMainWin::UsesPhoneLayout() const
{
    return UI::RmlBridge::ThemeHasCapability("PhoneScreens");
}

float CLoginMainWin::PhoneUnitPixels() const
{
    const float ratio = DpRatio();
    return UsesPhoneLayout() && ratio > 0.0f ? 0.8f * ratio : 1.0f;
}

int CLoginMainWin::PanelHeightFor() const
{
    const float ratio = UI::RmlBridge::SceneWindowPixelRatio(WindowWidth, WindowHeight);
    return static_cast<int>(std::lround(ratio * 30.0f * PhoneUnitPixels()));
}

void CLoginMainWin::RefreshLayout()
{
    m_PanelWidth = WindowWidth - 60;
    m_PanelHeight = PanelHeightFor();
}

void CLoginMainWin::SetPosition(int x, int y)
{
    m_PanelX = x;
    m_PanelY = y;
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* panel = document != nullptr ? document->GetElementById("panel") : nullptr;
    if (panel == nullptr)
        return;
    panel->SetProperty("left", std::to_string(m_PanelX) + "px");
    panel->SetProperty("top", std::to_string(m_PanelY) + "px");
    panel->SetProperty("width", std::to_string(m_PanelWidth) + "px");
    panel->SetProperty("height", std::to_string(m_PanelHeight) + "px");
}

void CLoginMainWin::OnRmlBuilt()
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    Wire(document, "btn_menu", [this] { OpenSysMenu(); });
    Wire(document, "btn_credit", [this] { OpenCredits(); });
}

void CLoginMainWin::OnRmlReloaded()
{
    const int oldHeight = m_PanelHeight;
    m_PanelHeight = PanelHeightFor();
    SetPosition(m_PanelX, m_PanelY + oldHeight - m_PanelHeight);
}

void CLoginMainWin::OpenSysMenu()
{
    g_SysMenuWin.Show(true);
}

void CLoginMainWin::OpenCredits()
{
    UI::LoginScene::Road().RequestServerList();
    g_CreditWin.Show(true);
}

bool CLoginMainWin::UpdateMouseEvent()
{
    if (!IsVisible())
        return true;
    const CInput& input = CInput::Instance();
    const int x = input.GetCursorX();
    const int y = input.GetCursorY();
    const bool inside =
        x >= m_PanelX && x < m_PanelX + m_PanelWidth && y >= m_PanelY && y < m_PanelY + m_PanelHeight;
    return !inside;
}

void CLoginMainWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &LoginMainRmlModel::menu_label, "menu_label", Utf8Of(I18N::Game::PhoneMenuTitle));
    SyncField(binder, &LoginMainRmlModel::credits_label, "credits_label", Utf8Of(I18N::Game::UiCredits));
}

const CLoginMainWin::LoginMainRmlModel& CLoginMainWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CLoginMainWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window
