// What a focused text field draws over its text (caret with its blink,
// selection, composition underline) and how it scrolls to keep the caret in
// view.
#include <map>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

class Clock final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
  double GetElapsedTime() override { return now; }
  double now = 100.0;
};

// Keeps the untextured quads drawn, with their colours, where they were
// drawn (a mesh of several quads counts each).
class QuadRecorder final : public Rml::RenderInterface {
 public:
  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices, std::span<const int>) override {
    std::vector<Quad> mesh;
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
      mesh.push_back({{vertices[i].position, vertices[i + 2].position - vertices[i].position}, vertices[i].colour});
    }
    meshes[++next] = std::move(mesh);
    return next;
  }
  void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation, Rml::TextureHandle texture) override {
    if (texture != 0) return;
    for (Quad quad : meshes.at(geometry)) {
      quad.rect.position = quad.rect.position + translation;
      quads.push_back(quad);
    }
  }
  void ReleaseGeometry(Rml::CompiledGeometryHandle geometry) override { meshes.erase(geometry); }
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte>, Rml::Vector2i) override { return ++textures; }

  struct Quad {
    Rml::Rectanglef rect;
    Rml::Colourb colour;
  };
  // Quads drawn in `colour` (premultiplied, as drawn).
  [[nodiscard]] std::vector<Rml::Rectanglef> In(Rml::Colourb colour) const {
    std::vector<Rml::Rectanglef> out;
    for (const Quad& quad : quads) {
      if (quad.colour == colour) out.push_back(quad.rect);
    }
    return out;
  }

  std::vector<Quad> quads;
  std::map<Rml::CompiledGeometryHandle, std::vector<Quad>> meshes;
  Rml::CompiledGeometryHandle next = 0;
  std::uintptr_t textures = 0;
};

// The text colour the sheet below gives fields (opaque, so premultiplying
// leaves it as it is).
constexpr Rml::Colourb kInk{10, 200, 30, 255};
constexpr Rml::Colourb kSelection{22, 66, 110, 110};

constexpr const char* kSheet =
    "input, textarea { color: #0ac81e; font-size: 16px; padding: 2px 5px; }"
    "#short { width: 60px; } #area { width: 200px; height: 40px; line-height: 20px; }";

class FieldDrawingTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    Rml::SetSystemInterface(&clock_);
    ASSERT_TRUE(Rml::RemoveContext("test"));
    context_ = Rml::CreateContext("test", {kWidth, kHeight}, &render_);
    ASSERT_NE(context_, nullptr);
  }
  Rml::ElementFormControlInput* Field(const char* id) { return dynamic_cast<Rml::ElementFormControlInput*>(Get(id)); }
  // One frame: layout, then drawing.
  void Frame() {
    context_->Update();
    render_.quads.clear();
    ASSERT_TRUE(context_->Render());
  }
  static float Width(Rml::Element* field, const char* text) {
    return static_cast<float>(Rml::ElementUtilities::GetStringWidth(field, text));
  }

  Clock clock_;
  QuadRecorder render_;
};

TEST_F(FieldDrawingTest, CaretSitsAfterTheTextAndBlinks) {
  LoadBody(kSheet, "<input id='name' value='ab'/>");
  Rml::ElementFormControlInput* field = Field("name");
  Frame();
  EXPECT_TRUE(render_.In(kInk).empty()) << "no caret without focus";
  ASSERT_TRUE(field->Focus());
  (void)context_->ProcessKeyDown(Rml::Input::KI_END, 0);
  Frame();
  const std::vector<Rml::Rectanglef> carets = render_.In(kInk);
  ASSERT_EQ(carets.size(), 1u);
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  EXPECT_NEAR(carets[0].position.x, content.x + Width(field, "ab"), 1.0f);
  EXPECT_FLOAT_EQ(carets[0].size.x, 1.0f);
  EXPECT_GT(carets[0].size.y, 10.0f);

  struct Moment {
    double after;  // seconds since the caret last moved
    bool shown;
  };
  for (const Moment moment : {Moment{0.2, true}, Moment{0.6, false}, Moment{1.2, true}, Moment{1.7, false}}) {
    clock_.now = 100.0 + moment.after;
    Frame();
    EXPECT_EQ(render_.In(kInk).size(), moment.shown ? 1u : 0u) << "at " << moment.after << " s";
  }
  // Typing shows the caret at once, wherever the blink was.
  (void)context_->ProcessTextInput("c");
  Frame();
  EXPECT_EQ(render_.In(kInk).size(), 1u);
  field->Blur();
  Frame();
  EXPECT_TRUE(render_.In(kInk).empty());
}

TEST_F(FieldDrawingTest, SelectionIsHighlighted) {
  LoadBody(kSheet, "<input id='name' value='hello world'/>");
  Rml::ElementFormControlInput* field = Field("name");
  ASSERT_TRUE(field->Focus());
  field->SetSelectionRange(6, 11);
  Frame();
  const std::vector<Rml::Rectanglef> highlight = render_.In(kSelection);
  ASSERT_EQ(highlight.size(), 1u);
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  EXPECT_NEAR(highlight[0].position.x, content.x + Width(field, "hello "), 1.0f);
  EXPECT_NEAR(highlight[0].size.x, Width(field, "world"), 1.0f);
  field->SetSelectionRange(3, 3);
  Frame();
  EXPECT_TRUE(render_.In(kSelection).empty());
}

