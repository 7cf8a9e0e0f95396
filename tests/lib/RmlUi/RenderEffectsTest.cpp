// What the library asks of its render back end: transforms, clip masks,
// layers, filters, mask images and textures by source.
#include <RmlUi/Core/Internal/BoxGeometry.h>
#include <RmlUi/Core/Internal/Filters.h>

#include <cmath>
#include <numbers>

#include "RecordingRenderInterface.h"
#include "RmlFixture.h"

namespace vaar::test {
namespace {

using Calls = std::vector<Rml::String>;

class RenderEffectsTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    ASSERT_TRUE(Rml::RemoveContext("test"));
    context_ = Rml::CreateContext("drawn", {kWidth, kHeight}, &render_);
    ASSERT_NE(context_, nullptr);
  }
  void TearDown() override {
    Rml::Shutdown();
    // Everything handed out came back.
    EXPECT_EQ(render_.live_geometry, 0);
    EXPECT_EQ(render_.live_textures, 0);
    EXPECT_EQ(render_.live_filters, 0);
    EXPECT_EQ(render_.layer_depth, 0);
    RmlFixture::TearDown();
  }
  // #box's border box is (100, 100)-(200, 150), red.
  void LoadBox(const Rml::String& box_style, const Rml::String& inner = "") {
    LoadBody("#box { position: absolute; left: 100px; top: 100px; width: 100px; height: 50px; "
             "background-color: #ff0000; " + box_style + " }"
             "#inner { position: absolute; left: 0; top: 0; width: 10px; height: 10px; background-color: #00ff00; }",
             "<div id='box'>" + inner + "</div>");
  }
  void Frame() {
    render_.Clear();
    context_->Update();
    ASSERT_TRUE(context_->Render());
    // A frame leaves no layer pushed and no filter alive.
    EXPECT_EQ(render_.layer_depth, 0);
    EXPECT_EQ(render_.live_filters, 0);
  }
  // Draws whose first vertex is red / green.
  [[nodiscard]] std::vector<RecordingRenderInterface::Draw> DrawsOf(std::uint8_t red, std::uint8_t green) const {
    std::vector<RecordingRenderInterface::Draw> out;
    for (const auto& draw : render_.draws) {
      if (draw.vertices[0].colour.red == red && draw.vertices[0].colour.green == green && draw.texture == 0) out.push_back(draw);
    }
    return out;
  }

  RecordingRenderInterface render_;
};

void ExpectNear(Rml::Vector2f got, Rml::Vector2f expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
}

TEST_F(RenderEffectsTest, TransformIsHandedOverAroundTheElementOnly) {
  LoadBox("transform: translate(10px, 0);");
  Frame();
  EXPECT_EQ(render_.Calls({"SetTransform", "RenderGeometry"}), (Calls{"SetTransform", "RenderGeometry", "SetTransform none"}));
  const auto red = DrawsOf(255, 0);
  ASSERT_EQ(red.size(), 1u);
  ASSERT_TRUE(red[0].transform.has_value());
  ExpectNear(red[0].Corner(0), {110, 100}, "top-left on screen");
  ExpectNear(red[0].Corner(2), {210, 150}, "bottom-right on screen");
  // The untransformed geometry is what the back end receives.
  ExpectNear(red[0].vertices[0].position, {100, 100}, "geometry stays in layout space");
}

TEST_F(RenderEffectsTest, NoTransformMeansNoTransformCalls) {
  LoadBox("");
  Frame();
  EXPECT_TRUE(render_.Calls({"SetTransform"}).empty());
}

