// Decorators (image from files and sprite sheets, gradients, custom ones
// registered with the factory), <img>, background images and textures.
#include <cmath>

#include <RmlUi/Core/Internal/LinearGradient.h>

#include "RecordingRender.h"
#include "RmlFixture.h"

namespace vaar::test {
namespace {

class DecoratorTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    render_.images = {{"ui/icons.png", {64, 32}}, {"ui/art/bg.png", {10, 10}}, {"rtt:portrait", {128, 128}},
                      {"shared/frame.png", {40, 20}}, {"ui/wide.png", {100, 50}}};
    screen_ = Rml::CreateContext("screen", {kWidth, kHeight}, &render_);
    ASSERT_NE(screen_, nullptr);
  }

  Rml::ElementDocument* Show(const Rml::String& rcss, const Rml::String& body) {
    document_ = screen_->LoadDocumentFromMemory(
        "<rml><head><style>body { margin: 0; font-family: DejaVu Sans; }\n" + rcss + "</style></head><body>" + body +
            "</body></rml>",
        "ui/window.rml");
    if (document_ != nullptr) document_->Show();
    Frame();
    return document_;
  }

  void Frame() {
    render_.draws.clear();
    screen_->Update();
    screen_->Render();
  }

  // The single draw made with `source`'s texture.
  const RecordingRender::Draw* OnlyDrawOf(const Rml::String& source) {
    const auto draws = render_.DrawsWith(render_.TextureOf(source));
    EXPECT_EQ(draws.size(), 1u) << source;
    if (draws.size() != 1u || render_.TextureOf(source) == 0) return nullptr;
    last_ = draws[0];
    return &last_;
  }

  RecordingRender render_;
  Rml::Context* screen_ = nullptr;
  RecordingRender::Draw last_{};
};

// Bounds of a mesh's vertices, and of its texture coordinates.
struct Bounds {
  Rml::Vector2f min{1e9f, 1e9f};
  Rml::Vector2f max{-1e9f, -1e9f};
  Rml::Vector2f uv_min{1e9f, 1e9f};
  Rml::Vector2f uv_max{-1e9f, -1e9f};
};

Bounds BoundsOf(const RecordingRender::Mesh& mesh) {
  Bounds b;
  for (const Rml::Vertex& v : mesh.vertices) {
    b.min = {std::fmin(b.min.x, v.position.x), std::fmin(b.min.y, v.position.y)};
    b.max = {std::fmax(b.max.x, v.position.x), std::fmax(b.max.y, v.position.y)};
    b.uv_min = {std::fmin(b.uv_min.x, v.tex_coord.x), std::fmin(b.uv_min.y, v.tex_coord.y)};
    b.uv_max = {std::fmax(b.uv_max.x, v.tex_coord.x), std::fmax(b.uv_max.y, v.tex_coord.y)};
  }
  return b;
}

TEST_F(DecoratorTest, ImageFromSpriteSheetDrawsTheSpriteOverThePaddingBox) {
  ASSERT_NE(Show("@spritesheet icons { src: icons.png; sword: 0px 0px 16px 16px; shield: 16px 8px 32px 16px; }\n"
                 "#t { position: absolute; left: 10px; top: 20px; width: 30px; height: 40px; padding: 5px;"
                 " border: 2px #000; decorator: image(shield); }",
                 "<div id='t'/>"),
            nullptr);
  const auto* draw = OnlyDrawOf("ui/icons.png");  // relative to the sheet's document
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->translation, (Rml::Vector2f{10, 20}));  // the border box
  const Bounds b = BoundsOf(render_.MeshOf(draw->geometry));
  EXPECT_EQ(b.min, (Rml::Vector2f{2, 2}));    // padding box inside the border
  EXPECT_EQ(b.max, (Rml::Vector2f{42, 52}));
  EXPECT_FLOAT_EQ(b.uv_min.x, 0.25f);
  EXPECT_FLOAT_EQ(b.uv_min.y, 0.25f);
  EXPECT_FLOAT_EQ(b.uv_max.x, 0.75f);
  EXPECT_FLOAT_EQ(b.uv_max.y, 0.75f);
  // The second frame reuses the geometry and the texture.
  const std::size_t loads = render_.loads.size();
  Frame();
  EXPECT_EQ(render_.loads.size(), loads);
  ASSERT_NE(OnlyDrawOf("ui/icons.png"), nullptr);
  EXPECT_EQ(last_.geometry, draw->geometry);
}

