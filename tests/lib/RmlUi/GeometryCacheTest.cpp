// Compiled geometry kept between frames: an unchanged document compiles
// nothing, a change recompiles only the element that changed and never
// leaves stale geometry, and everything compiled goes back to the back end
// when elements leave, documents unload and the library shuts down.
#include <functional>

#include "RecordingRenderInterface.h"
#include "RmlFixture.h"

namespace vaar::test {
namespace {

using Calls = std::vector<Rml::String>;

class GeometryCacheTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    ASSERT_TRUE(Rml::RemoveContext("test"));
    context_ = Rml::CreateContext("drawn", {kWidth, kHeight}, &render_);
    ASSERT_NE(context_, nullptr);
  }
  void TearDown() override {
    Rml::Shutdown();
    // Everything compiled was released, and only once (the recorder fails
    // a test on an unknown release).
    EXPECT_EQ(render_.live_geometry, 0);
    EXPECT_EQ(render_.live_textures, 0);
    RmlFixture::TearDown();
  }
  void Frame() {
    render_.Clear();
    context_->Update();
    ASSERT_TRUE(context_->Render());
  }
  [[nodiscard]] Calls Compiles() const { return render_.Calls({"CompileGeometry"}); }
  [[nodiscard]] Calls Releases() const { return render_.Calls({"ReleaseGeometry"}); }
  // Untextured draws whose first vertex has this premultiplied colour.
  [[nodiscard]] std::vector<RecordingRenderInterface::Draw> DrawsIn(Rml::Colourb colour) const {
    std::vector<RecordingRenderInterface::Draw> out;
    for (const auto& draw : render_.draws) {
      if (draw.texture == 0 && draw.vertices.at(0).colour == colour) out.push_back(draw);
    }
    return out;
  }

  RecordingRenderInterface render_;
};

// A window with a bit of everything an element draws: backgrounds,
// borders, rounded corners, text with an outline, an image, a background
// image, a decorator and a rounded overflow clip.
constexpr const char* kWindowSheet =
    "#window { position: absolute; left: 40px; top: 30px; width: 300px; height: 200px; background-color: #202020; "
    "          border: 2px #808080; border-radius: 6px; overflow: hidden; }"
    "#title { height: 20px; font-effect: outline(1px #000000); color: #ffffff; }"
    "#icon { width: 16px; height: 16px; }"
    "#panel { width: 100px; height: 40px; background-image: url(panel.png); }"
    "#gauge { width: 100px; height: 10px; decorator: horizontal-gradient(#ff0000 #0000ff); }"
    "#value { width: 120px; height: 20px; background-color: #00ff00; }"
    "#other { width: 120px; height: 20px; background-color: #0000ff; }";
constexpr const char* kWindowBody =
    "<div id='window'><div id='title'>Jewel of zevida</div><img id='icon' src='icon.png'/>"
    "<div id='panel'/><div id='gauge'/><div id='value'>12 zud</div><div id='other'>Rizovi</div></div>";

TEST_F(GeometryCacheTest, UnchangedFramesCompileNothing) {
  LoadBody(kWindowSheet, kWindowBody);
  Frame();
  const Calls first = Compiles();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(Releases().empty()) << "nothing changed within the first frame";
  const std::size_t drawn = render_.draws.size();
  const std::size_t masks = render_.mask_draws.size();
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    EXPECT_TRUE(Compiles().empty()) << "frame " << frame;
    EXPECT_TRUE(Releases().empty()) << "frame " << frame;
    EXPECT_EQ(render_.draws.size(), drawn) << "frame " << frame;
    EXPECT_EQ(render_.mask_draws.size(), masks) << "frame " << frame;
  }
  EXPECT_EQ(render_.live_geometry, static_cast<int>(first.size()));
}

TEST_F(GeometryCacheTest, WholePixelMovesReuseGeometryAndDrawAtTheNewPlace) {
  LoadBody("#box { position: absolute; left: 10px; top: 10px; width: 50px; height: 20px; background-color: #ff0000; }",
           "<div id='box'>Jewel</div>");
  Frame();
  Get("box")->SetProperty("left", "37px");
  Get("box")->SetProperty("top", "5px");
  Frame();
  EXPECT_TRUE(Compiles().empty());
  const auto red = DrawsIn({255, 0, 0, 255});
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].Corner(0), (Rml::Vector2f{37, 5}));
  EXPECT_EQ(red[0].Corner(2), (Rml::Vector2f{87, 25}));
}