TEST_F(RenderEffectsTest, NestedTransformsCompose) {
  LoadBody("#outer { position: absolute; left: 0; top: 0; width: 100px; height: 100px; background-color: #ff0000;"
           " transform: scale(2); transform-origin: left top; }"
           "#plain { position: absolute; left: 10px; top: 0; width: 10px; height: 10px; background-color: #00ff00; }"
           "#turned { position: absolute; left: 50px; top: 0; width: 10px; height: 10px; background-color: #0000ff;"
           " transform: translate(0, 5px); }",
           "<div id='outer'><div id='plain'/><div id='turned'/></div>");
  Frame();
  const auto plain = DrawsOf(0, 255);
  ASSERT_EQ(plain.size(), 1u);
  ExpectNear(plain[0].Corner(0), {20, 0}, "child drawn through the parent's transform");
  const RecordingRenderInterface::Draw* turned = nullptr;
  for (const auto& draw : render_.draws) {
    if (draw.vertices[0].colour.blue == 255) turned = &draw;
  }
  ASSERT_NE(turned, nullptr);
  ExpectNear(turned->Corner(0), {100, 10}, "own transform inside the parent's");
  EXPECT_EQ(render_.Calls({"SetTransform"}), (Calls{"SetTransform", "SetTransform", "SetTransform", "SetTransform none"}));
  EXPECT_FALSE(render_.transform.has_value());
}

TEST_F(RenderEffectsTest, OverflowUnderATransformClipsThroughTheClipMask) {
  LoadBox("transform: rotate(90deg); overflow: hidden;", "<div id='inner'/>");
  Frame();
  EXPECT_EQ(render_.Calls({"EnableClipMask", "RenderToClipMask", "EnableScissorRegion 1"}),
            (Calls{"EnableClipMask 1", "RenderToClipMask Set", "EnableClipMask 0"}));
  ASSERT_EQ(render_.mask_draws.size(), 1u);
  // The padding box, drawn with the element's rotation about (150, 125).
  ASSERT_TRUE(render_.mask_draws[0].transform.has_value());
  ExpectNear(render_.mask_draws[0].Corner(0), {175, 75}, "mask follows the rotation");
  const auto inner = DrawsOf(0, 255);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_TRUE(inner[0].clip_mask);
  EXPECT_FALSE(DrawsOf(255, 0)[0].clip_mask) << "the element's own box is not clipped by itself";
}

TEST_F(RenderEffectsTest, NestedClipsUnderTransformsIntersect) {
  LoadBody("#outer { position: absolute; left: 0; top: 0; width: 100px; height: 100px; overflow: hidden;"
           " transform: rotate(10deg); }"
           "#mid { width: 50px; height: 50px; overflow: hidden; }"
           "#leaf { width: 80px; height: 80px; background-color: #00ff00; }",
           "<div id='outer'><div id='mid'><div id='leaf'/></div></div>");
  Frame();
  EXPECT_EQ(render_.Calls({"EnableClipMask", "RenderToClipMask"}),
            (Calls{"EnableClipMask 1", "RenderToClipMask Set",
                   "EnableClipMask 1", "RenderToClipMask Set", "RenderToClipMask Intersect",
                   // Leaving #mid draws the outer mask again.
                   "EnableClipMask 1", "RenderToClipMask Set", "EnableClipMask 0"}));
  EXPECT_TRUE(DrawsOf(0, 255).at(0).clip_mask);
}

TEST_F(RenderEffectsTest, PlainOverflowStaysAScissor) {
  LoadBox("overflow: hidden;", "<div id='inner'/>");
  Frame();
  EXPECT_TRUE(render_.Calls({"EnableClipMask", "RenderToClipMask"}).empty());
  EXPECT_EQ(render_.Calls({"SetScissorRegion"}), (Calls{"SetScissorRegion 100 100 100 50"}));
}

// Overflow clips what it contains: an absolutely positioned element whose
// containing block lies above the clipping box escapes it.
struct EscapeCase {
  const char* name;
  const char* rcss;
  const char* body;
  bool clipped;  // #pop (green) is drawn inside #clip's scissor
};

