// Random and mutated mark-up and style sheets must never crash the library.
#include <random>

#include "RecordingRenderInterface.h"
#include "RmlFixture.h"
#include "RmlFuzzInput.h"

namespace vaar::test {
namespace {

const char* const kRmlTokens[] = {
    "<div", ">", "</div>", "<span class='a b'>", "</span>", "text", " ", "<br/>", "<handle id='h'/>",
    "<template name='t' content='c'><div id='c'/></template>", "style='width: var(--w, 3px); flex: 1'",
    "data-for='x : y'", "<body template='t'>", "</body>", "<rml>", "</rml>", "<head>", "<style>", "</style>",
    "&amp;", "&bogus;", "<![CDATA[ x ]]>", "<!--", "-->", "\"", "'", "=", "<", "/>", "\xff\xfe", "é",
    "id='x'", "<input type='text'/>",
    // Authored forms the parser repairs: bare and unquoted attributes,
    // markup characters inside expressions, nested templates.
    " disabled", " selected ", " maxlength=100", " class=a", "=>", " title={{a < b}}", "{{ a < b && c > d }}", "{{",
    "}}", "<option selected>", "<input disabled/>", "< ", "&&",
    "<template name='u' content='d'><body template='t'><div id='d'/></body></template>", "<body template='u'>",
};

const char* const kRcssTokens[] = {
    "div", ".a", "#x", " > ", " ", "{", "}", ";", ":", "width: 10px", "height: 50%", "display: flex",
    "flex-wrap: wrap", "position: absolute", "left: -5dp", "var(--w)", "--w: 3px", "--w: var(--w)", "@spritesheet s",
    "src: a.png", "s1: 0 0 1 1", "font: bold 12px x", "margin: auto", "padding: 1 2 3 4 5", "border: 1px solid red",
    "[a=b]", ":hover", ":first-child", "*", ",", "/*", "*/", "rgba(1,2,3,", "#ggg", "1e999px", "-0", "!important",
    "white-space: pre", "text-transform: uppercase", "letter-spacing: 1em", "gap: 2px", "max-width: 1px",
    "min-height: 1e6px", "overflow: scroll", "z-index: auto", "drag: drag", "drag: block", "pointer-events: none",
};

template <std::size_t N>
std::string Compose(std::mt19937& random, const char* const (&tokens)[N], int count) {
  std::uniform_int_distribution<std::size_t> pick(0, N - 1);
  std::string out;
  for (int i = 0; i < count; ++i) out += tokens[pick(random)];
  return out;
}

class FuzzTest : public RmlFixture {};

TEST_F(FuzzTest, RandomDocumentsAndSheetsNeverCrash) {
  std::mt19937 random(20261216u);
  std::uniform_int_distribution<int> length(0, 80);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 300; ++round) {
    std::string input = Compose(random, kRcssTokens, length(random));
    input += '\0';
    input += Compose(random, kRmlTokens, length(random));
    // Some rounds flip raw bytes as well, some drop the style sheet.
    if (round % 3 == 0) input[static_cast<std::size_t>(byte(random)) % input.size()] = static_cast<char>(byte(random));
    if (round % 4 == 0) input = input.substr(input.find('\0') + 1);
    FeedRmlAndRcss(*context_, input);
  }
  EXPECT_EQ(context_->GetNumDocuments(), 0);
}

const char* const kBindingTokens[] = {
    "<div data-for='it : list'>", "<div data-for='x, i : list'>", "<div data-for='missing'>", "</div>", "<div>",
    "{{ a }}", "{{ it + i }}", "{{ a ? 'x' : }}", "{{", "}}", "{{ list[a].b }}", "{{ size(list) / 0 }}",
    "<p data-if='a > 1'>", "<p data-class-on='it % 2'>", "<p data-style-width='a + \"px\"'>", "</p>",
    "<p data-attr-title='s + a'>", "<input data-value='s'/>", "<input data-value='list[0]'/>",
    "<p data-event-click='pick(it, a)'>", "<p data-event-click='a = a + 1'>", "<p data-event-click='('>",
    "<p data-visible='!!!a'>", "text", "((((", "'", "=",
};

// Listeners that tear the tree apart while input runs.
class Vandal final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override {
    Rml::Element* target = event.GetTargetElement();
    if (event.GetType() == "click" && target->GetParentNode() != nullptr && target->GetOwnerDocument() != target) {
      Rml::ElementPtr removed = target->GetParentNode()->RemoveChild(target);
    } else if (event.GetType() == "dragstart") {
      target->SetInnerRML("<div>x</div>");
    } else if (event.GetType() == "keydown" && event.GetParameter<int>("key_identifier", 0) % 5 == 0) {
      if (Rml::ElementDocument* document = target->GetOwnerDocument()) document->Hide();
    } else if (event.GetType() == "mouseover") {
      event.StopPropagation();
    }
  }
};