// One change per case: only the geometry of what changed is compiled again
// (its old geometry released), and the next frame draws what the change
// asks for.
struct ChangeCase {
  const char* name;
  std::function<void(Rml::Element& value, Rml::Element& text)> change;
  int recompiled;  // pieces compiled again (and as many released)
  // What the changed frame must draw: the colour of a draw and its rectangle.
  Rml::Colourb colour;
  Rml::Rectanglef rect;
};

class GeometryCacheChangeTest : public GeometryCacheTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GeometryCacheChangeTest, RecompilesOnlyWhatChanged) {
  const ChangeCase& test = GetParam();
  LoadBody("div { width: 120px; height: 20px; }"
           "#value { background-color: #00ff00; }"
           "#other { background-color: #0000ff; }",
           "<div id='value'>12 zud</div><div id='other'>Rizovi</div>");
  Frame();
  const int live = render_.live_geometry;
  test.change(*Get("value"), *Get("value")->GetFirstChild());
  Frame();
  EXPECT_EQ(static_cast<int>(Compiles().size()), test.recompiled) << test.name;
  EXPECT_EQ(static_cast<int>(Releases().size()), test.recompiled) << test.name;
  EXPECT_EQ(render_.live_geometry, live) << test.name;
  const auto drawn = DrawsIn(test.colour);
  ASSERT_EQ(drawn.size(), 1u) << test.name;
  EXPECT_EQ(drawn[0].Corner(0), test.rect.position) << test.name;
  EXPECT_EQ(drawn[0].Corner(2), test.rect.position + test.rect.size) << test.name;
  // The other element kept its geometry and still draws where it was.
  const auto blue = DrawsIn({0, 0, 255, 255});
  ASSERT_EQ(blue.size(), 1u) << test.name;
  // The frame after the change compiles nothing again.
  Frame();
  EXPECT_TRUE(Compiles().empty()) << test.name;
}

const ChangeCase kChangeCases[] = {
    {"background_colour", [](Rml::Element& e, Rml::Element&) { e.SetProperty("background-color", "#ff0000"); }, 1,
     {255, 0, 0, 255}, {{0, 0}, {120, 20}}},
    {"width", [](Rml::Element& e, Rml::Element&) { e.SetProperty("width", "100px"); }, 1,
     {0, 255, 0, 255}, {{0, 0}, {100, 20}}},
    {"border", [](Rml::Element& e, Rml::Element&) { e.SetProperty("border", "1px #ffffff"); }, 1,
     {0, 255, 0, 255}, {{0, 0}, {122, 22}}},
    // The background and the text quad both fade.
    {"opacity", [](Rml::Element& e, Rml::Element&) { e.SetProperty("opacity", "0.5"); }, 2,
     {0, 128, 0, 128}, {{0, 0}, {120, 20}}},
    // A longer text draws a wider quad; the box around it stays.
    {"text", [](Rml::Element&, Rml::Element& t) { static_cast<Rml::ElementText&>(t).SetText("12,345 zud"); }, 1,
     {0, 255, 0, 255}, {{0, 0}, {120, 20}}},
    {"translucent_background", [](Rml::Element& e, Rml::Element&) { e.SetProperty("background-color", "#00ff0080"); }, 1,
     {0, 128, 0, 128}, {{0, 0}, {120, 20}}},
};

INSTANTIATE_TEST_SUITE_P(Changes, GeometryCacheChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryCacheTest, TextOfTheSameSizeReusesItsQuadWithTheNewTexture) {
  // Digits share one advance width, so both texts draw quads of one size.
  LoadBody("#value { width: 120px; height: 20px; }",
           "<div id='value'>10 zud</div>");
  Frame();
  ASSERT_EQ(render_.draws.size(), 1u);
  const Rml::TextureHandle before = render_.draws[0].texture;
  static_cast<Rml::ElementText*>(Get("value")->GetFirstChild())->SetText("01 zud");
  Frame();
  ASSERT_EQ(render_.draws.size(), 1u);
  EXPECT_NE(render_.draws[0].texture, before) << "the new text is drawn";
  EXPECT_NE(render_.draws[0].texture, 0u);
}

