// The UI framework's own per-frame work over a full set of window
// documents with nothing changed (world documents suspended outside the
// world, scene depths, text fitting, crisp text), and a theme reload of
// twenty window views.
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Documents/DocumentPlacements.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Text/RmlCrispText.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"

namespace {

namespace Bridge = UI::RmlBridge;

class QuietLog final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string WindowDocument(int index) {
  std::string rml = "<rml><head><link type=\"text/rcss\" href=\"base.rcss\"/></head><body class=\"window\">"
                    "<div class=\"window-title text-fit\">Window " + std::to_string(index) + "</div>";
  for (int row = 0; row < 12; ++row)
    rml += "<div class=\"row\"><span class=\"name\">Jewel of zevida</span><span class=\"crisp-text\">" +
           std::to_string(row * 100) + " zud</span></div>";
  return rml + "</body></rml>";
}

// A data root with one theme holding a document for each placement row.
class UiWorld {
 public:
  UiWorld() {
    m_root = std::filesystem::temp_directory_path() / "vaar-bridge-bench";
    const std::filesystem::path theme = m_root / "Data/Interface/RmlUi/themes/legacy";
    WriteFile(theme / "base.rcss",
              "body { position: absolute; width: 300px; font-family: DejaVu Sans; font-size: 13px; }"
              ".window-title { display: block; width: 200px; } .row { display: block; }");
    WriteFile(theme / "tokens.ini", "[Tokens]\ncolor-text = #fff\n");
    int index = 0;
    for (const auto& row : Bridge::Internal::Placements()) {
      WriteFile(theme / std::string(row.name), WindowDocument(index++));
      names.emplace_back(row.name);
    }
    Content::Mount(m_root);
    Rml::SetSystemInterface(&m_log);
    Rml::SetFileInterface(&m_files);
    Rml::Initialise();
    Rml::LoadFontFace("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    context = Rml::CreateContext("main", {1280, 720});
    Bridge::ResetActiveThemeForTests(std::string("legacy"));
    Bridge::SetContextResolver([this](std::string_view) { return context; });
  }
  ~UiWorld() {
    Bridge::SetContextResolver({});
    Rml::Shutdown();
    Rml::SetFileInterface(nullptr);
    Rml::SetSystemInterface(nullptr);
    Content::Unmount();
    std::filesystem::remove_all(m_root);
  }

  Rml::Context* context = nullptr;
  std::vector<std::string> names;

 private:
  std::filesystem::path m_root;
  QuietLog m_log;
  Bridge::ThemeFileInterface m_files;
};

void BM_FrameHooksNothingChanged(benchmark::State& state) {
  UiWorld world;
  std::vector<std::unique_ptr<Bridge::ThemedView<void>>> views;
  for (const std::string& name : world.names) {
    views.push_back(std::make_unique<Bridge::ThemedView<void>>(
        std::vector<Bridge::ThemedDocumentSpec>{{"Data/Interface/RmlUi/" + name}}));
    if (views.back()->Ensure()) views.back()->Document(0)->Show(Rml::ModalFlag::None, Rml::FocusFlag::None);
  }
  const int scene = 2;  // outside the world: the world documents stay suspended
  world.context->Update();
  Bridge::SuspendMainSceneDocumentsOutsideMainScene(scene);
  Bridge::ApplySceneStackingDepths(scene);
  world.context->Update();
  Bridge::FitNativeTextToBoxes(world.context);
  Bridge::ApplyCrispText(world.context);
  for (auto _ : state) {
    Bridge::SuspendMainSceneDocumentsOutsideMainScene(scene);
    Bridge::ApplySceneStackingDepths(scene);
    Bridge::FitNativeTextToBoxes(world.context);
    Bridge::ApplyCrispText(world.context);
  }
  state.counters["documents"] = static_cast<double>(world.context->GetNumDocuments());
  views.clear();
}
BENCHMARK(BM_FrameHooksNothingChanged)->Unit(benchmark::kMicrosecond);

struct ViewModel {
  std::string caption;
};

void BM_ReloadTwentyViews(benchmark::State& state) {
  UiWorld world;
  std::vector<std::unique_ptr<Bridge::ThemedView<ViewModel>>> views;
  for (int i = 0; i < 20; ++i) {
    views.push_back(std::make_unique<Bridge::ThemedView<ViewModel>>(
        "view" + std::to_string(i),
        [](Rml::DataModelConstructor& constructor, ViewModel& model) { constructor.Bind("caption", &model.caption); },
        std::vector<Bridge::ThemedDocumentSpec>{{"Data/Interface/RmlUi/" + world.names[i * 9]}}));
    if (views.back()->Ensure()) views.back()->Document(0)->Show(Rml::ModalFlag::None, Rml::FocusFlag::None);
  }
  for (auto _ : state) {
    Bridge::ReloadAllThemedDocuments();
    world.context->Update();
  }
  views.clear();
}
BENCHMARK(BM_ReloadTwentyViews)->Unit(benchmark::kMillisecond);

}  // namespace
