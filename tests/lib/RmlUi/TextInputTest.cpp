// Text input of focused fields: activation of the text input handler and
// the system keyboard, IME composition driven the way the SDL back end
// drives it, and the caret's place for the candidate window.
#include <map>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

int CodePoints(std::string_view text) {
  int count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// Records keyboard activation; time is set by the test.
class Host final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
  double GetElapsedTime() override { return now; }
  void ActivateKeyboard(Rml::Vector2f caret, float line_height) override {
    carets.push_back(caret);
    heights.push_back(line_height);
    log.push_back("keyboard-on");
    keyboard_active = true;
  }
  void DeactivateKeyboard() override {
    log.push_back("keyboard-off");
    keyboard_active = false;
  }
  double now = 10.0;
  bool keyboard_active = false;
  std::vector<Rml::Vector2f> carets;
  std::vector<float> heights;
  std::vector<std::string> log;
};

// An input method back end: remembers the active field and applies
// composition edits the way the SDL back end does.
class Ime final : public Rml::TextInputHandler {
 public:
  explicit Ime(Host& host) : host_(host) {}
  void OnActivate(Rml::TextInputContext* context) override {
    Rml::Context* ui = Rml::GetContext("test");
    const Rml::Element* focus = ui != nullptr ? ui->GetFocusElement() : nullptr;
    names[context] = focus != nullptr ? focus->GetId() : "?";
    active = context;
    host_.log.push_back("activate:" + names[context]);
  }
  void OnDeactivate(Rml::TextInputContext* context) override {
    host_.log.push_back("deactivate:" + names[context]);
    if (active == context) active = nullptr;
  }
  void OnDestroy(Rml::TextInputContext* context) override {
    host_.log.push_back("destroy:" + names[context]);
    if (active == context) active = nullptr;
  }

  // One editing event: the composition text, the cursor's start in it and
  // the length of the editor's selection there.
  void Edit(std::string_view text, int start, int length) {
    if (active == nullptr) return;
    const int n = CodePoints(text);
    const bool was_composing = composition_start != composition_end;
    if (!was_composing) active->GetSelectionRange(composition_start, composition_end);
    if (n > 0 || was_composing) active->SetText(text, composition_start, composition_end);
    composition_end = composition_start + n;
    active->SetCompositionRange(composition_start, composition_end);
    if (n > 0 && start >= 0 && length >= 0) {
      active->SetSelectionRange(composition_start + start, composition_start + start + length);
      return;
    }
    if (was_composing) {
      active->SetCursorPosition(composition_end);
      if (n == 0) active->CommitComposition("");
    }
  }

  Rml::TextInputContext* active = nullptr;
  int composition_start = 0;
  int composition_end = 0;
  std::map<const Rml::TextInputContext*, std::string> names;

 private:
  Host& host_;
};

class TextInputTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    Rml::SetSystemInterface(&host_);
    Rml::SetTextInputHandler(&ime_);
  }
  void TearDown() override {
    RmlFixture::TearDown();
    Rml::SetTextInputHandler(nullptr);
  }
  Rml::ElementFormControlInput* Field(const char* id) { return dynamic_cast<Rml::ElementFormControlInput*>(Get(id)); }
  std::string Log() {
    std::string out;
    for (const auto& line : host_.log) out += (out.empty() ? "" : " ") + line;
    host_.log.clear();
    return out;
  }

  Host host_;
  Ime ime_{host_};
};

struct ActivationCase {
  const char* name;
  const char* body;
  // Steps separated by spaces: focus:id, blur:id, disable:id, remove:id,
  // destroy:id (remove and free), hide (the document), unload, close (the
  // context).
  const char* steps;
  const char* expected;  // the host's log after all steps
};

