// The mark-up UI library on an inventory-like window: first layout,
// re-layout after one text change, re-layout with nothing changed, class
// toggles on rows, adding and removing rows, a hit test, and drawing frames
// of the window unchanged and with one changed value (with the geometry
// compiled and released per frame as counters).
#include <benchmark/benchmark.h>

#include <RmlUi/Core.h>

#include <map>
#include <string>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

class QuietLog final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

std::string InventoryRml() {
  std::string rml = R"(<rml><head><style>
body { position: absolute; left: 40dp; top: 30dp; width: 360dp; font-family: DejaVu Sans; font-size: 12dp;
       --inv-cell: 40dp; --inv-gap: 2dp; --inv-accent: #d0a040; background-color: #202020; padding: 6dp; }
handle { display: flex; justify-content: space-between; height: 24dp; align-items: center; }
.close { position: absolute; right: 4dp; top: 4dp; width: 16dp; height: 16dp; }
.grid { display: flex; flex-wrap: wrap; gap: var(--inv-gap); }
.item-cell { position: relative; width: var(--inv-cell); height: var(--inv-cell); border: 1dp #444; }
.item-cell .icon { position: absolute; left: 2dp; top: 2dp; right: 2dp; bottom: 2dp; }
.item-cell .count { position: absolute; right: 2dp; bottom: 1dp; font-size: 9dp; }
.item-cell.selected { border-color: var(--inv-accent); }
.rows { display: flex; flex-direction: column; gap: 1dp; margin-top: 6dp; }
.row { display: flex; height: 18dp; align-items: center; }
.row .name { flex: 1; }
.row .price { width: 60dp; text-align: right; }
.row.selected { background-color: #404040; }
.footer { display: flex; justify-content: space-between; margin-top: 6dp; }
.btn-ok { width: 60dp; height: 20dp; }
</style></head><body id="inventory">
<handle><span class="title">Inventory</span><span class="weight">Weight 120 / 400</span></handle>
<div class="close"/>
<div class="grid" id="grid">)";
  for (int i = 0; i < 64; ++i) {
    rml += "<div class='item-cell' data-slot='" + std::to_string(i) + "'><div class='icon'/><span class='count'>" +
           std::to_string(i % 9 + 1) + "</span></div>";
  }
  rml += "</div><div class='rows' id='rows'>";
  for (int i = 0; i < 17; ++i) {
    rml += "<div class='row'><span class='name'>Jewel of Dorevi " + std::to_string(i) +
           "</span><span class='count'>x" + std::to_string(i) + "</span><span class='price'>" +
           std::to_string(1000 * i) + " zud</span></div>";
  }
  rml += "</div><div class='footer'><span id='zud'>12,345,678 zud</span><div class='btn-ok'>OK</div>"
         "<div class='btn-ok'>Close</div></div></body></rml>";
  return rml;
}

int CountElements(Rml::Element* element) {
  int count = element->GetTagName() == "#text" ? 0 : 1;
  for (int i = 0; i < element->GetNumChildren(); ++i) count += CountElements(element->GetChild(i));
  return count;
}

// A back end that draws nothing and counts what it is asked to compile and
// release, so that a frame's cost in back-end work can be reported.
class CountingRender final : public Rml::RenderInterface {
 public:
  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices,
                                              std::span<const int> indices) override {
    ++compiled;
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(indices.data());
    return next_++;
  }
  void RenderGeometry(Rml::CompiledGeometryHandle, Rml::Vector2f, Rml::TextureHandle) override { ++drawn; }
  void ReleaseGeometry(Rml::CompiledGeometryHandle) override { ++released; }
  Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String&) override {
    dimensions = {32, 32};
    return next_++;
  }
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte>, Rml::Vector2i) override { return next_++; }
  void ReleaseTexture(Rml::TextureHandle) override {}

  long long compiled = 0;
  long long released = 0;
  long long drawn = 0;

 private:
  std::uintptr_t next_ = 1;
};

