// Contexts: documents in stacking order, hit tests, hover and rendering,
// hidden documents left alone, and custom properties set on the root.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

class ContextTest : public RmlFixture {
 protected:
  Rml::ElementDocument* Window(const char* id, int x, const char* extra = "") {
    const std::string rml = std::string("<rml><head><style>body { position: absolute; left: ") + std::to_string(x) +
                            "px; top: 0; width: 100px; height: 100px; " + extra +
                            "} #inner { width: 20px; height: 20px; }</style></head><body id='" + id +
                            "'><div id='inner'/></body></rml>";
    return context_->LoadDocumentFromMemory(rml, std::string(id) + ".rml");
  }
};

TEST_F(ContextTest, DocumentsStackByZIndexThenOrder) {
  auto* a = Window("a", 0);
  auto* b = Window("b", 50);
  auto* c = Window("c", 50, "z-index: -1;");
  a->Show();
  b->Show();
  c->Show();
  context_->Update();
  EXPECT_EQ(context_->GetDocument(0), c);
  EXPECT_EQ(context_->GetDocument(1), a);
  EXPECT_EQ(context_->GetDocument(2), b);
  EXPECT_EQ(context_->GetElementAtPoint({60, 50}), b);
  a->PullToFront();
  EXPECT_EQ(context_->GetDocument(2), a);
  EXPECT_EQ(context_->GetElementAtPoint({60, 50}), a);
  a->PushToBack();
  EXPECT_EQ(context_->GetDocument(1), a);
  a->SetProperty("z-index", "5");
  context_->Update();
  EXPECT_EQ(context_->GetDocument(2), a);
  EXPECT_EQ(context_->GetDocument("b"), b);
}

struct FloatingCase {
  const char* name;
  const char* body_style;
  Rml::Rectanglef expected;  // the document's border box
};

class FloatingDocumentTest : public RmlFixture, public ::testing::WithParamInterface<FloatingCase> {};

TEST_P(FloatingDocumentTest, PlacesTheWindow) {
  const auto& c = GetParam();
  Load(std::string("<rml><head><style>body { position: absolute; margin: 0; ") + c.body_style +
       " } #c { width: 120px; height: 30px; }</style></head><body><div id='c'/></body></rml>");
  const Rml::Rectanglef box = BorderBox(document_);
  EXPECT_NEAR(box.position.x, c.expected.position.x, 0.01f) << c.body_style;
  EXPECT_NEAR(box.position.y, c.expected.position.y, 0.01f) << c.body_style;
  EXPECT_NEAR(box.size.x, c.expected.size.x, 0.01f) << c.body_style;
  EXPECT_NEAR(box.size.y, c.expected.size.y, 0.01f) << c.body_style;
}

const FloatingCase kFloatingCases[] = {
    {"ShrinksToContent", "left: 10px; top: 20px;", {{10, 20}, {120, 30}}},
    {"FixedSize", "left: 10px; top: 20px; width: 300px; height: 200px;", {{10, 20}, {300, 200}}},
    {"StretchesBetweenSides", "left: 10px; right: 90px; top: 0; bottom: 100px;", {{10, 0}, {700, 500}}},
    {"AnchoredBottomRight", "right: 0; bottom: 0; padding: 5px;", {{670, 560}, {130, 40}}},
    {"MarginAddsToInsets", "left: 10px; top: 10px; margin: 4px;", {{14, 14}, {120, 30}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FloatingDocumentTest, ::testing::ValuesIn(kFloatingCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ContextTest, HiddenDocumentsAreSkipped) {
  auto* a = Window("a", 0);
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), nullptr);  // loaded hidden
  a->Show();
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), a->GetElementById("inner"));
  EXPECT_EQ(context_->GetElementAtPoint({30, 30}), a);
  a->Hide();
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), nullptr);
  EXPECT_FALSE(a->GetElementById("inner")->IsVisible(true));
}

