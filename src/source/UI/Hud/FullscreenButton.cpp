#include "UI/Hud/FullscreenButton.h"

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DesktopPlatform.h"
#include "Render/RmlUi/Bridge/Controls/PointerTests.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/Dialogs/SideTabs.h"

namespace vaar::ui::window {
namespace {

constexpr int kClickSound = 25;

CFullscreenButton::Platform& Services()
{
    static CFullscreenButton::Platform platform;
    return platform;
}

bool ToggleAvailable()
{
    return Services().toggleAvailable ? Services().toggleAvailable()
                                      : Core::Platform::BrowserFullscreenToggleAvailable();
}

bool IsFullscreen()
{
    return Services().isFullscreen ? Services().isFullscreen() : Core::Platform::BrowserIsFullscreen();
}

}  // namespace

struct CFullscreenButton::View {
    explicit View(CFullscreenButton& button)
        : themed("fullscreen_button",
                 [&button](Rml::DataModelConstructor& c, FullscreenButtonRmlModel& m) { BindModel(c, m, button); },
                 {{"Data/Interface/RmlUi/fullscreen_button.rml"}})
    {
    }
    UI::RmlBridge::ThemedView<FullscreenButtonRmlModel> themed;
};

CFullscreenButton::CFullscreenButton() : CPlainWindow(176, true, 10.61f), m_view(std::make_unique<View>(*this)) {}

CFullscreenButton::~CFullscreenButton()
{
    Unregister();
    m_view->themed.Release();
}

void CFullscreenButton::BindModel(Rml::DataModelConstructor& constructor, FullscreenButtonRmlModel& model,
                                  CFullscreenButton& button)
{
    constructor.Bind("hint", &model.hint);
    constructor.Bind("active", &model.active);
    constructor.BindEventCallback("fullscreen_button_click",
                                  [&button](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      button.m_clickPending = true;
                                  });
}

void CFullscreenButton::Create(CManager* manager)
{
    Release();
    (void)m_view->themed.Ensure();
    (void)Register(manager);
}

void CFullscreenButton::Release()
{
    m_shown = false;
    m_clickPending = false;
    m_view->themed.Release();
    Unregister();
}

bool CFullscreenButton::ShouldShow() const
{
    if (!ToggleAvailable())
        return false;
    if (UI::SideTabs::TabsGivenToPhoneControls())
        return false;
    // The quest chain panel and the monster drop list share the edge; they
    // report it through the side tabs' edge query.
    return !UI::SideTabs::EdgeTakenNow();
}

bool CFullscreenButton::Update()
{
    auto& themed = m_view->themed;
    if (!themed.Ensure())
        return true;
    const bool want = ShouldShow();
    if (want != m_shown) {
        m_shown = want;
        if (Rml::ElementDocument* document = themed.Document(0); m_shown && document != nullptr)
            document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);
        else
            themed.Hide();
    }
    if (!m_shown) {
        m_clickPending = false;
        return true;
    }
    if (m_clickPending) {
        m_clickPending = false;
        if (Services().toggle)
            Services().toggle();
        else
            Core::Platform::ToggleBrowserFullscreen();
        if (Services().clickSound)
            Services().clickSound();
        else
            PlayBuffer(static_cast<ESound>(kClickSound));
    }
    auto& binder = themed.binder;
    const bool full = IsFullscreen();
    SyncField(binder, &FullscreenButtonRmlModel::active, "active", full);
    SyncField(binder, &FullscreenButtonRmlModel::hint, "hint",
              std::string(full ? "Exit full screen" : "Full screen"));
    return true;
}

bool CFullscreenButton::UpdateMouseEvent()
{
    if (!m_shown)
        return true;
    return !UI::RmlBridge::IsPointerOver(m_view->themed.Document(0));
}

const FullscreenButtonRmlModel& CFullscreenButton::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CFullscreenButton::Document() const
{
    return m_view->themed.Document(0);
}

void CFullscreenButton::SetPlatform(Platform platform)
{
    Services() = std::move(platform);
}

}  // namespace vaar::ui::window