// Window skins over sprites: one quad per drawn cell, corners at their
// sprite size, edges and centre stretched between them.
struct SkinCase {
  const char* name;
  const char* box;        // size of #t
  const char* decorator;
  std::size_t quads;
  Rml::Vector2f first_max;  // far corner of the first quad
  Rml::Vector2f last_min;   // near corner of the last quad
};

class SkinDecoratorTest : public DecoratorTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinDecoratorTest, CutsTheBoxIntoCells) {
  const SkinCase& c = GetParam();
  ASSERT_NE(Show(Rml::String("@spritesheet skin { src: icons.png; tl: 0px 0px 4px 4px; t: 4px 0px 8px 4px;"
                             " tr: 8px 0px 4px 4px; l: 0px 4px 4px 8px; c: 4px 4px 8px 8px; r: 8px 4px 4px 8px;"
                             " bl: 0px 12px 4px 4px; b: 4px 12px 8px 4px; br: 8px 12px 4px 4px;"
                             " outer: 16px 0px 16px 16px; inner: 20px 4px 8px 8px; }\n"
                             "#t { position: absolute; left: 10px; top: 20px; ") +
                     c.box + " decorator: " + c.decorator + "; }",
                 "<div id='t'/>"),
            nullptr);
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
  const auto* draw = OnlyDrawOf("ui/icons.png");
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->translation, (Rml::Vector2f{10, 20}));
  const RecordingRender::Mesh& mesh = render_.MeshOf(draw->geometry);
  ASSERT_EQ(mesh.vertices.size(), c.quads * 4) << c.decorator;
  const auto quad_bounds = [&](std::size_t quad) {
    RecordingRender::Mesh one;
    one.vertices.assign(mesh.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4),
                        mesh.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4 + 4));
    return BoundsOf(one);
  };
  EXPECT_EQ(quad_bounds(0).min, (Rml::Vector2f{0, 0})) << c.decorator;
  EXPECT_EQ(quad_bounds(0).max, c.first_max) << c.decorator;
  EXPECT_EQ(quad_bounds(c.quads - 1).min, c.last_min) << c.decorator;
}

const SkinCase kSkinCases[] = {
    {"TiledBox", "width: 100px; height: 50px;", "tiled-box(tl, t, tr, l, c, r, bl, b, br)", 9, {4, 4}, {96, 46}},
    {"TiledHorizontal", "width: 100px; height: 50px;", "tiled-horizontal(l, c, r)", 3, {4, 50}, {96, 0}},
    {"TiledVertical", "width: 100px; height: 50px;", "tiled-vertical(t, c, b)", 3, {100, 4}, {0, 46}},
    {"NinePatch", "width: 100px; height: 50px;", "ninepatch(outer, inner)", 9, {4, 4}, {96, 46}},
    {"SmallBoxShrinksCorners", "width: 6px; height: 6px;", "tiled-box(tl, t, tr, l, c, r, bl, b, br)", 4, {3, 3},
     {3, 3}},
    {"MissingTilesDrawNothing", "width: 100px; height: 50px;", "tiled-horizontal(none, c, r)", 2, {96, 50}, {96, 0}},
};

