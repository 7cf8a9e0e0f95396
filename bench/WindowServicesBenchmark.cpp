// The shared window services' per-frame work over one window document of
// 500 elements with 20 marquees and hinted buttons, nothing changing:
// mark-up hints, the marquee pass, tooltip expiry and the collection of
// retired generated-image names.
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Core/Input/LegacyMouse.h"
#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Images/GeneratedTexture.h"
#include "Render/RmlUi/Bridge/Motion/Marquees.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "Render/RmlUi/Bridge/Tooltips/DocumentHints.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"

namespace {

namespace Bridge = UI::RmlBridge;

class QuietLog final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

// 20 rows of 25 nodes each: the row, a marquee with a text too long for
// it, a hinted button with a click sound, their two texts and 20 cells.
std::string ServicesDocument() {
  std::string rml =
      "<rml><head><style>body { width: 800px; height: 600px; font-family: DejaVu Sans; font-size: 13px; }"
      ".marquee { display: block; width: 60px; height: 16px; white-space: nowrap; overflow: hidden; }"
      "button { display: block; width: 40px; height: 16px; click-sound: normal; }"
      ".cell { display: inline-block; width: 10px; height: 10px; }</style></head><body>";
  for (int row = 0; row < 20; ++row) {
    rml += "<div class=\"row\"><div class=\"marquee\">Jewel of zevida and " + std::to_string(row) +
           " zud more</div><button data-hint=\"Zud&#10;" + std::to_string(row) + "\">z</button>";
    for (int cell = 0; cell < 20; ++cell) rml += "<span class=\"cell\"></span>";
    rml += "</div>";
  }
  return rml + "</body></rml>";
}

void BM_WindowServicesPerFrame(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "vaar-services-bench";
  std::filesystem::create_directories(root / "Data/Interface/RmlUi/themes/legacy");
  std::ofstream(root / "Data/Interface/RmlUi/themes/legacy/tokens.ini") << "[Tokens]\ncolor-text = #fff\n";
  Content::Mount(root);
  QuietLog log;
  Bridge::ThemeFileInterface files;
  Rml::SetSystemInterface(&log);
  Rml::SetFileInterface(&files);
  Rml::Initialise();
  Rml::LoadFontFace("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  Bridge::ResetActiveThemeForTests(std::string("legacy"));
  Rml::Context* context = Rml::CreateContext("main", {1280, 720});
  Rml::ElementDocument* document = context->LoadDocumentFromMemory(ServicesDocument(), "services.rml");
  if (document != nullptr) document->Show();
  // The pointer rests on the document's background: no hint, no marquee runs.
  g_fWindowMouseX = 700.0f;
  g_fWindowMouseY = 500.0f;
  context->ProcessMouseMove(700, 500, 0);
  context->Update();
  Bridge::UpdateMarquees(context);

  for (auto _ : state) {
    Bridge::Tooltip::ExpireUnrefreshed();
    Bridge::DocumentHints::Update(*context);
    Bridge::UpdateMarquees(context);
    Bridge::GeneratedTexture::CollectRetired();
  }
  state.counters["elements"] = 0;
  if (document != nullptr) {
    int elements = 0;
    const std::function<void(Rml::Element&)> count = [&](Rml::Element& element) {
      ++elements;
      for (int i = 0; i < element.GetNumChildren(); ++i) count(*element.GetChild(i));
    };
    count(*document);
    state.counters["elements"] = elements;
  }
  Rml::Shutdown();
  Rml::SetFileInterface(nullptr);
  Rml::SetSystemInterface(nullptr);
  Content::Unmount();
  g_fWindowMouseX = 0.0f;
  g_fWindowMouseY = 0.0f;
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_WindowServicesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
