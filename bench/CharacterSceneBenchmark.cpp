// "Character scene frame": the CPU time of one frame of the character
// scene's windows with five characters on the stage (five balloons
// following them through the camera) and the selection window shown: the
// scene coordinator's update and draw passes, then the context's update
// and render through a render interface that only counts. Nothing changes
// between frames but the balloon boxes being pushed. The shipped themes
// are read from the sample data.
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <filesystem>
#include <memory>
#include <cwchar>
#include <string>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Data/Content/Content.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/LoginScene.h"
#include "Scenes/SceneServices.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"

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

class CharacterRoad final : public UI::LoginScene::LoginRoad {
 public:
  bool EnsureConnected(UI::LoginScene::LoginPeer, Continuation) override { return true; }
  [[nodiscard]] int ProtocolState() const override { return 2; }
};

class CharacterWorld {
 public:
  CharacterWorld() {
    m_root = std::filesystem::temp_directory_path() / "vaar-character-bench";
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "Data/Interface/RmlUi");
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
    UI::LoginScene::SetLoginRoad(&m_road);
    SceneFlag = 4;
    WindowWidth = 1280;
    WindowHeight = 720;
    const wchar_t* names[5] = {L"Ardent", L"Bryn", L"Cedar", L"Dale", L"Elm"};
    for (int slot = 0; slot < 5; ++slot) {
      CHARACTER& c = CharactersClient[slot];
      c.Object.Live = true;
      std::wcscpy(c.Name, names[slot]);
      c.Class = static_cast<std::uint8_t>(slot);
      c.Level = static_cast<std::uint16_t>(10 * slot + 1);
      c.GuildStatus = 0xFF;
      c.Object.Position[0] = 100.0f * static_cast<float>(slot);
    }
    *SelectedHero = 2;
    CSceneUICoordinator::Instance().CreateCharacterScene();
    for (int frame = 0; frame < 8; ++frame)
      Frame();
  }
  ~CharacterWorld() {
    CSceneUICoordinator::Instance().Release();
    UI::LoginScene::UnloadDocuments();
    UI::LoginScene::SetLoginRoad(nullptr);
    for (int slot = 0; slot < 5; ++slot) {
      CharactersClient[slot].Object.Live = false;
      CharactersClient[slot].Name[0] = L'\0';
    }
    *SelectedHero = -1;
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
  std::filesystem::path m_root;
  QuietLog m_log;
  Bridge::ThemeFileInterface m_files;
  CharacterRoad m_road;
};

void BM_CharacterSceneFrame(benchmark::State& state) {
  CharacterWorld world;
  for (auto _ : state)
    world.Frame();
  int shown = 0;
  for (const auto& entry : g_CharInfoBalloonMng.Model().balloons)
    shown += entry.hidden ? 0 : 1;
  state.counters["balloons"] = static_cast<double>(shown);
  state.counters["rows"] = static_cast<double>(g_CharSelMainWin.Model().rows.size());
  state.counters["draws_per_frame"] =
      benchmark::Counter(static_cast<double>(world.render.drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CharacterSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