INSTANTIATE_TEST_SUITE_P(Skins, SkinDecoratorTest, ::testing::ValuesIn(kSkinCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DecoratorTest, NinePatchTakesTheOuterSpriteApart) {
  ASSERT_NE(Show("@spritesheet skin { src: icons.png; outer: 16px 0px 16px 16px; inner: 20px 4px 8px 8px; }\n"
                 "#t { width: 100px; height: 50px; decorator: ninepatch(outer, inner); }",
                 "<div id='t'/>"),
            nullptr);
  const auto* draw = OnlyDrawOf("ui/icons.png");
  ASSERT_NE(draw, nullptr);
  const RecordingRender::Mesh& mesh = render_.MeshOf(draw->geometry);
  RecordingRender::Mesh corner;
  corner.vertices.assign(mesh.vertices.begin(), mesh.vertices.begin() + 4);
  const Bounds b = BoundsOf(corner);
  EXPECT_FLOAT_EQ(b.uv_min.x, 16.0f / 64.0f);
  EXPECT_FLOAT_EQ(b.uv_min.y, 0.0f);
  EXPECT_FLOAT_EQ(b.uv_max.x, 20.0f / 64.0f);
  EXPECT_FLOAT_EQ(b.uv_max.y, 4.0f / 32.0f);
}

TEST_F(DecoratorTest, SkinsWithWrongSpritesAreReported) {
  ASSERT_NE(Show("@spritesheet skin { src: icons.png; a: 0px 0px 4px 4px; b: 8px 8px 4px 4px; }\n"
                 "#x { width: 10px; height: 10px; decorator: tiled-box(a, a); }"
                 "#y { width: 10px; height: 10px; decorator: ninepatch(a, b); }",
                 "<div id='x'/><div id='y'/>"),
            nullptr);
  EXPECT_TRUE(log_.Contains("needs 9 sprites"));
  EXPECT_TRUE(log_.Contains("does not lie inside"));
  EXPECT_TRUE(render_.DrawsWith(render_.TextureOf("ui/icons.png")).empty());
}

struct SourceCase {
  const char* name;
  const char* decorator;
  const char* loaded;  // what the render interface is asked for
  bool drawn;
};

class DecoratorSourceTest : public DecoratorTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(DecoratorSourceTest, ResolvesTheSource) {
  const SourceCase& c = GetParam();
  ASSERT_NE(Show(Rml::String("#t { width: 10px; height: 10px; decorator: ") + c.decorator + "; }", "<div id='t'/>"),
            nullptr);
  ASSERT_FALSE(render_.loads.empty());
  EXPECT_EQ(render_.loads.back(), c.loaded);
  EXPECT_EQ(render_.DrawsWith(render_.TextureOf(c.loaded)).size(), c.drawn && render_.TextureOf(c.loaded) ? 1u : 0u);
  if (!c.drawn) {
    EXPECT_TRUE(log_.Contains(c.loaded));
  }
}

const SourceCase kSourceCases[] = {
    {"RelativeToDocument", "image(art/bg.png)", "ui/art/bg.png", true},
    {"ParentFolderFolds", "image(../shared/frame.png)", "shared/frame.png", true},
    {"UrlForm", "image(url(art/bg.png))", "ui/art/bg.png", true},
    {"GeneratedSourcePassesUnchanged", "image(rtt:portrait)", "rtt:portrait", true},
    {"AbsolutePathPassesUnchanged", "image(/abs/missing.png)", "/abs/missing.png", false},
    {"MissingFileDrawsNothing", "image(art/none.png)", "ui/art/none.png", false},
};
INSTANTIATE_TEST_SUITE_P(Sources, DecoratorSourceTest, ::testing::ValuesIn(kSourceCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DecoratorTest, FitModesKeepTheImageShape) {
  ASSERT_NE(Show("div { position: absolute; width: 100px; height: 100px; }\n"
                 "#contain { decorator: image(wide.png contain); }\n"
                 "#cover { left: 200px; decorator: image(wide.png cover); }",
                 "<div id='contain'/><div id='cover'/>"),
            nullptr);
  const auto draws = render_.DrawsWith(render_.TextureOf("ui/wide.png"));
  ASSERT_EQ(draws.size(), 2u);
  const Bounds contain = BoundsOf(render_.MeshOf(draws[0].geometry));
  EXPECT_EQ(contain.min, (Rml::Vector2f{0, 25}));  // 100x50 centred
  EXPECT_EQ(contain.max, (Rml::Vector2f{100, 75}));
  const Bounds cover = BoundsOf(render_.MeshOf(draws[1].geometry));
  EXPECT_EQ(cover.min, (Rml::Vector2f{0, 0}));
  EXPECT_EQ(cover.max, (Rml::Vector2f{100, 100}));
  EXPECT_FLOAT_EQ(cover.uv_min.x, 0.25f);  // the middle half of the width
  EXPECT_FLOAT_EQ(cover.uv_max.x, 0.75f);
}

// image(source orientation? fit? align-x? align-y?) on a 100x50 image in a
// 100x100 box.
struct ImageLookCase {
  const char* name;
  const char* arguments;
  Rml::Vector2f min, max;        // drawn rectangle
  Rml::Vector2f uv_first;        // texture coordinate of the first vertex
};

class ImageLookTest : public DecoratorTest, public ::testing::WithParamInterface<ImageLookCase> {};

TEST_P(ImageLookTest, PlacesAndOrientsTheImage) {
  const ImageLookCase& c = GetParam();
  ASSERT_NE(Show(Rml::String("#t { width: 100px; height: 100px; decorator: image(wide.png ") + c.arguments + "); }",
                 "<div id='t'/>"),
            nullptr);
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
  const auto* draw = OnlyDrawOf("ui/wide.png");
  ASSERT_NE(draw, nullptr);
  const RecordingRender::Mesh& mesh = render_.MeshOf(draw->geometry);
  const Bounds b = BoundsOf(mesh);
  EXPECT_EQ(b.min, c.min) << c.arguments;
  EXPECT_EQ(b.max, c.max) << c.arguments;
  EXPECT_EQ(mesh.vertices.at(0).tex_coord, c.uv_first) << c.arguments;
}

const ImageLookCase kImageLooks[] = {
    {"ContainCentred", "contain", {0, 25}, {100, 75}, {0, 0}},
    {"ContainTop", "contain center top", {0, 0}, {100, 50}, {0, 0}},
    {"ContainBottom", "contain left bottom", {0, 50}, {100, 100}, {0, 0}},
    {"ContainPercent", "contain 50% 20%", {0, 10}, {100, 60}, {0, 0}},
    {"ContainPixels", "contain 0px 5px", {0, 5}, {100, 55}, {0, 0}},
    {"ScaleNoneRight", "scale-none right top", {0, 0}, {100, 50}, {0, 0}},
    {"FlipHorizontal", "flip-horizontal contain", {0, 25}, {100, 75}, {1, 0}},
    {"FlipVertical", "flip-vertical contain", {0, 25}, {100, 75}, {0, 1}},
    {"Rotate180", "rotate-180 contain", {0, 25}, {100, 75}, {1, 1}},
    {"CoverKeepsTheLeft", "cover left", {0, 0}, {100, 100}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Looks, ImageLookTest, ::testing::ValuesIn(kImageLooks),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DecoratorTest, DecoratorSetFromCodeReplacesAndRegeneratesOnResize) {
  ASSERT_NE(Show("#t { width: 10px; height: 10px; }", "<div id='t'/>"), nullptr);
  EXPECT_TRUE(render_.loads.empty());
  Rml::Element* t = document_->GetElementById("t");
  ASSERT_TRUE(t->SetProperty("decorator", "image(art/bg.png)"));
  Frame();
  ASSERT_NE(OnlyDrawOf("ui/art/bg.png"), nullptr);
  const int released = render_.released_geometry;
  t->SetProperty("width", "20px");
  Frame();
  EXPECT_GT(render_.released_geometry, released);  // old element data released
  ASSERT_NE(OnlyDrawOf("ui/art/bg.png"), nullptr);
  EXPECT_EQ(BoundsOf(render_.MeshOf(last_.geometry)).max.x, 20.0f);
  t->SetProperty("decorator", "none");
  Frame();
  EXPECT_TRUE(render_.DrawsWith(render_.TextureOf("ui/art/bg.png")).empty());
}

TEST_F(DecoratorTest, GradientsColourTheirEnds) {
  ASSERT_NE(Show("div { position: absolute; width: 100px; height: 50px; }\n"
                 "#h { decorator: horizontal-gradient(#ff0000 #0000ff); }\n"
                 "#v { top: 100px; decorator: vertical-gradient(#00ff00ff #00ff0000); }\n"
                 "#l { top: 200px; decorator: linear-gradient(to right, #ff0000, #00ff00 25%, #0000ff); }",
                 "<div id='h'/><div id='v'/><div id='l'/>"),
            nullptr);
  // Untextured draws translated to each box, with their colours per vertex.
  auto colour_at = [&](float top, float x, float y) -> Rml::Colourb {
    for (const auto& draw : render_.DrawsWith(0)) {
      if (draw.translation.y != top) continue;
      for (const Rml::Vertex& v : render_.MeshOf(draw.geometry).vertices) {
        if (std::fabs(v.position.x - x) < 0.01f && std::fabs(v.position.y - y) < 0.01f) return v.colour;
      }
    }
    return Rml::Colourb{1, 2, 3, 4};
  };
  EXPECT_EQ(colour_at(0, 0, 0), (Rml::Colourb{255, 0, 0, 255}));
  EXPECT_EQ(colour_at(0, 100, 50), (Rml::Colourb{0, 0, 255, 255}));
  EXPECT_EQ(colour_at(100, 0, 0), (Rml::Colourb{0, 255, 0, 255}));
  EXPECT_EQ(colour_at(100, 100, 50), (Rml::Colourb{0, 0, 0, 0}));  // premultiplied transparent
  EXPECT_EQ(colour_at(200, 0, 0), (Rml::Colourb{255, 0, 0, 255}));
  EXPECT_EQ(colour_at(200, 25, 0), (Rml::Colourb{0, 255, 0, 255}));  // a band edge at the middle stop
  EXPECT_EQ(colour_at(200, 100, 50), (Rml::Colourb{0, 0, 255, 255}));
}

struct GradientCase {
  const char* name;
  const char* text;
  bool valid;
  float angle_degrees;
  std::size_t stops;
};

class LinearGradientParseTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(LinearGradientParseTest, Parses) {
  const GradientCase& c = GetParam();
  const auto gradient = Rml::Internal::ParseLinearGradient(c.text);
  ASSERT_EQ(gradient.has_value(), c.valid) << c.text;
  if (!gradient) return;
  EXPECT_NEAR(gradient->angle * 180.0f / 3.14159265f, c.angle_degrees, 0.01f);
  EXPECT_EQ(gradient->stops.size(), c.stops);
}

const GradientCase kGradientCases[] = {
    {"DefaultPointsDown", "#fff, #000", true, 180.0f, 2},
    {"Degrees", "45deg, #fff, #000", true, 45.0f, 2},
    {"Turns", "0.25turn, #fff, #000", true, 90.0f, 2},
    {"ToLeft", "to left, #fff, #000", true, -90.0f, 2},
    {"ToTopRightCorner", "to top right, #fff, #000", true, 45.0f, 2},
    {"RgbaKeepsItsCommas", "to bottom, rgba(255, 0, 0, 0.5), #000 80%", true, 180.0f, 2},
    {"TwoPositionsMakeTwoStops", "#fff 10% 20%, #000", true, 180.0f, 3},
    {"PixelPosition", "#fff 10px, #000", true, 180.0f, 2},
    {"OneStopIsNotAGradient", "90deg, #fff", false, 0, 0},
    {"UnknownSide", "to nowhere, #fff, #000", false, 0, 0},
    {"NotAColour", "90deg, banana, #000", false, 0, 0},
    {"BadPosition", "#fff 10em, #000", false, 0, 0},
    {"Empty", "", false, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Gradients, LinearGradientParseTest, ::testing::ValuesIn(kGradientCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A decorator that adds a flat colour, as a host registers one.
class FillDecorator final : public Rml::Decorator {
 public:
  FillDecorator(Rml::Colourb colour, int& live) : colour_(colour), live_(live) {}
  Rml::DecoratorDataHandle GenerateElementData(Rml::Element* element, Rml::BoxArea area) const override {
    Rml::Mesh mesh;
    Rml::MeshUtilities::GenerateBackground(mesh, *element, area, Rml::Colourb{colour_.red, colour_.green, colour_.blue, 255});
    for (Rml::Vertex& v : mesh.vertices) v.colour.alpha = 0;
    ++live_;
    return reinterpret_cast<Rml::DecoratorDataHandle>(
        new Rml::Geometry(element->GetRenderManager()->MakeGeometry(std::move(mesh))));
  }
  void ReleaseElementData(Rml::DecoratorDataHandle data) const override {
    --live_;
    delete reinterpret_cast<Rml::Geometry*>(data);
  }
  void RenderElement(Rml::Element* element, Rml::DecoratorDataHandle data) const override {
    reinterpret_cast<Rml::Geometry*>(data)->Render(element->GetAbsoluteOffset(Rml::BoxArea::Border));
  }

 private:
  Rml::Colourb colour_;
  int& live_;
};

class FillInstancer final : public Rml::DecoratorInstancer {
 public:
  FillInstancer() {
    colour_ = RegisterProperty("color", "#000000").AddParser("color").GetId();
    image_ = RegisterProperty("image", "").AddParser("string").GetId();
    RegisterShorthand("decorator", "color, image", Rml::ShorthandType::FallThrough);
  }
  std::shared_ptr<Rml::Decorator> InstanceDecorator(const Rml::String& name, const Rml::PropertyDictionary& properties,
                                                    const Rml::DecoratorInstancerInterface& instancer) override {
    names.push_back(name);
    images.push_back(properties.GetProperty(image_)->text);
    if (!images.back().empty() && !instancer.GetTexture(images.back())) return nullptr;
    return std::make_shared<FillDecorator>(properties.GetProperty(colour_)->colour, live);
  }
  std::vector<Rml::String> names;
  std::vector<Rml::String> images;
  int live = 0;

 private:
  Rml::PropertyId colour_;
  Rml::PropertyId image_;
};

TEST_F(DecoratorTest, CustomDecoratorGetsItsValuesThroughTheShorthand) {
  auto& instancer = Keep<FillInstancer>();
  Rml::Factory::RegisterDecoratorInstancer("additive-fill", &instancer);
  ASSERT_EQ(Rml::Factory::GetDecoratorInstancer("additive-fill"), &instancer);
  ASSERT_NE(Show("div { position: absolute; width: 10px; height: 10px; }\n"
                 "#a { decorator: additive-fill(#ff800080); }\n"
                 "#b { top: 50px; decorator: additive-fill(art/bg.png) border-box; }\n"
                 "#c { top: 100px; decorator: additive-fill(#00ff00 art/missing.png); }",
                 "<div id='a'/><div id='b'/><div id='c'/>"),
            nullptr);
  EXPECT_EQ(instancer.names, (std::vector<Rml::String>{"additive-fill", "additive-fill", "additive-fill"}));
  // A colour falls through to the image when it is not a colour; an omitted one keeps its default.
  EXPECT_EQ(instancer.images, (std::vector<Rml::String>{"", "art/bg.png", "art/missing.png"}));
  EXPECT_EQ(instancer.live, 2);  // the missing image made no decorator
  bool found_fill = false;
  for (const auto& draw : render_.DrawsWith(0)) {
    const auto& mesh = render_.MeshOf(draw.geometry);
    if (draw.translation == Rml::Vector2f{0, 0} && mesh.vertices[0].colour == Rml::Colourb{255, 128, 0, 0}) {
      found_fill = true;  // the colour's own alpha is not drawn
    }
  }
  EXPECT_TRUE(found_fill);
  document_->GetElementById("a")->GetParentNode()->RemoveChild(document_->GetElementById("a"));
  EXPECT_EQ(instancer.live, 1);
  screen_->UnloadDocument(document_);
  EXPECT_EQ(instancer.live, 0);
}

TEST_F(DecoratorTest, UnknownAndMalformedDecoratorsAreReported) {
  ASSERT_NE(Show("#a { width: 5px; height: 5px; decorator: sparkle(1 2); }\n"
                 "#b { width: 5px; height: 5px; decorator: horizontal-gradient(#f00 banana); }\n"
                 "#c { width: 5px; height: 5px; decorator: justtext; }",
                 "<div id='a'/><div id='b'/><div id='c'/>"),
            nullptr);
  EXPECT_TRUE(log_.Contains("unknown decorator 'sparkle(1 2)'"));
  EXPECT_TRUE(log_.Contains("bad values in decorator"));
  EXPECT_TRUE(log_.Contains("'justtext' is not a function"));
}

TEST_F(DecoratorTest, RegistrationsEndAtShutdown) {
  auto& instancer = Keep<FillInstancer>();
  Rml::Factory::RegisterDecoratorInstancer("glow", &instancer);
  ASSERT_NE(Show("#t { width: 8px; height: 8px; decorator: image(art/bg.png); }", "<div id='t'/>"), nullptr);
  const Rml::TextureHandle texture = render_.TextureOf("ui/art/bg.png");
  ASSERT_NE(texture, 0u);
  Rml::Shutdown();
  EXPECT_NE(std::find(render_.released_textures.begin(), render_.released_textures.end(), texture),
            render_.released_textures.end());
  ASSERT_TRUE(Rml::Initialise());
  EXPECT_EQ(Rml::Factory::GetDecoratorInstancer("glow"), nullptr);
  EXPECT_NE(Rml::Factory::GetDecoratorInstancer("image"), nullptr);  // built-ins stay
  screen_ = Rml::CreateContext("screen", {kWidth, kHeight}, &render_);
  context_ = Rml::CreateContext("test", {kWidth, kHeight});
}

TEST_F(DecoratorTest, ImgElementDrawsItsSourceOrSprite) {
  ASSERT_NE(Show("@spritesheet icons { src: icons.png; gem: 32px 0px 32px 32px; }\n"
                 "img { position: absolute; width: 20px; height: 30px; padding: 3px; }",
                 "<img id='a' src='art/bg.png'/><img id='b' sprite='gem' style='top: 50px;'/><img id='c' src='rtt:portrait' style='top: 100px;'/>"),
            nullptr);
  ASSERT_NE(OnlyDrawOf("ui/art/bg.png"), nullptr);
  // Where drawn: the mesh at the draw's translation.
  Bounds b = BoundsOf(render_.MeshOf(last_.geometry));
  EXPECT_EQ(b.min + last_.translation, (Rml::Vector2f{3, 3}));  // the content box
  EXPECT_EQ(b.max + last_.translation, (Rml::Vector2f{23, 33}));
  ASSERT_NE(OnlyDrawOf("ui/icons.png"), nullptr);
  b = BoundsOf(render_.MeshOf(last_.geometry));
  EXPECT_EQ(b.min + last_.translation, (Rml::Vector2f{3, 53}));
  EXPECT_FLOAT_EQ(b.uv_min.x, 0.5f);
  EXPECT_FLOAT_EQ(b.uv_max.x, 1.0f);
  EXPECT_NE(OnlyDrawOf("rtt:portrait"), nullptr);
  // Changing the source loads the new one.
  document_->GetElementById("a")->SetAttribute("src", "../shared/frame.png");
  Frame();
  EXPECT_NE(OnlyDrawOf("shared/frame.png"), nullptr);
}

TEST_F(DecoratorTest, BackgroundImageCoversTheBorderBoxAndFades) {
  ASSERT_NE(Show("#t { position: absolute; width: 10px; height: 10px; border: 1px #000;"
                 " background-image: url(art/bg.png); opacity: 0.5; }",
                 "<div id='t'/>"),
            nullptr);
  ASSERT_NE(OnlyDrawOf("ui/art/bg.png"), nullptr);
  const auto& mesh = render_.MeshOf(last_.geometry);
  EXPECT_EQ(BoundsOf(mesh).max, (Rml::Vector2f{12, 12}));
  EXPECT_EQ(mesh.vertices[0].colour, (Rml::Colourb{128, 128, 128, 128}));
}

struct ParserCase {
  const char* name;
  const char* parser;
  const char* parameters;
  const char* text;
  bool accepted;
};

class PropertyParserTest : public ::testing::TestWithParam<ParserCase> {};

TEST_P(PropertyParserTest, AcceptsOnlyItsValues) {
  const ParserCase& c = GetParam();
  Rml::PropertyDefinition definition(Rml::PropertyId{}, "p", "");
  definition.AddParser(c.parser, c.parameters);
  EXPECT_EQ(definition.Parse(c.text).has_value(), c.accepted) << c.parser << " " << c.text;
}

const ParserCase kParserCases[] = {
    {"ColourHex", "color", "", "#ff0000", true},
    {"ColourName", "color", "", "red", true},
    {"ColourRejectsWord", "color", "", "shiny", false},
    {"NumberAcceptsNumber", "number", "", "2.5", true},
    {"NumberRejectsLength", "number", "", "2px", false},
    {"LengthPixels", "length", "", "4dp", true},
    {"LengthRejectsPercent", "length", "", "50%", false},
    {"LengthPercent", "length_percent", "", "50%", true},
    {"KeywordListed", "keyword", "fill, contain", "contain", true},
    {"KeywordUnlisted", "keyword", "fill, contain", "stretch", false},
    {"StringTakesAnything", "string", "", "a/b.png", true},
};
INSTANTIATE_TEST_SUITE_P(Parsers, PropertyParserTest, ::testing::ValuesIn(kParserCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vaar::test