TEST_F(FieldDrawingTest, SelectionCoversEveryLineOfATextArea) {
  LoadBody(kSheet, "<textarea id='area'/>");
  Rml::ElementFormControlInput* field = Field("area");
  field->SetValue("one\ntwo\nthree");
  ASSERT_TRUE(field->Focus());
  field->SetSelectionRange(1, 9);  // "ne\ntwo\nt"
  Frame();
  const std::vector<Rml::Rectanglef> highlight = render_.In(kSelection);
  ASSERT_EQ(highlight.size(), 3u);
  EXPECT_NEAR(highlight[0].size.x, Width(field, "ne"), 1.0f);
  EXPECT_NEAR(highlight[1].size.x, Width(field, "two"), 1.0f);
  EXPECT_NEAR(highlight[2].size.x, Width(field, "t"), 1.0f);
  EXPECT_FLOAT_EQ(highlight[1].position.y - highlight[0].position.y, 20.0f);
}

TEST_F(FieldDrawingTest, CompositionIsUnderlined) {
  LoadBody(kSheet, "<input id='name' value='abcd'/>");
  Rml::ElementFormControlInput* field = Field("name");
  ASSERT_TRUE(field->Focus());
  field->SetCompositionRange(1, 3);
  field->SetCursorPosition(3);
  clock_.now = 100.7;  // caret hidden: only the underline is in ink
  Frame();
  const std::vector<Rml::Rectanglef> underline = render_.In(kInk);
  ASSERT_EQ(underline.size(), 1u);
  EXPECT_NEAR(underline[0].size.x, Width(field, "bc"), 1.0f);
  EXPECT_FLOAT_EQ(underline[0].size.y, 1.0f);
}

TEST_F(FieldDrawingTest, OneLineFieldScrollsToKeepTheCaretInView) {
  LoadBody(kSheet, "<input id='short'/>");
  Rml::ElementFormControlInput* field = Field("short");
  ASSERT_TRUE(field->Focus());
  (void)context_->ProcessTextInput("a rather long line of text");
  Frame();
  const float scroll = field->GetScrollLeft();
  EXPECT_GT(scroll, 0.0f);
  const std::vector<Rml::Rectanglef> carets = render_.In(kInk);
  ASSERT_EQ(carets.size(), 1u);
  const Rml::Rectanglef padding{field->GetAbsoluteOffset(Rml::BoxArea::Padding), field->GetBox().GetSize(Rml::BoxArea::Padding)};
  EXPECT_GE(carets[0].position.x, padding.position.x);
  EXPECT_LE(carets[0].position.x + carets[0].size.x, padding.position.x + padding.size.x + 1.0f);
  // Back to the start: the text scrolls back.
  (void)context_->ProcessKeyDown(Rml::Input::KI_HOME, 0);
  Frame();
  EXPECT_FLOAT_EQ(field->GetScrollLeft(), 0.0f);
  // A caret already in view does not scroll.
  (void)context_->ProcessKeyDown(Rml::Input::KI_RIGHT, 0);
  Frame();
  EXPECT_FLOAT_EQ(field->GetScrollLeft(), 0.0f);
}

TEST_F(FieldDrawingTest, TextAreaScrollsVerticallyToTheCaretLine) {
  LoadBody(kSheet, "<textarea id='area'/>");
  Rml::ElementFormControlInput* field = Field("area");
  ASSERT_TRUE(field->Focus());
  for (const char* line : {"one\n", "two\n", "three\n", "four"}) (void)context_->ProcessTextInput(line);
  Frame();
  EXPECT_FLOAT_EQ(field->GetScrollLeft(), 0.0f);
  EXPECT_GT(field->GetScrollTop(), 0.0f);
  const std::vector<Rml::Rectanglef> carets = render_.In(kInk);
  ASSERT_EQ(carets.size(), 1u);
  const float padding_top = field->GetAbsoluteOffset(Rml::BoxArea::Padding).y;
  const float padding_bottom = padding_top + field->GetClientHeight();
  EXPECT_GE(carets[0].position.y, padding_top);
  EXPECT_LE(carets[0].position.y + carets[0].size.y, padding_bottom + 0.5f);
  field->SetCursorPosition(0);
  Frame();
  EXPECT_FLOAT_EQ(field->GetScrollTop(), 0.0f);
}

TEST_F(FieldDrawingTest, CaretAfterALineFeedStartsTheNextLine) {
  LoadBody(kSheet, "<textarea id='area'/>");
  Rml::ElementFormControlInput* field = Field("area");
  ASSERT_TRUE(field->Focus());
  (void)context_->ProcessTextInput("ab\n");
  Frame();
  const std::vector<Rml::Rectanglef> carets = render_.In(kInk);
  ASSERT_EQ(carets.size(), 1u);
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  EXPECT_NEAR(carets[0].position.x, content.x, 1.0f);
  EXPECT_NEAR(carets[0].position.y, content.y + 20.0f, 1.0f);
}