TEST_F(ContextTest, MouseOverTheUi) {
  auto* a = Window("a", 100);
  a->Show();
  context_->Update();
  // The answer means "free for the game", as for the other input calls.
  EXPECT_TRUE(context_->ProcessMouseMove(10, 10, 0));
  EXPECT_FALSE(context_->IsMouseInteracting());
  EXPECT_FALSE(context_->ProcessMouseMove(110, 10, 0));
  EXPECT_TRUE(context_->IsMouseInteracting());
  Rml::Element* inner = a->GetElementById("inner");
  EXPECT_EQ(context_->GetHoverElement(), inner);
  EXPECT_TRUE(inner->IsPseudoClassSet("hover"));
  EXPECT_TRUE(a->IsPseudoClassSet("hover"));
  context_->ProcessMouseMove(150, 50, 0);
  EXPECT_FALSE(inner->IsPseudoClassSet("hover"));
  EXPECT_TRUE(a->IsPseudoClassSet("hover"));
  context_->ProcessMouseLeave();
  EXPECT_FALSE(context_->IsMouseInteracting());
  EXPECT_FALSE(a->IsPseudoClassSet("hover"));
}

TEST_F(ContextTest, ModalDocumentBlocksThoseBehind) {
  auto* back = Window("back", 0);
  auto* modal = Window("modal", 200);
  back->Show();
  modal->Show(Rml::ModalFlag::Modal);
  context_->Update();
  EXPECT_TRUE(modal->IsModal());
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), nullptr);
  modal->Hide();
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), back->GetElementById("inner"));
}

TEST_F(ContextTest, ClippedAndIgnoredElementsAreNotHit) {
  LoadBody("#clip { overflow: hidden; width: 50px; height: 50px; } #wide { width: 200px; height: 10px; }"
           "#ghost { pointer-events: none; height: 10px; }",
           "<div id='clip'><div id='wide'/></div><div id='ghost'/>");
  EXPECT_EQ(context_->GetElementAtPoint({40, 5}), Get("wide"));
  EXPECT_EQ(context_->GetElementAtPoint({150, 5}), document_);
  EXPECT_EQ(context_->GetElementAtPoint({40, 5}, Get("wide")), Get("clip"));
  EXPECT_EQ(context_->GetElementAtPoint({5, 55}), document_);
  EXPECT_TRUE(Get("wide")->IsPointWithinElement({150, 5}));
}

TEST_F(ContextTest, ZIndexOrdersPositionedSiblings) {
  LoadBody(".o { position: absolute; left: 0; top: 0; width: 50px; height: 50px; } #low { z-index: -1; }"
           "#high { z-index: 3; } #flow { height: 50px; }",
           "<div id='high' class='o'/><div id='mid' class='o'/><div id='low' class='o'/><div id='flow'/>");
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), Get("high"));
  Get("high")->SetProperty("z-index", "-2");
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), Get("mid"));
  // Negative z-index goes below the static flow.
  Get("mid")->SetProperty("display", "none");
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10, 10}), Get("flow"));
}

TEST_F(ContextTest, UnloadForgetsHoverAndFocus) {
  auto* a = Window("a", 0);
  a->Show();
  context_->Update();
  context_->ProcessMouseMove(10, 10, 0);
  a->GetElementById("inner")->Focus();
  EXPECT_EQ(context_->GetFocusElement(), a->GetElementById("inner"));
  context_->UnloadDocument(a);
  EXPECT_EQ(context_->GetHoverElement(), nullptr);
  EXPECT_EQ(context_->GetFocusElement(), nullptr);
  EXPECT_EQ(context_->GetNumDocuments(), 0);
  auto* b = Window("b", 0);
  b->Close();
  context_->Update();
  EXPECT_EQ(context_->GetNumDocuments(), 0);
}