struct Fixture {
  QuietLog log;
  Rml::Context* context = nullptr;
  explicit Fixture(Rml::RenderInterface* render = nullptr) {
    Rml::SetSystemInterface(&log);
    Rml::Initialise();
    Rml::LoadFontFace(std::string(kFontFolder) + "DejaVuSans.ttf");
    Rml::LoadFontFace(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    context = Rml::CreateContext("bench", {1280, 720}, render);
    context->SetDensityIndependentPixelRatio(1.5f);
  }
  ~Fixture() {
    Rml::Shutdown();
    Rml::SetSystemInterface(nullptr);
  }
  Rml::ElementDocument* Load(const std::string& rml) {
    Rml::ElementDocument* document = context->LoadDocumentFromMemory(rml, "inventory.rml");
    document->Show();
    return document;
  }
};

void BM_BuildDocument(benchmark::State& state) {
  Fixture fixture;
  const std::string rml = InventoryRml();
  for (auto _ : state) {
    Rml::ElementDocument* document = fixture.Load(rml);
    benchmark::DoNotOptimize(document);
    state.PauseTiming();
    fixture.context->UnloadDocument(document);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildDocument)->Unit(benchmark::kMicrosecond);

void BM_FirstLayout(benchmark::State& state) {
  Fixture fixture;
  const std::string rml = InventoryRml();
  int elements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Rml::ElementDocument* document = fixture.Load(rml);
    elements = CountElements(document);
    state.ResumeTiming();
    fixture.context->Update();
    state.PauseTiming();
    fixture.context->UnloadDocument(document);
    state.ResumeTiming();
  }
  state.counters["elements"] = elements;
}
BENCHMARK(BM_FirstLayout)->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterTextChange(benchmark::State& state) {
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  auto* zud = static_cast<Rml::ElementText*>(document->GetElementById("zud")->GetFirstChild());
  int value = 0;
  for (auto _ : state) {
    zud->SetText(std::to_string(++value % 1000) + " zud");
    fixture.context->Update();
  }
}
BENCHMARK(BM_RelayoutAfterTextChange)->Unit(benchmark::kMicrosecond);

void BM_RelayoutUnchanged(benchmark::State& state) {
  Fixture fixture;
  fixture.Load(InventoryRml());
  fixture.context->Update();
  for (auto _ : state) fixture.context->Update();
}
BENCHMARK(BM_RelayoutUnchanged)->Unit(benchmark::kNanosecond);

void BM_ClassToggleTenRows(benchmark::State& state) {
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  Rml::ElementList rows;
  document->GetElementsByClassName(rows, "row");
  bool on = false;
  for (auto _ : state) {
    on = !on;
    for (int i = 0; i < 10; ++i) rows[static_cast<std::size_t>(i)]->SetClass("selected", on);
    fixture.context->Update();
  }
}
BENCHMARK(BM_ClassToggleTenRows)->Unit(benchmark::kMicrosecond);

void BM_AddAndRemoveRow(benchmark::State& state) {
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  Rml::Element* rows = document->GetElementById("rows");
  for (auto _ : state) {
    auto row = std::make_unique<Rml::Element>("div");
    row->SetClass("row", true);
    row->SetInnerRML("<span class='name'>Jewel of Rizovi</span><span class='count'>x1</span><span class='price'>9 zud</span>");
    Rml::Element* added = rows->AppendChild(std::move(row));
    fixture.context->Update();
    auto removed = rows->RemoveChild(added);
    fixture.context->Update();
    benchmark::DoNotOptimize(removed);
  }
}
BENCHMARK(BM_AddAndRemoveRow)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  Rml::ElementList cells;
  document->GetElementsByClassName(cells, "item-cell");
  const Rml::Element* target = cells[45];
  const Rml::Vector2f point = target->GetAbsoluteOffset(Rml::BoxArea::Border) + Rml::Vector2f{5.0f, 5.0f};
  for (auto _ : state) benchmark::DoNotOptimize(fixture.context->GetElementAtPoint(point));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kNanosecond);

// The same hit test with the grid scaled and every cell rotated, as drawn
// boxes through transforms are.
void BM_HitTestThroughTransforms(benchmark::State& state) {
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  document->GetElementById("grid")->SetProperty("transform", "scale(1.25) translate(4px, 2px)");
  Rml::ElementList cells;
  document->GetElementsByClassName(cells, "item-cell");
  for (Rml::Element* cell : cells) cell->SetProperty("transform", "rotate(5deg)");
  fixture.context->Update();
  Rml::Rectanglef box;
  Rml::ElementUtilities::GetBoundingBox(box, cells[45]);
  const Rml::Vector2f point = box.position + box.size / 2.0f;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.context->GetElementAtPoint(point));
}
BENCHMARK(BM_HitTestThroughTransforms)->Unit(benchmark::kNanosecond);

// One bound value changes in a model with 40 bound rows: only the views
// reading it refresh, then the document re-lays out.
void BM_DataModelValueUpdate(benchmark::State& state) {
  struct Row {
    std::string name;
    int count = 0;
  };
  std::vector<Row> rows(40);
  for (int i = 0; i < 40; ++i) rows[static_cast<std::size_t>(i)] = {"Jewel " + std::to_string(i), i};
  int zud = 0;
  Fixture fixture;
  Rml::DataModelConstructor constructor = fixture.context->CreateDataModel("bag");
  auto row = constructor.RegisterStruct<Row>();
  row.RegisterMember("name", &Row::name);
  row.RegisterMember("count", &Row::count);
  constructor.RegisterArray<std::vector<Row>>();
  constructor.Bind("rows", &rows);
  constructor.Bind("zud", &zud);
  Rml::DataModelHandle handle = constructor.GetModelHandle();
  fixture.Load(R"(<rml><head><style>body { width: 400px; font-family: DejaVu Sans; } .row { display: flex; }</style></head>
<body data-model="bag"><span id="zud">{{ zud }} zud</span>
<div class="row" data-for="r : rows"><span>{{ r.name }}</span><span>x{{ r.count }}</span></div></body></rml>)");
  fixture.context->Update();
  for (auto _ : state) {
    ++zud;
    handle.DirtyVariable("zud");
    fixture.context->Update();
  }
}
BENCHMARK(BM_DataModelValueUpdate)->Unit(benchmark::kMicrosecond);

