// "HUD frame": the CPU time of one frame of the HUD overlays that follow
// the hero's buffs and the selected boss: the buff strip with 10, 50 and
// 200 buff states, the boss health bar, the boss damage board and the
// invasion counter shown, each frame updating their models (Move, Show,
// Render and the strip's sync) and then the context's update and render
// through a render interface that only counts. A second run keeps every
// input unchanged and counts the variables the strip marks dirty (0).
// The shipped themes are read from the sample data.
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <filesystem>
#include <string>

#include "Data/Buffs/BuffDatabase.h"
#include "Data/Content/Content.h"
#include "GameLogic/Events/InvasionCounter.h"
#include "Network/Packets/BossDamageRanking.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "UI/Hud/BossDamageHud.h"
#include "UI/Hud/BossHealthHud.h"
#include "UI/Hud/BuffStrip.h"
#include "UI/Hud/InvasionCounterHud.h"
#include "UI/WindowCore/WindowManager.h"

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

class HudWorld {
 public:
  HudWorld() {
    m_root = std::filesystem::temp_directory_path() / "vaar-hud-bench";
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
  }
  ~HudWorld() {
    UI::BossHealth::Release();
    UI::BossDamage::Release();
    UI::InvasionCounter::Release();
    Bridge::SetContextResolver({});
    Rml::Shutdown();
    Rml::SetFileInterface(nullptr);
    Rml::SetSystemInterface(nullptr);
    Content::Unmount();
    std::filesystem::remove_all(m_root);
  }

  Rml::Context* context = nullptr;
  CountingRender render;

 private:
  std::filesystem::path m_root;
  QuietLog m_log;
  Bridge::ThemeFileInterface m_files;
};

void SetUpGame(int buffStates, Buff& buffs) {
  auto& db = Data::Buffs::BuffDatabase::GetInstance();
  db.Clear();
  for (int state = 1; state <= buffStates; ++state) {
    db.Define({static_cast<std::uint8_t>(state), static_cast<std::uint8_t>(state % 7 == 0 ? 2 : 1), 0, 0, 0, false});
    buffs.RegisterBuff(static_cast<eBuffState>(state));
  }
  Network::BossDamageRanking::Ranking ranking;
  ranking.bossIndex = 77;
  ranking.count = 3;
  ranking.entries = {{{"Lena", 120000}, {"Zud", 64000}, {"Vovevo", 31000}}};
  ranking.totalDamage = 300000;
  ranking.ownPlace = 5;
  ranking.ownDamage = 9000;
  Network::BossDamageRanking::Rankings().Apply(ranking, 1000);
  const GameLogic::Events::InvasionCounterEntry entries[] = {{1, 4, 10}, {2, 0, 3}, {3, 7, 9}};
  GameLogic::Events::InvasionCounter::Instance().Set(5, entries, 3);
}

// One frame: the update phase (Move), the strip's model sync, the render
// phase (Show, Render), then the library's update and render.
void HudFrame(HudWorld& world, vaar::ui::window::CBuffStrip& strip, const Buff& buffs, float health) {
  UI::InvasionCounter::Move();
  UI::BossHealth::Move();
  UI::BossDamage::Move();
  strip.SyncRmlModel(buffs);
  UI::BossHealth::Show(3, L"Zevida Warden", health);
  UI::BossDamage::ShowAt(77, L"Zevida Warden", 2000);
  UI::InvasionCounter::Render();
  world.context->Update();
  world.context->Render();
}

void BM_HudFrame(benchmark::State& state) {
  HudWorld world;
  Buff buffs;
  SetUpGame(static_cast<int>(state.range(0)), buffs);
  vaar::ui::window::CManager manager;
  vaar::ui::window::CBuffStrip strip;
  strip.Create(&manager);
  strip.BuildRmlUi();
  strip.SyncDocVisibility(true);
  float health = 1.0f;
  for (auto _ : state) {
    health = health > 0.05f ? health - 0.001f : 1.0f;  // the boss bar changes every frame
    HudFrame(world, strip, buffs, health);
  }
  state.counters["icons"] = static_cast<double>(strip.ShownStates().size());
  state.counters["draws_per_frame"] =
      benchmark::Counter(static_cast<double>(world.render.drawn), benchmark::Counter::kAvgIterations);
  strip.Release();
}
BENCHMARK(BM_HudFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_HudFrameUnchanged(benchmark::State& state) {
  HudWorld world;
  Buff buffs;
  SetUpGame(static_cast<int>(state.range(0)), buffs);
  vaar::ui::window::CManager manager;
  vaar::ui::window::CBuffStrip strip;
  strip.Create(&manager);
  strip.BuildRmlUi();
  strip.SyncDocVisibility(true);
  HudFrame(world, strip, buffs, 0.5f);
  const int marks = strip.DirtyMarks();
  for (auto _ : state) HudFrame(world, strip, buffs, 0.5f);
  state.counters["strip_dirty_marks"] = static_cast<double>(strip.DirtyMarks() - marks);
  strip.Release();
}
BENCHMARK(BM_HudFrameUnchanged)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