TEST_F(ContextTest, ContextsAreNamed) {
  EXPECT_EQ(Rml::CreateContext("test", {1, 1}), nullptr);
  EXPECT_EQ(Rml::CreateContext("", {1, 1}), nullptr);
  Rml::Context* other = Rml::CreateContext("other", {10, 10});
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Rml::GetContext("other"), other);
  EXPECT_EQ(Rml::GetNumContexts(), 2);
  EXPECT_TRUE(Rml::RemoveContext("other"));
  EXPECT_EQ(Rml::GetContext("other"), nullptr);
  EXPECT_FALSE(Rml::RemoveContext("other"));
}

// Keeps the first quad of each compiled mesh and, per draw, that quad where
// it was drawn.
class RecordingRender final : public Rml::RenderInterface {
 public:
  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices, std::span<const int>) override {
    compiled.push_back(Rml::Rectanglef{vertices[0].position, vertices[2].position - vertices[0].position});
    compiled_colours.push_back(vertices[0].colour);
    return compiled.size();
  }
  void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation, Rml::TextureHandle texture) override {
    const Rml::Rectanglef quad = compiled.at(geometry - 1);
    quads.push_back({quad.position + translation, quad.size});
    colours.push_back(compiled_colours.at(geometry - 1));
    textured += texture != 0 ? 1 : 0;
  }
  void ReleaseGeometry(Rml::CompiledGeometryHandle) override { ++released; }
  void ReleaseTexture(Rml::TextureHandle) override { ++released_textures; }
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte> pixels, Rml::Vector2i size) override {
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(size.x * size.y * 4));
    return ++textures;
  }
  void EnableScissorRegion(bool enable) override { scissor_enabled = enable; }
  void SetScissorRegion(Rml::Rectanglei region) override { scissors.push_back(region); }

  std::vector<Rml::Rectanglef> compiled;
  std::vector<Rml::Colourb> compiled_colours;
  std::vector<Rml::Rectanglef> quads;  // as drawn
  std::vector<Rml::Colourb> colours;
  std::vector<Rml::Rectanglei> scissors;
  int textured = 0;
  int released = 0;
  int released_textures = 0;
  std::uintptr_t textures = 0;
  bool scissor_enabled = false;
};

TEST_F(ContextTest, RenderHandsGeometryToTheInterface) {
  RecordingRender render;
  Rml::Context* drawn = Rml::CreateContext("drawn", {200, 200}, &render);
  Rml::ElementDocument* document = drawn->LoadDocumentFromMemory(
      "<rml><head><style>body { font-family: DejaVu Sans; font-size: 14px; margin: 0; }"
      "#box { margin-left: 10px; width: 30px; height: 20px; background-color: #ff0000; overflow: hidden; }"
      "#hidden { display: none; background-color: #00ff00; height: 5px; }</style></head>"
      "<body><div id='box'>Hi</div><div id='hidden'/></body></rml>");
  document->Show();
  drawn->Update();
  ASSERT_TRUE(drawn->Render());
  ASSERT_GE(render.quads.size(), 2u);
  EXPECT_FLOAT_EQ(render.quads[0].position.x, 10.0f);
  EXPECT_FLOAT_EQ(render.quads[0].size.x, 30.0f);
  EXPECT_EQ(render.colours[0].red, 255);
  EXPECT_EQ(render.textured, 1);  // the text
  // The geometry stays compiled for the next frames.
  EXPECT_EQ(render.released, 0);
  ASSERT_EQ(render.scissors.size(), 1u);
  EXPECT_EQ(render.scissors[0].position.x, 10);
  EXPECT_EQ(render.scissors[0].size.x, 30);
  EXPECT_FALSE(render.scissor_enabled);
  // Text textures are kept between frames while drawn, released after.
  drawn->Render();
  EXPECT_EQ(render.textures, 1u);
  static_cast<Rml::ElementText*>(document->GetElementById("box")->GetFirstChild())->SetText("Ho");
  drawn->Update();
  drawn->Render();
  EXPECT_EQ(render.textures, 2u);
  EXPECT_EQ(render.released_textures, 1);
  EXPECT_TRUE(Rml::RemoveContext("drawn"));
  // Everything compiled went back with the context.
  EXPECT_EQ(render.released, static_cast<int>(render.compiled.size()));
}