TEST_F(GeometryCacheTest, LinesGoneReleaseTheirQuads) {
  LoadBody("#text { width: 60px; }", "<div id='text'>Jewel of zevida and more</div>");
  Frame();
  const int lines = static_cast<int>(render_.draws.size());
  ASSERT_GT(lines, 1);
  Get("text")->SetProperty("width", "600px");
  Frame();
  EXPECT_EQ(render_.draws.size(), 1u);
  EXPECT_EQ(render_.live_geometry, 1);
  EXPECT_EQ(static_cast<int>(Releases().size()), lines);
}

TEST_F(GeometryCacheTest, RemovedElementsReleaseAtOnce) {
  LoadBody(kWindowSheet, kWindowBody);
  Frame();
  const int live = render_.live_geometry;
  Rml::Element* window = Get("window");
  // Detached but still held: its geometry goes back now, not when the
  // holder lets go.
  Rml::ElementPtr value = window->RemoveChild(Get("value"));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(render_.live_geometry, live - 2) << "background and text of #value";
  Rml::ElementPtr panel = window->RemoveChild(Get("panel"));
  EXPECT_EQ(render_.live_geometry, live - 3) << "the background image of #panel";
  Frame();
  EXPECT_TRUE(Compiles().empty()) << "the rest stays";
  context_->UnloadDocument(document_);
  EXPECT_EQ(render_.live_geometry, 0);
  value.reset();
  panel.reset();
  EXPECT_EQ(render_.live_geometry, 0);
}

TEST_F(GeometryCacheTest, HiddenDocumentsKeepTheirGeometry) {
  LoadBody(kWindowSheet, kWindowBody);
  Frame();
  const int live = render_.live_geometry;
  document_->Hide();
  Frame();
  EXPECT_TRUE(render_.draws.empty());
  EXPECT_EQ(render_.live_geometry, live);
  document_->Show();
  Frame();
  EXPECT_TRUE(Compiles().empty());
}

TEST_F(GeometryCacheTest, ReleaseCompiledGeometryGivesEverythingBackAndTheNextFrameRemakesIt) {
  LoadBody(kWindowSheet, kWindowBody);
  Frame();
  const std::size_t compiled = Compiles().size();
  render_.Clear();
  Rml::ReleaseCompiledGeometry(&render_);
  EXPECT_EQ(render_.live_geometry, 0);
  Frame();
  EXPECT_EQ(Compiles().size(), compiled);
  // Another back end's geometry is not touched.
  RecordingRenderInterface other;
  Rml::ReleaseCompiledGeometry(&other);
  EXPECT_EQ(render_.live_geometry, static_cast<int>(compiled));
}

TEST_F(GeometryCacheTest, RemovingTheContextReleasesEverything) {
  LoadBody(kWindowSheet, kWindowBody);
  Frame();
  ASSERT_GT(render_.live_geometry, 0);
  EXPECT_TRUE(Rml::RemoveContext("drawn"));
  EXPECT_EQ(render_.live_geometry, 0);
  context_ = nullptr;
}

TEST_F(GeometryCacheTest, ClipMaskFollowsTheClippingBox) {
  LoadBody("#clip { position: absolute; left: 10px; top: 10px; width: 100px; height: 50px; overflow: hidden; "
           "        border-radius: 8px; }"
           "#inner { width: 300px; height: 300px; background-color: #ff0000; }",
           "<div id='clip'><div id='inner'/></div>");
  Frame();
  ASSERT_FALSE(render_.mask_draws.empty());
  Get("clip")->SetProperty("width", "40px");
  Frame();
  ASSERT_FALSE(render_.mask_draws.empty());
  float right = 0.0f;
  for (const auto& vertex : render_.mask_draws.back().vertices) right = std::max(right, vertex.position.x);
  EXPECT_FLOAT_EQ(right, 50.0f) << "the mask of the narrower box";
  EXPECT_EQ(Compiles().size(), 1u) << "only the mask; the clipped child did not change";
}

}  // namespace
}  // namespace vaar::test
