#include "UI/LoginScene/SysMenuWin.h"

#include <ctime>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/ExitDiagnostics.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/Windows/WindowSystem.h"

vaar::ui::window::CSysMenuWin g_SysMenuWin;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::Utf8Of;

constexpr int kCharacterScene = 4;
constexpr unsigned kOptionsWindow = 37;
constexpr int kNetworkDiagnosticsLine = 1;

}  // namespace

struct CSysMenuWin::View {
    explicit View(CSysMenuWin& menu)
        : themed("sys_menu",
                 [&menu](Rml::DataModelConstructor& c, SysMenuRmlModel& m) { BindRmlModel(c, m, menu); },
                 {{"Data/Interface/RmlUi/sys_menu.rml"}}, Options())
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options()
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.reshowOrder = 1;  // a reloaded menu comes back in front
        return options;
    }
    UI::RmlBridge::ThemedView<SysMenuRmlModel> themed;
};

CSysMenuWin::CSysMenuWin() : CPlainWindow(115, false, 40.0f), m_view(std::make_unique<View>(*this)) {}

CSysMenuWin::~CSysMenuWin()
{
    Unregister();
}

void CSysMenuWin::BindRmlModel(Rml::DataModelConstructor& constructor, SysMenuRmlModel& model, CSysMenuWin& menu)
{
    constructor.Bind("select_server_hidden", &model.select_server_hidden);
    constructor.Bind("system_menu_label", &model.system_menu_label);
    constructor.Bind("exit_game_label", &model.exit_game_label);
    constructor.Bind("select_server_label", &model.select_server_label);
    constructor.Bind("option_label", &model.option_label);
    constructor.Bind("close_label", &model.close_label);
    constructor.BindEventCallback("sysmenu_exit_game_click",
                                  [&menu](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      menu.ExitGame();
                                  });
    constructor.BindEventCallback("sysmenu_select_server_click",
                                  [&menu](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      if (menu.m_InCharacterScene)
                                          menu.SelectServer();
                                  });
    constructor.BindEventCallback("sysmenu_option_click",
                                  [&menu](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      menu.OpenOptions();
                                  });
    constructor.BindEventCallback("sysmenu_close_click",
                                  [&menu](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      menu.Close();
                                  });
}

bool CSysMenuWin::Create(CManager* manager)
{
    Release();
    m_InCharacterScene = SceneFlag == kCharacterScene;
    (void)m_view->themed.Ensure();
    return Register(manager);
}

void CSysMenuWin::Release()
{
    m_view->themed.Hide();
    CObject::Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CSysMenuWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CSysMenuWin::Show(bool show)
{
    CObject::Show(show);
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (show) {
        SyncRmlModel();
        document->PullToFront();
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
    } else {
        document->Hide();
    }
}

namespace {

/// The menu's report line: the text directly followed by the local date and
/// time, as one line (the report writes a line per call).
void WriteTimedLine(const wchar_t* text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    (void)localtime_r(&now, &local);
    g_ErrorReport.Write(L"%ls%4d/%02d/%02d %02d:%02d\r\n", text, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min);
}

}  // namespace

void CSysMenuWin::ExitGame()
{
    WriteTimedLine(L"> Menu - Exit game.");
    Core::Platform::NotePlayerChoseToExit();
    Core::Platform::RequestQuit();
}

void CSysMenuWin::SelectServer()
{
    WriteTimedLine(L"> Menu - Join another server.");
    UI::LoginScene::Road().LogOutToServerList();
    CvaarConsoleDebug::GetInstance().Write(kNetworkDiagnosticsLine, L"0xF1 [SendRequestLogOut] 2");
    Show(false);
    g_CharSelMainWin.Show(false);
}

void CSysMenuWin::OpenOptions()
{
    Show(false);
    CSystem::GetInstance().Show(kOptionsWindow);
}

void CSysMenuWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &SysMenuRmlModel::select_server_hidden, "select_server_hidden", !m_InCharacterScene);
    SyncField(binder, &SysMenuRmlModel::system_menu_label, "system_menu_label", Utf8Of(I18N::Game::SystemMenu));
    SyncField(binder, &SysMenuRmlModel::exit_game_label, "exit_game_label", Utf8Of(I18N::Game::ExitGame));
    SyncField(binder, &SysMenuRmlModel::select_server_label, "select_server_label",
              Utf8Of(I18N::Game::SelectServer));
    SyncField(binder, &SysMenuRmlModel::option_label, "option_label", Utf8Of(I18N::Game::Option385));
    SyncField(binder, &SysMenuRmlModel::close_label, "close_label", Utf8Of(I18N::Game::Close388));
}

const CSysMenuWin::SysMenuRmlModel& CSysMenuWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CSysMenuWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window
