// "Login screen frame": the CPU time of one frame of the login scene with
// the title panel, a server list of 20 groups (one chosen, 20 servers with
// loads) and the login window shown: the scene coordinator's update and
// draw passes, then the context's update and render through a render
// interface that only counts. Once with nothing changing, once with one
// character typed into the account field every frame (cleared every tenth).
// The shipped themes are read from the sample data.
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Data/Config/GameConfig.h"
#include "Data/Content/Content.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/ServerSelWin.h"

namespace {

namespace Bridge = UI::RmlBridge;

class QuietLog final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

class CountingRender final : public Rml::RenderInterface {
 public:
  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex>, std::span<const int>) override {
    return ++compiled;
  }
  void RenderGeometry(Rml::CompiledGeometryHandle, Rml::Vector2f, Rml::TextureHandle) override { ++drawn; }
  void ReleaseGeometry(Rml::CompiledGeometryHandle) override {}
  std::uint64_t compiled = 0;
  std::uint64_t drawn = 0;
};

class GreetedRoad final : public UI::LoginScene::LoginRoad {
 public:
  bool EnsureConnected(UI::LoginScene::LoginPeer, Continuation) override { return true; }
  [[nodiscard]] int ProtocolState() const override { return 2; }
};

class LoginWorld {
 public:
  LoginWorld() {
    m_root = std::filesystem::temp_directory_path() / "vaar-login-bench";
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "Data/Interface/RmlUi");
    std::filesystem::create_directories(m_root / "user");
    std::filesystem::copy(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "Data/Interface/RmlUi/themes",
                          m_root / "Data/Interface/RmlUi/themes", std::filesystem::copy_options::recursive);
    Content::Mount(m_root);
    Rml::SetSystemInterface(&m_log);
    Rml::SetFileInterface(&m_files);
    Rml::SetRenderInterface(&render);
    Rml::Initialise();
    Rml::LoadFontFace("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Rml::LoadFontFace("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    context = Rml::CreateContext("main", {1280, 720}, &render);
    Bridge::ResetActiveThemeForTests(std::string("modern"));
    Bridge::SetContextResolver([this](std::string_view) { return context; });
    GameConfigSetup setup;
    setup.userFolder = m_root / "user";
    m_config = std::make_unique<GameConfig>(std::move(setup));
    m_config->Load();
    vaar::ui::window::CLoginWin::SetConfig(m_config.get());
    UI::LoginScene::SetLoginRoad(&m_road);
    SceneFlag = 2;
    WindowWidth = 1280;
    WindowHeight = 720;
    FillServerList();
    CSceneUICoordinator::Instance().CreateLoginScene();
    g_ServerSelWin.SelectGroup(1);
    UI::LoginScene::ServerListReceived();
    UI::LoginScene::ShowLoginWindow();
    for (int frame = 0; frame < 8; ++frame)
      Frame();
  }
  ~LoginWorld() {
    CSceneUICoordinator::Instance().Release();
    UI::LoginScene::UnloadDocuments();
    UI::LoginScene::SetLoginRoad(nullptr);
    vaar::ui::window::CLoginWin::SetConfig(nullptr);
    CServerListManager::GetInstance()->Release();
    Bridge::SetContextResolver({});
    Rml::Shutdown();
    Rml::SetFileInterface(nullptr);
    Rml::SetSystemInterface(nullptr);
    Content::Unmount();
    std::filesystem::remove_all(m_root);
  }

  void Frame() {
    (void)CSceneUICoordinator::Instance().Update(0.0);
    (void)CSceneUICoordinator::Instance().Render();
    context->Update();
    context->Render();
  }

  Rml::Context* context = nullptr;
  CountingRender render;

 private:
  static void FillServerList() {
    Data::ServerList::ServerListData data;
    for (int id = 1; id <= 20; ++id) {
      Data::ServerList::ServerGroup group;
      group.id = id;
      group.name = "Group " + std::to_string(id);
      data.groups.push_back(group);
    }
    CServerListManager& manager = *CServerListManager::GetInstance();
    manager.SetServerList(data);
    manager.Release();
    for (int id = 1; id <= 20; ++id)
      manager.InsertServerGroup(id * 20, id * 7);
    for (int channel = 1; channel < 20; ++channel)
      manager.InsertServerGroup(20 + channel, (channel * 13) % 140);
  }

  std::filesystem::path m_root;
  QuietLog m_log;
  Bridge::ThemeFileInterface m_files;
  GreetedRoad m_road;
  std::unique_ptr<GameConfig> m_config;
};

void BM_LoginSceneFrame(benchmark::State& state) {
  LoginWorld world;
  const bool typing = state.range(0) != 0;
  Rml::Element* account = g_LoginWin.Document()->GetElementById("input_account");
  (void)account->Focus();
  int typed = 0;
  for (auto _ : state) {
    if (typing) {
      if (typed == 10) {
        g_LoginWin.Type(false, std::string());
        typed = 0;
      } else {
        Rml::Dictionary parameters;
        parameters["text"] = Rml::Variant(std::string("a"));
        account->DispatchEvent("textinput", parameters);
        ++typed;
      }
    }
    world.Frame();
  }
  state.counters["servers"] = static_cast<double>(g_ServerSelWin.Model().servers.size());
  state.counters["groups"] = static_cast<double>(g_ServerSelWin.Model().groups.size());
  state.counters["draws_per_frame"] =
      benchmark::Counter(static_cast<double>(world.render.drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoginSceneFrame)->ArgName("typing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