TEST_F(FuzzTest, RandomBindingsNeverCrash) {
  int a = 2;
  Rml::String s = "text";
  std::vector<int> list = {1, 2, 3};
  Rml::DataModelConstructor constructor = context_->CreateDataModel("fuzz");
  ASSERT_TRUE(constructor.RegisterArray<std::vector<int>>());
  ASSERT_TRUE(constructor.Bind("a", &a));
  ASSERT_TRUE(constructor.Bind("s", &s));
  ASSERT_TRUE(constructor.Bind("list", &list));
  ASSERT_TRUE(constructor.BindEventCallback("pick", [&list](Rml::DataModelHandle handle, Rml::Event&, const Rml::VariantList&) {
    list.push_back(static_cast<int>(list.size()));
    handle.DirtyVariable("list");
  }));
  std::mt19937 random(20261218u);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 80; ++round) {
    LoadBody("p, div { height: 10px; }", "<div data-model='fuzz'>" + Compose(random, kBindingTokens, length(random)) + "</div>");
    for (int step = 0; step < 6; ++step) {
      a = byte(random) % 5 - 1;
      list.resize(static_cast<std::size_t>(byte(random) % 5));
      Rml::DataModelHandle handle = constructor.GetModelHandle();
      handle.DirtyVariable(step % 2 == 0 ? "a" : "list");
      context_->Update();
      std::string input;
      for (int i = 0; i < 24; ++i) input += static_cast<char>(byte(random));
      ReplayInput(*context_, input);
    }
    context_->UnloadAllDocuments();
  }
  EXPECT_TRUE(context_->RemoveDataModel("fuzz"));
}

TEST_F(FuzzTest, RandomInputSequencesNeverCrash) {
  std::mt19937 random(20261217u);
  std::uniform_int_distribution<int> byte(0, 255);
  Vandal& vandal = Keep<Vandal>();
  for (int round = 0; round < 60; ++round) {
    LoadBody("div { height: 30px; drag: drag; } #list { overflow: auto; height: 60px; } handle { display: block; height: 10px; }",
             "<handle/><input id='i' type='text'/><div id='list'><div>a</div><div>b</div><div>c</div></div>"
             "<textarea/><button>b</button>");
    for (const char* type : {"click", "dragstart", "keydown", "mouseover"}) {
      context_->AddEventListener(type, &vandal, round % 2 == 0);
    }
    std::string input;
    for (int i = 0; i < 96; ++i) input += static_cast<char>(byte(random));
    ReplayInput(*context_, input);
    context_->Update();
    context_->UnloadAllDocuments();
  }
  EXPECT_EQ(context_->GetNumDocuments(), 0);
}

// Listeners that change fields under the caret and the composition.
class FieldVandal final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override {
    Rml::Element* target = event.GetTargetElement();
    auto* field = dynamic_cast<Rml::ElementFormControlInput*>(target);
    const std::size_t length = event.GetParameter<Rml::String>("value", "").size();
    ++seen_;
    if (event.GetType() == "change" && field != nullptr && length % 7 == 3 && target->GetParentNode() != nullptr) {
      Rml::ElementPtr removed = target->GetParentNode()->RemoveChild(target);
    } else if (event.GetType() == "change" && field != nullptr && length % 5 == 4) {
      field->SetValue(seen_ % 2 == 0 ? "" : "much longer text than before");
    } else if (event.GetType() == "focus" && seen_ % 11 == 0) {
      target->Blur();
    } else if (event.GetType() == "focus" && seen_ % 9 == 0) {
      target->SetAttribute("disabled", "disabled");
    } else if (event.GetType() == "keydown" && seen_ % 29 == 0) {
      if (Rml::ElementDocument* document = target->GetOwnerDocument()) document->Hide();
    }
  }

 private:
  int seen_ = 0;
};

class NullRender final : public Rml::RenderInterface {
 public:
  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex>, std::span<const int>) override { return 1; }
  void RenderGeometry(Rml::CompiledGeometryHandle, Rml::Vector2f, Rml::TextureHandle) override { ++draws; }
  void ReleaseGeometry(Rml::CompiledGeometryHandle) override {}
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte>, Rml::Vector2i) override { return 1; }
  int draws = 0;
};