TEST_F(FieldDrawingTest, PasswordCaretFollowsTheBullets) {
  LoadBody(kSheet, "<input id='secret' type='password' value='wwww'/>");
  Rml::ElementFormControlInput* field = Field("secret");
  ASSERT_TRUE(field->Focus());
  field->SetCursorPosition(2);
  Frame();
  const std::vector<Rml::Rectanglef> carets = render_.In(kInk);
  ASSERT_EQ(carets.size(), 1u);
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  EXPECT_NEAR(carets[0].position.x, content.x + Width(field, "**"), 1.0f);
}

TEST_F(FieldDrawingTest, PressPlacesTheCaretAndShiftPressExtends) {
  LoadBody(kSheet, "<input id='name' value='hello world'/><textarea id='area'/>");
  Rml::ElementFormControlInput* field = Field("name");
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  auto press = [&](float x, float y, int modifiers) {
    (void)context_->ProcessMouseMove(static_cast<int>(x), static_cast<int>(y), modifiers);
    (void)context_->ProcessMouseButtonDown(0, modifiers);
    (void)context_->ProcessMouseButtonUp(0, modifiers);
  };
  // Just past the middle of the "l" after "hel": the caret goes after it.
  const float l_middle = (Width(field, "hel") + Width(field, "hell")) / 2.0f;
  press(content.x + l_middle + 1.0f, content.y + 5.0f, 0);
  EXPECT_EQ(context_->GetFocusElement(), field);
  EXPECT_EQ(field->GetCaretIndex(), 4);
  press(content.x + Width(field, "hello wo") - 1.0f, content.y + 5.0f, Rml::Input::KM_SHIFT);
  Rml::String selected;
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "o wo");
  // Left of the text: the start; on its last half character: the end.
  press(content.x - 3.0f, content.y + 5.0f, 0);
  EXPECT_EQ(field->GetCaretIndex(), 0);
  press(content.x + Width(field, "hello world") - 1.0f, content.y + 5.0f, 0);
  EXPECT_EQ(field->GetCaretIndex(), 11);

  Rml::ElementFormControlInput* area = Field("area");
  area->SetValue("ab\ncd");
  context_->Update();
  const Rml::Vector2f area_content = area->GetAbsoluteOffset(Rml::BoxArea::Content);
  press(area_content.x + Width(area, "c") + 1.0f, area_content.y + 25.0f, 0);
  EXPECT_EQ(area->GetCaretIndex(), 4);
  field->Select();
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "hello world");
}

TEST_F(FieldDrawingTest, PressAndMoveSelectsEvenPastTheField) {
  LoadBody(kSheet, "<input id='name' value='hello world'/>");
  Rml::ElementFormControlInput* field = Field("name");
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  const int y = static_cast<int>(content.y + 5.0f);
  auto at = [&](const char* prefix) { return static_cast<int>(content.x + Width(field, prefix)); };
  (void)context_->ProcessMouseMove(at("hel"), y, 0);
  (void)context_->ProcessMouseButtonDown(0, 0);
  (void)context_->ProcessMouseMove(at("hello wo"), y, 0);
  Rml::String selected;
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "lo wo");
  (void)context_->ProcessMouseMove(at("hello world") + 300, y, 0);
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "lo world");
  (void)context_->ProcessMouseButtonUp(0, 0);
  (void)context_->ProcessMouseMove(at("h"), y, 0);
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "lo world") << "moves after the release select nothing";
}

TEST_F(FieldDrawingTest, UpAndDownMoveBetweenTextAreaLines) {
  LoadBody(kSheet, "<textarea id='area'/><input id='line'/>");
  Rml::ElementFormControlInput* area = Field("area");
  area->SetValue("abcd\nab\nabcdef");
  ASSERT_TRUE(area->Focus());
  area->SetCursorPosition(3);  // "abc|d"
  context_->Update();
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_DOWN, 0));
  EXPECT_EQ(area->GetCaretIndex(), 7) << "the shorter line's end";
  context_->ProcessKeyDown(Rml::Input::KI_DOWN, Rml::Input::KM_SHIFT);
  EXPECT_EQ(area->GetCaretIndex(), 10);
  Rml::String selected;
  area->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "\nab");
  context_->ProcessKeyDown(Rml::Input::KI_UP, 0);
  context_->ProcessKeyDown(Rml::Input::KI_UP, 0);
  EXPECT_EQ(area->GetCaretIndex(), 2);
  context_->ProcessKeyDown(Rml::Input::KI_UP, 0);
  EXPECT_EQ(area->GetCaretIndex(), 0) << "up from the first line goes to the start";
  // A one-line field leaves the arrows to the game.
  ASSERT_TRUE(Get("line")->Focus());
  EXPECT_TRUE(context_->ProcessKeyDown(Rml::Input::KI_UP, 0));
  EXPECT_TRUE(context_->ProcessKeyDown(Rml::Input::KI_DOWN, 0));
}

}  // namespace
}  // namespace vaar::test