const ActivationCase kActivationCases[] = {
    {"FocusActivatesAndBlurEnds", "<input id='a'/>", "focus:a blur:a",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"FocusMovesBetweenFields", "<input id='a'/><textarea id='b'/>", "focus:a focus:b",
     "activate:a keyboard-on deactivate:a keyboard-off activate:b keyboard-on"},
    {"PasswordFieldsTakeText", "<input id='p' type='password'/>", "focus:p", "activate:p keyboard-on"},
    {"ButtonsAndCheckboxesDoNot", "<button id='b'/><input id='c' type='checkbox'/>", "focus:b focus:c", ""},
    {"MovingToAButtonEnds", "<input id='a'/><button id='b'/>", "focus:a focus:b",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"DisabledFieldsDoNot", "<input id='a'/>", "disable:a focus:a", ""},
    {"HidingTheDocumentEnds", "<input id='a'/>", "focus:a hide",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"LeavingTheTreeEnds", "<div id='box'><input id='a'/></div>", "focus:a remove:box",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"DestroyedFieldEnds", "<input id='a'/>", "focus:a destroy:a",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"UnloadingTheDocumentEnds", "<input id='a'/>", "focus:a unload",
     "activate:a keyboard-on deactivate:a keyboard-off"},
    {"RemovingTheContextDestroysTheActiveField", "<input id='a'/>", "focus:a close",
     "activate:a keyboard-on destroy:a keyboard-off"},
};

class ActivationTest : public TextInputTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, FollowsFocus) {
  const ActivationCase& c = GetParam();
  LoadBody("", c.body);
  host_.log.clear();
  std::vector<Rml::ElementPtr> removed;
  std::string steps = c.steps;
  std::size_t at = 0;
  while (at < steps.size()) {
    std::size_t end = steps.find(' ', at);
    if (end == std::string::npos) end = steps.size();
    const std::string step = steps.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = step.find(':');
    const std::string verb = step.substr(0, colon);
    Rml::Element* element = colon == std::string::npos ? nullptr : Get(step.substr(colon + 1));
    if (verb == "focus") (void)element->Focus();
    else if (verb == "blur") element->Blur();
    else if (verb == "disable") element->SetAttribute("disabled", "disabled");
    else if (verb == "remove") removed.push_back(element->GetParentNode()->RemoveChild(element));
    else if (verb == "destroy") element->GetParentNode()->RemoveChild(element).reset();
    else if (verb == "hide") document_->Hide();
    else if (verb == "unload") context_->UnloadDocument(document_);
    else if (verb == "close") { EXPECT_TRUE(Rml::RemoveContext("test")); }
  }
  EXPECT_EQ(Log(), c.expected) << "steps " << c.steps;
  EXPECT_EQ(host_.keyboard_active, ime_.active != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivationTest, ::testing::ValuesIn(kActivationCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TextInputTest, CompositionReplacesTheSelectionAndCommitsAsText) {
  LoadBody("", "<input id='f' value='hello world'/>");
  Rml::ElementFormControlInput* field = Field("f");
  ASSERT_TRUE(field->Focus());
  ASSERT_NE(ime_.active, nullptr);
  field->SetSelectionRange(5, 7);
  int begin = -1;
  int end = -1;

  ime_.Edit("ka", 2, 0);
  EXPECT_EQ(field->GetValue(), "hellokaorld");
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, 5);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(field->GetCaretIndex(), 7);

  ime_.Edit("\xE3\x81\x8B", 1, 0);  // one character replaces the range
  EXPECT_EQ(field->GetValue(), "hello\xE3\x81\x8Borld");
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, 5);
  EXPECT_EQ(end, 6);

  ime_.Edit("", 0, 0);  // the editor is done: the composition goes
  EXPECT_EQ(field->GetValue(), "helloorld");
  EXPECT_EQ(field->GetCaretIndex(), 5);
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, end);

  EXPECT_FALSE(context_->ProcessTextInput("\xE3\x81\x8B"));  // the commit
  EXPECT_EQ(field->GetValue(), "hello\xE3\x81\x8Borld");
  EXPECT_EQ(field->GetCaretIndex(), 6);
}

