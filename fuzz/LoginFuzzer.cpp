// The login scene's shipped documents under random use: the first bytes
// fill a server list (groups, loads), pick what shows (the list, the login
// form, a message code, the system menu, the save-password warning), the
// rest type random text into random fields, click random elements, press
// Enter or Escape and run frames of the scene coordinator and the runtime.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL3/SDL.h>

#include <RmlUi/Core.h>

#include "Core/Input/KeyState.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Data/Config/GameConfig.h"
#include "Data/Content/Content.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Support/RecordingRenderer.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/Windows/NewKeyInput.h"

namespace {

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint8_t Byte() { return m_at < m_bytes.size() ? m_bytes[m_at++] : 0; }
    [[nodiscard]] bool Done() const { return m_at >= m_bytes.size(); }
    /// Up to `most` raw bytes (also broken UTF-8 and control characters).
    std::string Text(std::size_t most)
    {
        std::string text;
        for (std::size_t n = Byte() % (most + 1); n > 0 && !Done(); --n)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

struct Harness {
    SDL_Window* window = nullptr;
    vaar::test::RecordingRenderer renderer;
    std::filesystem::path user;
    std::unique_ptr<GameConfig> config;

    Harness()
    {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
        (void)SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("fuzz", 800, 600, SDL_WINDOW_HIDDEN);
        renderer.device = reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
        renderer.window = window;
        vaar::SetRendererOverride(&renderer);
        Content::Mount(VAAR_SAMPLE_DATA_DIR);
        UI::RmlBridge::SetActiveThemeName("legacy");
        UI::RmlBridge::InstallRuntimeHooks();
        RmlUiRuntime::Instance().Create(800, 600);
        const std::string fonts = "/usr/share/fonts/truetype/dejavu";
        Content::AllowFolder(fonts);
        (void)Rml::LoadFontFace(fonts + "/DejaVuSans.ttf");
        user = std::filesystem::temp_directory_path() / "vaar-login-fuzz";
        std::filesystem::create_directories(user);
        GameConfigSetup setup;
        setup.userFolder = user;
        config = std::make_unique<GameConfig>(std::move(setup));
        config->Load();
        vaar::ui::window::CLoginWin::SetConfig(config.get());
        SceneFlag = 2;
        WindowWidth = 800;
        WindowHeight = 600;
        CSceneUICoordinator::Instance().CreateLoginScene();
    }
    // The runtime is a singleton that outlives this harness; the documents
    // and the library go here, while the library's statics are alive.
    ~Harness()
    {
        CSceneUICoordinator::Instance().Release();
        UI::LoginScene::UnloadDocuments();
        vaar::ui::window::CLoginWin::SetConfig(nullptr);
        RmlUiRuntime::Instance().Destroy();
        vaar::SetRendererOverride(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(user, ignored);
    }
};

void FillServerList(Bytes& in)
{
    Data::ServerList::ServerListData data;
    const int groups = in.Byte() % 6;
    for (int id = 1; id <= groups; ++id) {
        Data::ServerList::ServerGroup group;
        group.id = id;
        group.name = "G" + std::to_string(id) + in.Text(6);
        group.testServer = in.Byte() % 5 == 0;
        data.groups.push_back(group);
    }
    CServerListManager& manager = *CServerListManager::GetInstance();
    manager.SetServerList(data);
    manager.Release();
    const int servers = in.Byte() % 12;
    for (int i = 0; i < servers; ++i)
        manager.InsertServerGroup(in.Byte() % 160, in.Byte());
}

std::vector<Rml::Element*> Targets()
{
    std::vector<Rml::Element*> targets;
    for (Rml::ElementDocument* document :
         {g_LoginWin.Document(), g_ServerSelWin.Document(), g_MsgWin.Document(), g_SysMenuWin.Document(),
          UI::Login::RememberPasswordPromptDocument()}) {
        if (document == nullptr)
            continue;
        Rml::ElementList found;
        document->QuerySelectorAll(found, "button, input, .login-check, .login-eye, .server-row, .server-group");
        targets.insert(targets.end(), found.begin(), found.end());
    }
    return targets;
}

void Frame()
{
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    (void)CSceneUICoordinator::Instance().Update(0.0);
    (void)CSceneUICoordinator::Instance().Render();
    RmlUiRuntime::Instance().Update();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    if (!RmlUiRuntime::Instance().IsCreated())
        return 0;
    Bytes in(std::span<const std::uint8_t>(data, size));
    FillServerList(in);
    UI::LoginScene::ServerListReceived();
    switch (in.Byte() % 5) {
    case 0: UI::LoginScene::ShowLoginWindow(); break;
    case 1: UI::LoginScene::ShowMessage(in.Byte()); break;
    case 2: g_SysMenuWin.Show(true); break;
    case 3: UI::Login::OpenRememberPasswordPrompt(); break;
    default: g_ServerSelWin.SelectGroup(in.Byte() % 22 - 1); break;
    }
    Frame();
    for (int step = 0; step < 64 && !in.Done(); ++step) {
        switch (in.Byte() % 5) {
        case 0: {
            const std::vector<Rml::Element*> targets = Targets();
            if (!targets.empty()) {
                Rml::Element* field = targets[in.Byte() % targets.size()];
                (void)field->Focus();
                Rml::Dictionary parameters;
                parameters["text"] = Rml::Variant(in.Text(24));
                field->DispatchEvent("textinput", parameters);
            }
            break;
        }
        case 1: {
            const std::vector<Rml::Element*> targets = Targets();
            if (!targets.empty())
                targets[in.Byte() % targets.size()]->DispatchEvent("click", {});
            break;
        }
        case 2: {
            const int key = in.Byte() % 2 == 0 ? 13 : 27;
            Core::Input::SetVirtualKeyHeld(key, true);
            Frame();
            Core::Input::SetVirtualKeyHeld(key, false);
            break;
        }
        case 3: UI::LoginScene::ShowMessage(in.Byte()); break;
        default: Frame(); break;
        }
    }
    Frame();
    // Back to a quiet screen for the next input.
    UI::Login::ClearRememberPasswordChoice();
    UI::LoginScene::ResetForTests();
    g_SysMenuWin.Show(false);
    return 0;
}