// A click on a grid cell: mousedown, mouseup and click, each captured by a
// context-wide listener and bubbled to a document listener.
void BM_ClickDispatch(benchmark::State& state) {
  struct Counter final : Rml::EventListener {
    void ProcessEvent(Rml::Event& event) override { count += event.GetParameter<int>("button", 0) + 1; }
    long long count = 0;
  } counter;  // outlives the fixture's elements
  Fixture fixture;
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  for (const char* type : {"mousedown", "mouseup", "click"}) {
    fixture.context->AddEventListener(type, &counter, true);
    document->AddEventListener(type, &counter);
  }
  Rml::ElementList cells;
  document->GetElementsByClassName(cells, "item-cell");
  const Rml::Vector2f point = cells[45]->GetAbsoluteOffset(Rml::BoxArea::Border) + Rml::Vector2f{5.0f, 5.0f};
  fixture.context->ProcessMouseMove(static_cast<int>(point.x), static_cast<int>(point.y), 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(fixture.context->ProcessMouseButtonDown(0, 0));
    benchmark::DoNotOptimize(fixture.context->ProcessMouseButtonUp(0, 0));
  }
  benchmark::DoNotOptimize(counter.count);
}
BENCHMARK(BM_ClickDispatch)->Unit(benchmark::kNanosecond);

// One frame of the inventory with every icon pulsing through a keyframe
// animation: the cascade of 64 animated elements, without layout changes.
void BM_AnimatedFrame(benchmark::State& state) {
  Fixture fixture;
  std::string rml = InventoryRml();
  rml.replace(rml.find("</style>"), 0,
              "@keyframes pulse { from { opacity: 1; } to { opacity: 0.4; } }\n"
              ".item-cell .icon { animation: pulse 0.8s infinite alternate; }\n");
  fixture.Load(rml);
  fixture.context->Update();
  for (auto _ : state) fixture.context->Update();
}
BENCHMARK(BM_AnimatedFrame)->Unit(benchmark::kMicrosecond);

// Typing into a bound field inside one of 40 rows: each key edits the
// field, writes the row's value back (dirtying the array), and the update
// refreshes the rows' views, keeps the caret in view and re-lays out.
void BM_TypeIntoRowField(benchmark::State& state) {
  struct Row {
    std::string name;
    int count = 0;
  };
  std::vector<Row> rows(40);
  for (int i = 0; i < 40; ++i) rows[static_cast<std::size_t>(i)] = {"Jewel " + std::to_string(i), i};
  Fixture fixture;
  Rml::DataModelConstructor constructor = fixture.context->CreateDataModel("bag");
  auto row = constructor.RegisterStruct<Row>();
  row.RegisterMember("name", &Row::name);
  row.RegisterMember("count", &Row::count);
  constructor.RegisterArray<std::vector<Row>>();
  constructor.Bind("rows", &rows);
  Rml::ElementDocument* document = fixture.Load(
      R"(<rml><head><style>body { width: 400px; font-family: DejaVu Sans; } .row { display: flex; }
input { width: 60px; }</style></head><body data-model="bag">
<div class="row" data-for="r : rows"><span>{{ r.name }}</span><input type="text" data-value="r.count"/></div>
</body></rml>)");
  fixture.context->Update();
  Rml::ElementList fields;
  document->GetElementsByTagName(fields, "input");
  fields[20]->Focus();
  (void)fixture.context->ProcessKeyDown(Rml::Input::KI_END, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(fixture.context->ProcessTextInput("7"));
    fixture.context->Update();
    benchmark::DoNotOptimize(fixture.context->ProcessKeyDown(Rml::Input::KI_BACK, 0));
    fixture.context->Update();
  }
}
BENCHMARK(BM_TypeIntoRowField)->Unit(benchmark::kMicrosecond);

// Update and render of the inventory window, either unchanged or with one
// value (the zud total) changed every frame; the counters give the back
// end's compile and release calls per frame after the first frame.
void RenderFrames(benchmark::State& state, bool change_value) {
  CountingRender render;
  Fixture fixture(&render);
  Rml::ElementDocument* document = fixture.Load(InventoryRml());
  fixture.context->Update();
  fixture.context->Render();
  auto* zud = static_cast<Rml::ElementText*>(document->GetElementById("zud")->GetFirstChild());
  render.compiled = render.released = render.drawn = 0;
  int value = 0;
  for (auto _ : state) {
    if (change_value) zud->SetText(std::to_string(++value % 1000) + " zud");
    fixture.context->Update();
    fixture.context->Render();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["elements"] = CountElements(document);
  state.counters["compiles/frame"] = static_cast<double>(render.compiled) / frames;
  state.counters["releases/frame"] = static_cast<double>(render.released) / frames;
  state.counters["draws/frame"] = static_cast<double>(render.drawn) / frames;
}

void BM_RenderUnchanged(benchmark::State& state) { RenderFrames(state, false); }
BENCHMARK(BM_RenderUnchanged)->Unit(benchmark::kMicrosecond);

void BM_RenderOneChangedValue(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderOneChangedValue)->Unit(benchmark::kMicrosecond);

}  // namespace