class OverflowEscapeTest : public RenderEffectsTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(OverflowEscapeTest, ClipsOnlyWhatItContains) {
  const EscapeCase& c = GetParam();
  LoadBody(Rml::String("#clip { overflow: hidden; width: 50px; height: 40px; margin-left: 10px; }"
                       "#pop { width: 20px; height: 20px; left: 100px; top: 100px; background-color: #00ff00; }") +
               c.rcss,
           c.body);
  Frame();
  const auto draws = DrawsOf(0, 255);
  ASSERT_EQ(draws.size(), 1u) << c.body;
  if (c.clipped) {
    ASSERT_TRUE(draws[0].scissor.has_value()) << c.body;
    EXPECT_EQ(draws[0].scissor->size.x, 50) << c.body;
  } else {
    EXPECT_FALSE(draws[0].scissor.has_value()) << c.body;
  }
}

const EscapeCase kEscapeCases[] = {
    {"StaticChildIsClipped", "", "<div id='clip'><div id='pop'/></div>", true},
    {"AbsoluteFromTheDocumentEscapes", "#pop { position: absolute; }", "<div id='clip'><div id='pop'/></div>", false},
    {"ClipIsTheContainingBlock", "#clip { position: relative; } #pop { position: absolute; }",
     "<div id='clip'><div id='pop'/></div>", true},
    {"ContainingBlockAboveTheClip", "#outer { position: relative; } #pop { position: absolute; }",
     "<div id='outer'><div id='clip'><div><div id='pop'/></div></div></div>", false},
    {"ContainingBlockInsideTheClip", "#rel { position: relative; } #pop { position: absolute; }",
     "<div id='clip'><div id='rel'><div id='pop'/></div></div>", true},
    {"FixedEscapesEveryClip", "#clip { position: relative; } #pop { position: fixed; }",
     "<div id='clip'><div id='pop'/></div>", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, OverflowEscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(RenderEffectsTest, FiltersDrawTheElementInALayer) {
  LoadBox("filter: blur(4px) grayscale(50%);", "<div id='inner'/>");
  Frame();
  EXPECT_EQ(render_.Calls({"PushLayer", "PopLayer", "CompositeLayers", "CompileFilter", "ReleaseFilter", "RenderGeometry"}),
            (Calls{"PushLayer", "RenderGeometry", "RenderGeometry", "CompileFilter blur", "CompileFilter grayscale",
                   "CompositeLayers 1 0 blend blur grayscale", "PopLayer", "ReleaseFilter", "ReleaseFilter"}));
  ASSERT_EQ(render_.filters.size(), 2u);
  const auto& blur = render_.filters.begin()->second;
  EXPECT_EQ(blur.name, "blur");
  EXPECT_FLOAT_EQ(blur.parameters.at("sigma").Get<float>(), 4.0f);
  EXPECT_FLOAT_EQ(std::next(render_.filters.begin())->second.parameters.at("value").Get<float>(), 0.5f);
}

TEST_F(RenderEffectsTest, NestedLayersCompositeOntoTheirParentLayer) {
  LoadBox("filter: opacity(0.5);", "<div id='inner' style='filter: invert(1);'/>");
  Frame();
  EXPECT_EQ(render_.Calls({"PushLayer", "PopLayer", "CompositeLayers"}),
            (Calls{"PushLayer", "PushLayer", "CompositeLayers 2 1 blend invert", "PopLayer",
                   "CompositeLayers 1 0 blend opacity", "PopLayer"}));
}

TEST_F(RenderEffectsTest, BackEndWithoutFiltersStillCompositesTheLayer) {
  render_.supports_filters = false;
  LoadBox("filter: sepia(1) drop-shadow(2px 2px);");
  Frame();
  EXPECT_EQ(render_.Calls({"PushLayer", "PopLayer", "CompositeLayers", "ReleaseFilter"}),
            (Calls{"PushLayer", "CompositeLayers 1 0 blend", "PopLayer"}));
}

TEST_F(RenderEffectsTest, UnparsableFiltersAreDroppedWhole) {
  LoadBox("filter: blur(4px) glow(2);");
  Frame();
  EXPECT_TRUE(render_.Calls({"CompileFilter"}).empty());
  EXPECT_EQ(render_.Calls({"CompositeLayers"}), (Calls{"CompositeLayers 1 0 blend"}));
}

TEST_F(RenderEffectsTest, BackdropFilterReplacesWhatLiesBehindTheBorderBox) {
  LoadBox("backdrop-filter: blur(2px);");
  Frame();
  EXPECT_EQ(render_.Calls({"PushLayer", "PopLayer", "CompositeLayers", "CompileFilter", "ReleaseFilter",
                           "EnableClipMask", "RenderToClipMask", "RenderGeometry"}),
            (Calls{"CompileFilter blur", "PushLayer", "CompositeLayers 0 1 replace blur", "EnableClipMask 1",
                   "RenderToClipMask Set", "CompositeLayers 1 0 blend", "PopLayer", "ReleaseFilter",
                   "EnableClipMask 0", "RenderGeometry"}));
  ASSERT_EQ(render_.mask_draws.size(), 1u);
  ExpectNear(render_.mask_draws[0].Corner(0), {100, 100}, "mask is the border box");
  ExpectNear(render_.mask_draws[0].Corner(2), {200, 150}, "mask is the border box");
}

TEST_F(RenderEffectsTest, MaskImageLoadsItsSourceOnceAndJoinsTheFilters) {
  LoadBox("filter: brightness(2); mask-image: url(gen:3);");
  Frame();
  EXPECT_EQ(render_.Calls({"PushLayer", "PopLayer", "CompositeLayers", "SaveLayerAsMaskImage", "LoadTexture",
                           "RenderGeometry textured"}),
            (Calls{"PushLayer", "LoadTexture gen:3", "PushLayer", "RenderGeometry textured", "SaveLayerAsMaskImage",
                   "PopLayer", "CompositeLayers 1 0 blend brightness mask-image", "PopLayer"}));
  Frame();
  EXPECT_EQ(render_.loads["gen:3"], 1) << "cached by source between frames";
  // Releasing by source hands the texture back; the next use loads again.
  EXPECT_TRUE(Rml::ReleaseTexture("gen:3"));
  EXPECT_EQ(render_.Calls({"ReleaseTexture"}), (Calls{"ReleaseTexture"}));
  EXPECT_FALSE(Rml::ReleaseTexture("gen:3"));
  Frame();
  EXPECT_EQ(render_.loads["gen:3"], 2);
}

TEST_F(RenderEffectsTest, MissingMaskImageIsLoggedAndMasksEverything) {
  LoadBox("mask-image: image(rtt:missing);");
  Frame();
  Frame();
  EXPECT_EQ(render_.loads["rtt:missing"], 1) << "a failed source is not asked for every frame";
  EXPECT_TRUE(log_.Contains("rtt:missing"));
  // An image that cannot be had is an empty (transparent) mask, as in CSS.
  EXPECT_TRUE(render_.Calls({"RenderGeometry textured"}).empty());
  EXPECT_EQ(render_.Calls({"CompositeLayers"}), (Calls{"CompositeLayers 1 0 blend mask-image"}));
}

TEST_F(RenderEffectsTest, ShutdownReleasesTexturesLoadedBySource) {
  LoadBox("mask-image: rtt:7;");
  Frame();
  EXPECT_EQ(render_.live_textures, 1);
  EXPECT_EQ(render_.loads["rtt:7"], 1);
  // TearDown checks that Shutdown gave the texture back.
}

TEST_F(RenderEffectsTest, ReleasingByRenderInterfaceLeavesOthersAlone) {
  RecordingRenderInterface other;
  Rml::Context* second = Rml::CreateContext("second", {100, 100}, &other);
  ASSERT_NE(second, nullptr);
  Rml::ElementDocument* document = second->LoadDocumentFromMemory(
      "<rml><body><div style='width: 10px; height: 10px; mask-image: gen:1;'/></body></rml>");
  document->Show();
  second->Update();
  second->Render();
  LoadBox("mask-image: gen:1;");
  Frame();
  Rml::ReleaseTextures(&other);
  EXPECT_EQ(other.live_textures, 0);
  EXPECT_EQ(render_.live_textures, 1);
  EXPECT_TRUE(Rml::RemoveContext("second"));
}

TEST_F(RenderEffectsTest, RoundedCornersShapeTheBackgroundAndBorder) {
  LoadBox("border-radius: 10px; border: 2px #0000ff;");  // border box (100, 100)-(204, 154)
  Frame();
  ASSERT_EQ(render_.draws.size(), 1u) << "background and border ring in one geometry";
  const auto& vertices = render_.draws[0].vertices;
  ASSERT_GT(vertices.size(), 8u);
  for (const Rml::Vertex& v : vertices) {
    EXPECT_GE(v.position.x, 100.0f - 1e-3f);
    EXPECT_LE(v.position.x, 204.0f + 1e-3f);
    EXPECT_GE(v.position.y, 100.0f - 1e-3f);
    EXPECT_LE(v.position.y, 154.0f + 1e-3f);
    // No vertex sits in the cut-away corner.
    EXPECT_FALSE(v.position.x < 102.0f && v.position.y < 102.0f) << v.position.x << "," << v.position.y;
  }
  bool red = false;
  bool blue = false;
  for (const Rml::Vertex& v : vertices) {
    red = red || v.colour == Rml::Colourb{255, 0, 0, 255};
    blue = blue || v.colour == Rml::Colourb{0, 0, 255, 255};
  }
  EXPECT_TRUE(red && blue);
}

TEST_F(RenderEffectsTest, RoundedOverflowClipsThroughTheClipMask) {
  LoadBox("border-radius: 10px; overflow: hidden;", "<div id='inner'/>");
  Frame();
  EXPECT_EQ(render_.Calls({"EnableClipMask", "RenderToClipMask", "SetScissorRegion"}),
            (Calls{"EnableClipMask 1", "RenderToClipMask Set", "EnableClipMask 0"}));
  ASSERT_EQ(render_.mask_draws.size(), 1u);
  EXPECT_GT(render_.mask_draws[0].vertices.size(), 4u);
  EXPECT_FALSE(render_.mask_draws[0].transform.has_value());
  EXPECT_TRUE(DrawsOf(0, 255).at(0).clip_mask);
}

TEST_F(RenderEffectsTest, BorderRadiusShorthandFillsCornersClockwise) {
  LoadBox("border-radius: 1px 2px 3px 4px;");
  EXPECT_EQ(Get("box")->GetComputedValues().paint.border_radius, (std::array<float, 4>{1, 2, 3, 4}));
  Get("box")->SetProperty("border-radius", "5px 6px");
  context_->Update();
  EXPECT_EQ(Get("box")->GetComputedValues().paint.border_radius, (std::array<float, 4>{5, 6, 5, 6}));
  Get("box")->SetProperty("border-radius", "1dp 2dp 3dp");
  context_->Update();
  EXPECT_EQ(Get("box")->GetComputedValues().paint.border_radius, (std::array<float, 4>{1, 2, 3, 2}));
  EXPECT_FALSE(Get("box")->SetProperty("border-radius", "1px 2px 3px 4px 5px"));
}

TEST(BoxGeometryTest, RadiiShrinkTogetherToFitTheBox) {
  const Rml::Internal::CornerRadii fitted = Rml::Internal::FitRadii({100, 50}, {40, 40, 40, 40});
  for (const Rml::Vector2f r : fitted) EXPECT_FLOAT_EQ(r.x, 25.0f);
  const Rml::Internal::CornerRadii kept = Rml::Internal::FitRadii({100, 50}, {10, 0, 5, 0});
  EXPECT_FLOAT_EQ(kept[0].x, 10.0f);
  EXPECT_FLOAT_EQ(kept[2].y, 5.0f);
  const Rml::Internal::CornerRadii inner = Rml::Internal::InnerRadii(kept, {4, 1, 2, 3});
  EXPECT_EQ(inner[0], (Rml::Vector2f{7, 6}));  // less the left and top widths
  EXPECT_EQ(inner[1], (Rml::Vector2f{0, 0}));
  EXPECT_EQ(inner[2], (Rml::Vector2f{4, 3}));
  // Outlines pair up into rings whatever the radii.
  EXPECT_EQ(Rml::Internal::RoundedOutline({{0, 0}, {10, 10}}, kept).size(),
            Rml::Internal::RoundedOutline({{0, 0}, {10, 10}}, inner).size());
}

struct FilterCase {
  const char* name;
  const char* text;
  bool valid;
  std::vector<const char*> names;
  const char* parameter;  // checked on the first filter, when set
  float value;
};

class FilterParseTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterParseTest, GivesBackEndNamesAndParameters) {
  const FilterCase& c = GetParam();
  Rml::Internal::TransformUnits units;
  units.dp_ratio = 2.0f;
  units.font_size = 10.0f;
  const auto filters = Rml::Internal::ParseFilters(c.text, units);
  ASSERT_EQ(filters.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  ASSERT_EQ(filters->size(), c.names.size()) << c.text;
  for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ((*filters)[i].name, c.names[i]) << c.text;
  if (c.parameter != nullptr) {
    const auto& parameters = filters->front().parameters;
    ASSERT_TRUE(parameters.contains(c.parameter)) << c.text;
    EXPECT_NEAR(parameters.at(c.parameter).Get<float>(), c.value, 1e-5f) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterParseTest,
    ::testing::Values(
        FilterCase{"none", "none", true, {}, nullptr, 0},
        FilterCase{"blur_px", "blur(4px)", true, {"blur"}, "sigma", 4},
        FilterCase{"blur_dp", "blur(3dp)", true, {"blur"}, "sigma", 6},
        FilterCase{"blur_em", "blur(0.5em)", true, {"blur"}, "sigma", 5},
        FilterCase{"opacity_number", "opacity(0.25)", true, {"opacity"}, "value", 0.25f},
        FilterCase{"opacity_capped", "opacity(150%)", true, {"opacity"}, "value", 1},
        FilterCase{"brightness_over_one", "brightness(150%)", true, {"brightness"}, "value", 1.5f},
        FilterCase{"contrast_default", "contrast()", true, {"contrast"}, "value", 1},
        FilterCase{"hue_rotate_degrees", "hue-rotate(180deg)", true, {"hue-rotate"}, "value", std::numbers::pi_v<float>},
        FilterCase{"several", "grayscale(1) sepia(50%) saturate(2) invert(0.1)", true,
                   {"grayscale", "sepia", "saturate", "invert"}, "value", 1},
        FilterCase{"drop_shadow_sigma", "drop-shadow(rgba(255, 0, 0, 0.5) 2px 3px 4px)", true, {"drop-shadow"}, "sigma", 4},
        FilterCase{"drop_shadow_colour_last", "drop-shadow(2px 3px #00ff00)", true, {"drop-shadow"}, "sigma", 0},
        FilterCase{"negative_blur", "blur(-1px)", false, {}, nullptr, 0},
        FilterCase{"angle_for_length", "blur(4deg)", false, {}, nullptr, 0},
        FilterCase{"unknown", "glow(1)", false, {}, nullptr, 0},
        FilterCase{"unclosed", "blur(4px", false, {}, nullptr, 0},
        FilterCase{"shadow_one_length", "drop-shadow(1px)", false, {}, nullptr, 0},
        FilterCase{"shadow_bad_word", "drop-shadow(1px 1px fuzzy)", false, {}, nullptr, 0},
        FilterCase{"too_many_amounts", "opacity(1 2)", false, {}, nullptr, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FilterParseTest, DropShadowCarriesColourAndOffset) {
  const auto filters = Rml::Internal::ParseFilters("drop-shadow(#ff000080 2px 3px)", {});
  ASSERT_TRUE(filters.has_value());
  const Rml::Dictionary& parameters = filters->at(0).parameters;
  EXPECT_EQ(parameters.at("color").Get<Rml::Colourb>(), (Rml::Colourb{255, 0, 0, 128}));
  EXPECT_EQ(parameters.at("offset").Get<Rml::Vector2f>(), (Rml::Vector2f{2, 3}));
  // Vectors and colours are not numbers.
  EXPECT_FLOAT_EQ(parameters.at("offset").Get<float>(7.0f), 7.0f);
}

struct SourceCase {
  const char* name;
  const char* text;
  const char* source;
};

class ImageSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ImageSourceTest, PassesTheSourceUntouched) {
  EXPECT_EQ(Rml::Internal::ParseImageSource(GetParam().text), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageSourceTest,
                         ::testing::Values(SourceCase{"bare", "gen:12", "gen:12"},
                                           SourceCase{"url", "url(rtt:3)", "rtt:3"},
                                           SourceCase{"quoted_url", "url('ui/mask one.png')", "ui/mask one.png"},
                                           SourceCase{"image", "image(qr:9)", "qr:9"},
                                           SourceCase{"none", "none", ""},
                                           SourceCase{"empty", "  ", ""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// font-effect: shadows, then outlines, then the text itself, each drawn
// from a texture made once per font size, colour and effect.
struct FontEffectCase {
  const char* name;
  const char* effect;
  // Per draw before the text: the offset of its top-left corner from the
  // text's and how much larger it is on every side.
  std::vector<std::pair<Rml::Vector2f, float>> behind;
};

class FontEffectTest : public RenderEffectsTest, public ::testing::WithParamInterface<FontEffectCase> {};

TEST_P(FontEffectTest, DrawsEffectsBehindTheText) {
  const auto& c = GetParam();
  LoadBody(std::string("#t { position: absolute; left: 50px; top: 40px; font-size: 16px; color: #ffffff; font-effect: ") + c.effect + "; }",
           "<div id='t'>Zud</div>");
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
  Frame();
  std::vector<RecordingRenderInterface::Draw> textured;
  for (const auto& draw : render_.draws) {
    if (draw.texture != 0) textured.push_back(draw);
  }
  ASSERT_EQ(textured.size(), c.behind.size() + 1) << c.effect;
  const auto& text = textured.back();
  const Rml::Vector2f origin = text.vertices[0].position;
  const Rml::Vector2f size = text.vertices[2].position - origin;
  for (std::size_t i = 0; i < c.behind.size(); ++i) {
    const auto& draw = textured[i];
    const auto [offset, grow] = c.behind[i];
    ExpectNear(draw.vertices[0].position - origin, offset, c.effect);
    ExpectNear(draw.vertices[2].position - draw.vertices[0].position, size + Rml::Vector2f{2 * grow, 2 * grow}, c.effect);
    EXPECT_NE(draw.texture, text.texture);
  }
  // Nothing is made again for an unchanged frame.
  Frame();
  EXPECT_TRUE(render_.Calls({"GenerateTexture"}).empty()) << c.effect;
}

const FontEffectCase kFontEffectCases[] = {
    {"None", "none", {}},
    {"Shadow", "shadow(2px 3px #000000)", {{{2, 3}, 0}}},
    {"Outline", "outline(2px black)", {{{-2, -2}, 2}}},
    {"ShadowAndOutline", "shadow(1px 1px black), outline(1px rgba(255, 0, 0, 0.5))", {{{1, 1}, 0}, {{-1, -1}, 1}}},
    {"ShadowAlwaysFirst", "outline(1px red), shadow(-1px 2px black)", {{{-1, 2}, 0}, {{-1, -1}, 1}}},
    {"ZeroOutlineDrawsNothing", "outline(0px red)", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FontEffectTest, ::testing::ValuesIn(kFontEffectCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Effects are inherited: the text of a child takes its parent's.
TEST_F(RenderEffectsTest, FontEffectIsInherited) {
  LoadBody("#t { font-size: 16px; font-effect: shadow(2px 2px black); }", "<div id='t'><span>Zud</span></div>");
  Frame();
  int textured = 0;
  for (const auto& draw : render_.draws) textured += draw.texture != 0 ? 1 : 0;
  EXPECT_EQ(textured, 2);
}

}  // namespace
}  // namespace vaar::test