TEST_F(ContextTest, SkippedHiddenDocumentsAreLaidOutWhenShown) {
  EXPECT_FALSE(context_->GetSkipHiddenDocuments());
  context_->SetSkipHiddenDocuments(true);
  auto* window = Window("a", 10);
  context_->Update();
  Rml::Element* inner = window->GetElementById("inner");
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 0.0f) << "never laid out while hidden";
  window->Show();
  context_->Update();
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 20.0f);
  // Changes made while hidden wait for the next show.
  window->Hide();
  context_->Update();
  inner->SetProperty("width", "35px");
  context_->Update();
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 20.0f);
  EXPECT_EQ(context_->GetElementAtPoint({15, 5}), nullptr);
  window->Show();
  context_->Update();
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 35.0f);
  EXPECT_EQ(context_->GetElementAtPoint({15, 5}), inner);
  // Hidden by display: none from code, as documents are.
  window->SetProperty("display", "none");
  inner->SetProperty("width", "45px");
  context_->Update();
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 35.0f);
  window->RemoveProperty("display");
  context_->Update();
  EXPECT_EQ(inner->GetBox().GetSize(Rml::BoxArea::Border).x, 45.0f);
}

TEST_F(ContextTest, HiddenDocumentsAreUpdatedUnlessSkipped) {
  auto* window = Window("a", 10);
  context_->Update();
  EXPECT_EQ(window->GetElementById("inner")->GetBox().GetSize(Rml::BoxArea::Border).x, 20.0f);
}

TEST_F(ContextTest, RootCustomPropertiesReachEveryDocument) {
  Rml::Element* root = context_->GetRootElement();
  ASSERT_TRUE(root->SetProperty("--cell", "30px"));
  ASSERT_TRUE(root->SetProperty("--ui-scale", "1.500000"));
  const char* sheet = "<rml><head><style>body { width: 200px; } #cell { width: var(--cell); height: 10px; }"
                      "#fallback { width: var(--missing, 7px); height: 10px; }</style></head>"
                      "<body><div id='cell'/><div id='fallback'/></body></rml>";
  Rml::ElementDocument* first = context_->LoadDocumentFromMemory(sheet);
  first->Show();
  context_->Update();
  Rml::Element* cell = first->GetElementById("cell");
  EXPECT_EQ(cell->GetBox().GetSize(Rml::BoxArea::Border).x, 30.0f);
  EXPECT_EQ(first->GetElementById("fallback")->GetBox().GetSize(Rml::BoxArea::Border).x, 7.0f);
  const Rml::Property* scale = cell->GetProperty("--ui-scale");
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->text, "1.500000");
  // A new value reaches documents already laid out, and later ones.
  ASSERT_TRUE(root->SetProperty("--cell", "44px"));
  Rml::ElementDocument* second = context_->LoadDocumentFromMemory(sheet);
  second->Show();
  context_->Update();
  EXPECT_EQ(cell->GetBox().GetSize(Rml::BoxArea::Border).x, 44.0f);
  EXPECT_EQ(second->GetElementById("cell")->GetBox().GetSize(Rml::BoxArea::Border).x, 44.0f);
  // A document's own value wins over the root's.
  second->SetProperty("--cell", "12px");
  context_->Update();
  EXPECT_EQ(second->GetElementById("cell")->GetBox().GetSize(Rml::BoxArea::Border).x, 12.0f);
  // Removed from the root: var() falls back to nothing, and the
  // declaration is dropped with a warning.
  root->RemoveProperty("--cell");
  context_->Update();
  EXPECT_EQ(first->GetElementById("cell")->GetProperty("--cell"), nullptr);
  EXPECT_EQ(cell->GetBox().GetSize(Rml::BoxArea::Border).x, 200.0f) << "width: auto again";
}

}  // namespace
}  // namespace vaar::test
