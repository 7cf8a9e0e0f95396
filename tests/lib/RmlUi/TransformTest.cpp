// Transforms: parsing, the matrix an element is drawn with, mapping window
// points back into elements, hit tests and on-screen bounding boxes.
#include <RmlUi/Core/Internal/Transform.h>

#include <cmath>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

Rml::Internal::TransformUnits Units() {
  Rml::Internal::TransformUnits units;
  units.box = {100.0f, 50.0f};
  units.font_size = 10.0f;
  units.root_font_size = 16.0f;
  units.dp_ratio = 2.0f;
  units.viewport = {800.0f, 600.0f};
  return units;
}

struct ParseCase {
  const char* name;
  const char* text;
  bool valid;
  Rml::Vector2f in;
  Rml::Vector2f out;
};

class TransformParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TransformParseTest, MapsPoints) {
  const ParseCase& c = GetParam();
  const auto matrix = Rml::Internal::ParseTransform(c.text, Units());
  ASSERT_EQ(matrix.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  const Rml::Vector2f got = matrix->TransformPoint(c.in);
  EXPECT_NEAR(got.x, c.out.x, 1e-3f) << c.text;
  EXPECT_NEAR(got.y, c.out.y, 1e-3f) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformParseTest,
    ::testing::Values(
        ParseCase{"none", "none", true, {3, 4}, {3, 4}},
        ParseCase{"empty", "", true, {3, 4}, {3, 4}},
        ParseCase{"translate", "translate(10px, 20px)", true, {0, 0}, {10, 20}},
        ParseCase{"translate_spaces", "translate(10px 20px)", true, {0, 0}, {10, 20}},
        ParseCase{"translate_percent_of_box", "translate(50%, 10%)", true, {0, 0}, {50, 5}},
        ParseCase{"translate_x_dp", "translateX(2dp)", true, {0, 0}, {4, 0}},
        ParseCase{"translate_y_em", "translateY(1em)", true, {0, 0}, {0, 10}},
        ParseCase{"translate_vw", "translate(10vw)", true, {0, 0}, {80, 0}},
        ParseCase{"scale_one", "scale(2)", true, {3, 4}, {6, 8}},
        ParseCase{"scale_two", "scale(2, 3)", true, {1, 1}, {2, 3}},
        ParseCase{"scale_x", "scaleX(0.5)", true, {4, 4}, {2, 4}},
        ParseCase{"rotate_clockwise", "rotate(90deg)", true, {1, 0}, {0, 1}},
        ParseCase{"rotate_z_mixed_case", "rotateZ(90deg)", true, {1, 0}, {0, 1}},
        ParseCase{"rotate_turn", "rotate(0.5turn)", true, {1, 0}, {-1, 0}},
        ParseCase{"rotate_rad", "rotate(-1.5707964rad)", true, {1, 0}, {0, -1}},
        ParseCase{"skew_x", "skewX(45deg)", true, {0, 1}, {1, 1}},
        ParseCase{"matrix", "matrix(2, 0, 0, 3, 5, 6)", true, {1, 1}, {7, 9}},
        ParseCase{"matrix3d", "matrix3d(1,0,0,0, 0,1,0,0, 0,0,1,0, 7,8,0,1)", true, {0, 0}, {7, 8}},
        ParseCase{"left_to_right", "translate(10px) scale(2)", true, {1, 0}, {12, 0}},
        ParseCase{"right_to_left_order", "scale(2) translate(10px)", true, {1, 0}, {22, 0}},
        ParseCase{"unclosed", "translate(10px", false, {}, {}},
        ParseCase{"angle_without_unit", "rotate(45)", false, {}, {}},
        ParseCase{"unknown_function", "spin(3deg)", false, {}, {}},
        ParseCase{"not_a_number", "scale(a)", false, {}, {}},
        ParseCase{"matrix_too_short", "matrix(1, 2, 3)", false, {}, {}},
        ParseCase{"empty_argument", "translate(,)", false, {}, {}},
        ParseCase{"trailing_text", "rotate(90deg) garbage", false, {}, {}},
        ParseCase{"length_as_scale", "scale(2px)", false, {}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct OriginCase {
  const char* name;
  const char* text;
  bool valid;
  Rml::Vector4f expected;
};

class TransformOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(TransformOriginTest, ResolvesAgainstTheBorderBox) {
  const OriginCase& c = GetParam();
  const auto origin = Rml::Internal::ParseTransformOrigin(c.text, Units());
  ASSERT_EQ(origin.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  EXPECT_FLOAT_EQ(origin->x, c.expected.x) << c.text;
  EXPECT_FLOAT_EQ(origin->y, c.expected.y) << c.text;
  EXPECT_FLOAT_EQ(origin->z, c.expected.z) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformOriginTest,
    ::testing::Values(OriginCase{"default_centre", "", true, {50, 25, 0, 1}},
                      OriginCase{"left_top", "left top", true, {0, 0, 0, 1}},
                      OriginCase{"keywords_any_order", "top left", true, {0, 0, 0, 1}},
                      OriginCase{"right_bottom", "right bottom", true, {100, 50, 0, 1}},
                      OriginCase{"centre_keyword", "center", true, {50, 25, 0, 1}},
                      OriginCase{"bottom_alone", "bottom", true, {50, 50, 0, 1}},
                      OriginCase{"lengths", "10px 20px", true, {10, 20, 0, 1}},
                      OriginCase{"percentages", "25% 100%", true, {25, 50, 0, 1}},
                      OriginCase{"keyword_then_length", "left 10px", true, {0, 10, 0, 1}},
                      OriginCase{"depth", "10px 20px 5px", true, {10, 20, 5, 1}},
                      OriginCase{"words", "a b", false, {}},
                      OriginCase{"too_many", "1px 2px 3px 4px", false, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Matrix4Test, InverseUndoesAndSingularIsRefused) {
  const Rml::Matrix4f m = Rml::Matrix4f::Translate(5, -3) * Rml::Matrix4f::RotateZ(0.7f) * Rml::Matrix4f::Scale(2, 3);
  Rml::Matrix4f inverse;
  ASSERT_TRUE(m.Inverse(inverse));
  const Rml::Vector2f back = inverse.TransformPoint(m.TransformPoint({11, -7}));
  EXPECT_NEAR(back.x, 11.0f, 1e-4f);
  EXPECT_NEAR(back.y, -7.0f, 1e-4f);
  Rml::Matrix4f untouched = Rml::Matrix4f::Translate(1, 1);
  EXPECT_FALSE(Rml::Matrix4f::Scale(0, 1).Inverse(untouched));
  EXPECT_EQ(untouched, Rml::Matrix4f::Translate(1, 1));
  // Column-major storage: the translation sits in elements 12 and 13.
  EXPECT_FLOAT_EQ(Rml::Matrix4f::Translate(5, 6).data()[12], 5.0f);
  EXPECT_FLOAT_EQ(Rml::Matrix4f::Translate(5, 6).data()[13], 6.0f);
}

class ElementTransformTest : public RmlFixture {
 protected:
  // #box's untransformed border box is (100, 100)-(200, 150).
  void LoadBox(const Rml::String& box_style, const Rml::String& inner = "") {
    LoadBody("#box { position: absolute; left: 100px; top: 100px; width: 100px; height: 50px; " + box_style + " }",
             "<div id='box'>" + inner + "</div>");
  }
};

struct ProjectCase {
  const char* name;
  const char* style;
  Rml::Vector2f window;
  bool projects;
  Rml::Vector2f local;
  bool within;
};

class ProjectTest : public ElementTransformTest, public ::testing::WithParamInterface<ProjectCase> {};

TEST_P(ProjectTest, MapsWindowPointsIntoTheElement) {
  const ProjectCase& c = GetParam();
  LoadBox(c.style);
  Rml::Element* box = Get("box");
  ASSERT_NE(box, nullptr);
  Rml::Vector2f point = c.window;
  ASSERT_EQ(box->Project(point), c.projects) << c.style;
  if (!c.projects) {
    EXPECT_EQ(point, c.window) << "a failed projection leaves the point alone";
    return;
  }
  EXPECT_NEAR(point.x, c.local.x, 1e-3f) << c.style;
  EXPECT_NEAR(point.y, c.local.y, 1e-3f) << c.style;
  EXPECT_EQ(box->IsPointWithinElement(point), c.within) << c.style;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectTest,
    ::testing::Values(
        ProjectCase{"untransformed", "", {120, 110}, true, {120, 110}, true},
        ProjectCase{"translated", "transform: translate(50px, 0)", {160, 110}, true, {110, 110}, true},
        ProjectCase{"translated_away", "transform: translate(50px, 0)", {110, 110}, true, {60, 110}, false},
        ProjectCase{"scaled_about_centre", "transform: scale(2)", {60, 80}, true, {105, 102.5f}, true},
        ProjectCase{"scaled_about_corner", "transform: scale(2); transform-origin: left top", {300, 199}, true, {200, 149.5f}, false},
        ProjectCase{"rotated_about_centre", "transform: rotate(90deg)", {150, 80}, true, {105, 125}, true},
        ProjectCase{"perspective", "transform: perspective(100px) translateZ(50px)", {150, 125}, true, {150, 125}, true},
        ProjectCase{"seen_edge_on", "transform: rotateX(90deg)", {150, 125}, false, {}, false},
        ProjectCase{"flattened", "transform: scale(0)", {150, 125}, false, {}, false},
        ProjectCase{"unparsable_is_ignored", "transform: rotate(", {120, 110}, true, {120, 110}, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ElementTransformTest, AncestorTransformsCompose) {
  LoadBody("#outer { position: absolute; left: 0; top: 0; width: 200px; height: 200px; transform: scale(2);"
           " transform-origin: left top; }"
           "#inner { position: absolute; left: 10px; top: 10px; width: 20px; height: 20px; transform: translate(5px, 0); }",
           "<div id='outer'><div id='inner'/></div>");
  Rml::Element* inner = Get("inner");
  Rml::Matrix4f transform;
  ASSERT_TRUE(inner->GetTransform(transform));
  const Rml::Vector2f corner = transform.TransformPoint(inner->GetAbsoluteOffset(Rml::BoxArea::Border));
  EXPECT_NEAR(corner.x, 30.0f, 1e-3f);  // (10 + 5) * 2
  EXPECT_NEAR(corner.y, 20.0f, 1e-3f);
  Rml::Vector2f point{35.0f, 25.0f};
  ASSERT_TRUE(inner->Project(point));
  EXPECT_NEAR(point.x, 12.5f, 1e-3f);
  EXPECT_NEAR(point.y, 12.5f, 1e-3f);
  EXPECT_TRUE(inner->IsPointWithinElement(point));
  EXPECT_EQ(context_->GetElementAtPoint({35.0f, 25.0f}), inner);
  Rml::Matrix4f none;
  EXPECT_FALSE(document_->GetTransform(none));
  EXPECT_TRUE(none.IsIdentity());
}

TEST_F(ElementTransformTest, HitTestsFollowTheDrawnBox) {
  LoadBox("transform: rotate(90deg);");
  Rml::Element* box = Get("box");
  // Drawn (125, 75)-(175, 175): above the untransformed box, and no longer
  // to its right.
  EXPECT_EQ(context_->GetElementAtPoint({150.0f, 80.0f}), box);
  EXPECT_NE(context_->GetElementAtPoint({190.0f, 110.0f}), box);
  context_->ProcessMouseMove(150, 80, 0);
  EXPECT_TRUE(box->IsPseudoClassSet("hover"));
}

TEST_F(ElementTransformTest, ChildrenScaledPastTheirParentAreStillHit) {
  LoadBody("#parent { position: absolute; left: 0; top: 0; width: 50px; height: 50px; }"
           "#child { width: 20px; height: 20px; transform: scale(4); transform-origin: left top; }",
           "<div id='parent'><div id='child'/></div>");
  Rml::Element* child = Get("child");
  EXPECT_EQ(context_->GetElementAtPoint({70.0f, 70.0f}), child);
  // A transform set from code moves the hit area at the next update.
  child->SetProperty("transform", "translate(200px, 0)");
  context_->Update();
  EXPECT_NE(context_->GetElementAtPoint({10.0f, 10.0f}), child);
  EXPECT_EQ(context_->GetElementAtPoint({210.0f, 10.0f}), child);
  child->RemoveProperty("transform");
  context_->Update();
  EXPECT_EQ(context_->GetElementAtPoint({10.0f, 10.0f}), child);
}

struct BoundsCase {
  const char* name;
  const char* style;
  Rml::Rectanglef expected;
};

class BoundingBoxTest : public ElementTransformTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundingBoxTest, CoversTheDrawnArea) {
  const BoundsCase& c = GetParam();
  LoadBox(c.style);
  Rml::Rectanglef box;
  ASSERT_TRUE(Rml::ElementUtilities::GetBoundingBox(box, Get("box"), Rml::BoxArea::Border));
  EXPECT_NEAR(box.position.x, c.expected.position.x, 1e-3f) << c.style;
  EXPECT_NEAR(box.position.y, c.expected.position.y, 1e-3f) << c.style;
  EXPECT_NEAR(box.size.x, c.expected.size.x, 1e-3f) << c.style;
  EXPECT_NEAR(box.size.y, c.expected.size.y, 1e-3f) << c.style;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoundsCase{"untransformed", "", {{100, 100}, {100, 50}}},
                      BoundsCase{"scaled", "transform: scale(2)", {{50, 75}, {200, 100}}},
                      BoundsCase{"rotated", "transform: rotate(90deg)", {{125, 75}, {50, 100}}},
                      BoundsCase{"rotated_45", "transform: rotate(45deg); transform-origin: left top",
                                 {{100.0f - 50.0f * std::sqrt(0.5f), 100}, {150.0f * std::sqrt(0.5f), 150.0f * std::sqrt(0.5f)}}},
                      BoundsCase{"translated_dp", "transform: translate(10dp, 5px)", {{110, 105}, {100, 50}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ElementTransformTest, BoundingBoxOfNothingFails) {
  Rml::Rectanglef box;
  EXPECT_FALSE(Rml::ElementUtilities::GetBoundingBox(box, nullptr));
}

}  // namespace
}  // namespace vaar::test