TEST_F(FuzzTest, RandomEditingWithCompositionNeverCrashes) {
  NullRender& render = Keep<NullRender>();
  ASSERT_TRUE(Rml::RemoveContext("test"));
  context_ = Rml::CreateContext("test", {kWidth, kHeight}, &render);
  std::vector<Rml::String> names = {"a", "b", "c"};
  Rml::String note = "n";
  Rml::DataModelConstructor constructor = context_->CreateDataModel("fields");
  ASSERT_TRUE(constructor.RegisterArray<std::vector<Rml::String>>());
  ASSERT_TRUE(constructor.Bind("names", &names));
  ASSERT_TRUE(constructor.Bind("note", &note));
  FieldVandal& vandal = Keep<FieldVandal>();
  std::mt19937 random(20261219u);
  std::uniform_int_distribution<int> byte(0, 255);
  // Ops biased towards text, composition, Tab, Return and raw composition.
  const int edit_ops[] = {6, 10, 10, 10, 13, 13, 11, 12, 4, 0, 1, 2};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(edit_ops)) - 1);
  for (int round = 0; round < 60; ++round) {
    LoadBody("input, textarea { width: 40px; height: 18px; background-color: #fff; } textarea { height: 30px; }",
             "<div data-model='fields'><input id='t' value='hello world'/><input type='password' value='pw'/>"
             "<textarea maxlength='12'>x</textarea><input type='checkbox'/><button>b</button>"
             "<input data-value='note'/><div data-for='n, i : names'><input data-value='names[i]'/></div></div>");
    for (const char* type : {"change", "focus", "keydown"}) context_->AddEventListener(type, &vandal, round % 2 == 0);
    for (int step = 0; step < 4; ++step) {
      std::string input;
      for (int i = 0; i < 96; i += 3) {
        const int op = edit_ops[pick(random)];
        input += static_cast<char>(op + 14 * (byte(random) % 18));
        input += static_cast<char>(byte(random));
        input += static_cast<char>(byte(random));
      }
      if (Rml::Element* first = Get("t"); first != nullptr && step == 0) (void)first->Focus();
      ReplayInput(*context_, input);
      names.resize(static_cast<std::size_t>(byte(random) % 4), "z");
      constructor.GetModelHandle().DirtyVariable("names");
      context_->Update();
      ASSERT_TRUE(context_->Render());
    }
    context_->UnloadAllDocuments();
  }
  EXPECT_GT(render.draws, 0);
  EXPECT_EQ(Rml::GetTextInputHandler(), nullptr);
}

const char* const kEffectTokens[] = {
    "translate(", "rotate(", "scale(", "skew(", "matrix(", "matrix3d(", "perspective(", "rotateX(", "translateZ(",
    "blur(", "drop-shadow(", "opacity(", "hue-rotate(", "invert(", "url(", "gen:1", "rtt:missing", ")", ",", " ",
    "0", "1", "-1", "1e30", "1e-30", "nan", "90deg", "0.5turn", "50%", "3px", "2dp", "1em", "-4vw", "#f008", "left",
    "top", "center", "none", "((", "))",
};

// Transform, filter and radius text set from code, through drawing, hit
// tests and projection: no crash, and every handle given back.
TEST_F(FuzzTest, RandomEffectsNeverCrashOrLeak) {
  RecordingRenderInterface& render = Keep<RecordingRenderInterface>();
  ASSERT_TRUE(Rml::RemoveContext("test"));
  context_ = Rml::CreateContext("effects", {kWidth, kHeight}, &render);
  std::mt19937 random(20261219u);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<int> coordinate(-50, 850);
  const char* const properties[] = {"transform", "transform-origin", "filter", "backdrop-filter", "mask-image",
                                    "border-radius", "overflow"};
  LoadBody("div { position: absolute; left: 20px; top: 20px; width: 200px; height: 100px; background-color: #f00; }",
           "<div id='a'><div id='b'><div id='c'>text</div></div></div>");
  Rml::Element* elements[] = {Get("a"), Get("b"), Get("c")};
  for (int round = 0; round < 400; ++round) {
    Rml::Element* element = elements[round % 3];
    (void)element->SetProperty(properties[static_cast<std::size_t>(round / 3) % std::size(properties)],
                               Compose(random, kEffectTokens, length(random)));
    context_->Update();
    render.Clear();
    context_->Render();
    EXPECT_EQ(render.layer_depth, 0);
    EXPECT_EQ(render.live_filters, 0);
    // Geometry stays compiled between frames, but no more than each
    // element can draw: its box, clip mask, backdrop mask and mask image,
    // and the one line of text.
    EXPECT_LE(render.live_geometry, 3 * 4 + 1);
    const Rml::Vector2f point{static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random))};
    (void)context_->GetElementAtPoint(point);
    Rml::Vector2f projected = point;
    (void)element->Project(projected);
    Rml::Rectanglef box;
    (void)Rml::ElementUtilities::GetBoundingBox(box, element);
  }
  context_->UnloadAllDocuments();
  EXPECT_EQ(render.live_geometry, 0);
}

}  // namespace
}  // namespace vaar::test