TEST_F(TextInputTest, FocusLostWhileComposingKeepsTheTextAndEndsTheMarking) {
  LoadBody("", "<input id='f' value='ab'/><input id='g'/>");
  Rml::ElementFormControlInput* field = Field("f");
  ASSERT_TRUE(field->Focus());
  field->SetCursorPosition(2);
  ime_.Edit("xy", 2, 0);
  ASSERT_TRUE(Get("g")->Focus());
  EXPECT_EQ(field->GetValue(), "abxy");
  int begin = -1;
  int end = -1;
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, end);
  // The handler hears the field go before the next one comes.
  EXPECT_EQ(Log(), "activate:f keyboard-on deactivate:f keyboard-off activate:g keyboard-on");
}

TEST_F(TextInputTest, EditorSelectionInsideTheComposition) {
  LoadBody("", "<input id='f' value='ab'/>");
  Rml::ElementFormControlInput* field = Field("f");
  ASSERT_TRUE(field->Focus());
  field->SetSelectionRange(1, 1);
  ime_.Edit("xyz", 1, 2);
  int begin = -1;
  int end = -1;
  Rml::String selected;
  field->GetSelection(&begin, &end, &selected);
  EXPECT_EQ(begin, 2);
  EXPECT_EQ(end, 4);
  EXPECT_EQ(selected, "yz");
  EXPECT_EQ(field->GetValue(), "axyzb");
}

TEST_F(TextInputTest, CompositionKeepsTheFieldsRules) {
  LoadBody("", "<input id='f' maxlength='4' value='ab'/>");
  Rml::ElementFormControlInput* field = Field("f");
  ASSERT_TRUE(field->Focus());
  field->SetSelectionRange(2, 2);
  // Control characters never reach a one-line value; maxlength still holds.
  ime_.active->SetText("c\nd\x01" "ef", 2, 2);
  EXPECT_EQ(field->GetValue(), "abcd");
  // Out-of-range indices are clamped, never read past the value.
  ime_.active->SetText("Z", -5, 99);
  EXPECT_EQ(field->GetValue(), "Z");
  ime_.active->SetCompositionRange(3, -2);
  int begin = -1;
  int end = -1;
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, 0);
  EXPECT_EQ(end, 1);
  ime_.active->CommitComposition("Q");
  EXPECT_EQ(field->GetValue(), "Q");
  field->GetCompositionRange(&begin, &end);
  EXPECT_EQ(begin, end);
}

TEST_F(TextInputTest, BoundingBoxIsTheFieldsBorderBox) {
  LoadBody("#f { margin-left: 30px; width: 100px; height: 20px; }", "<input id='f'/>");
  ASSERT_TRUE(Get("f")->Focus());
  Rml::Rectanglef box;
  ASSERT_TRUE(ime_.active->GetBoundingBox(box));
  EXPECT_EQ(box.position, BorderBox(Get("f")).position);
  EXPECT_EQ(box.size, BorderBox(Get("f")).size);
}

TEST_F(TextInputTest, CandidateWindowFollowsTheCaret) {
  LoadBody("#f { margin-left: 30px; width: 300px; padding: 2px 4px; font-size: 16px; }", "<input id='f'/>");
  Rml::ElementFormControlInput* field = Field("f");
  ASSERT_TRUE(field->Focus());
  ASSERT_EQ(host_.carets.size(), 1u);
  const Rml::Vector2f content = field->GetAbsoluteOffset(Rml::BoxArea::Content);
  EXPECT_FLOAT_EQ(host_.carets[0].x, content.x);
  EXPECT_FLOAT_EQ(host_.carets[0].y, content.y);
  EXPECT_GT(host_.heights[0], 10.0f);
  (void)context_->ProcessTextInput("abc");
  context_->Update();
  ASSERT_EQ(host_.carets.size(), 2u);
  EXPECT_NEAR(host_.carets[1].x, content.x + static_cast<float>(Rml::ElementUtilities::GetStringWidth(field, "abc")),
              1.0f);
  // Nothing moved: the host is not told again.
  context_->Update();
  EXPECT_EQ(host_.carets.size(), 2u);
}

}  // namespace
}  // namespace vaar::test
