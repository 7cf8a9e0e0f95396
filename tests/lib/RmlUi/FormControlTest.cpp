// Text fields, password fields and checkboxes: typing, caret and selection,
// clipboard, change events and the keys they keep from the game.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

class Clipboard final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
  void SetClipboardText(const Rml::String& value) override { text = value; }
  void GetClipboardText(Rml::String& value) override { value = text; }
  Rml::String text;
};

class ChangeLog final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override { values.push_back(event.GetParameter<Rml::String>("value", "-")); }
  std::vector<Rml::String> values;
};

class FormControlTest : public RmlFixture {
 protected:
  Rml::ElementFormControlInput* Field(const char* id) {
    return dynamic_cast<Rml::ElementFormControlInput*>(Get(id));
  }
  void Type(const char* text) { (void)context_->ProcessTextInput(text); }
  bool Key(Rml::Input::KeyIdentifier key, int modifiers = 0) { return context_->ProcessKeyDown(key, modifiers); }
  Rml::String Shown(Rml::Element* element) {
    for (int i = 0; i < element->GetNumChildren(); ++i) {
      if (auto* text = dynamic_cast<Rml::ElementText*>(element->GetChild(i))) return text->GetText();
    }
    return "";
  }
};

TEST_F(FormControlTest, TypingEditsAtTheCaretAndReportsChanges) {
  LoadBody("", "<input id='name' type='text' value='ab'/>");
  Rml::ElementFormControlInput* field = Field("name");
  ASSERT_NE(field, nullptr);
  ChangeLog& log = Keep<ChangeLog>();
  field->AddEventListener("change", &log);
  field->Focus();
  field->SetSelectionRange(1, 1);
  Type("X\xC3\xA9");
  EXPECT_EQ(field->GetValue(), "aX\xC3\xA9" "b");
  EXPECT_EQ(field->GetCaretIndex(), 3);
  EXPECT_FALSE(Key(Rml::Input::KI_BACK));
  EXPECT_FALSE(Key(Rml::Input::KI_HOME));
  EXPECT_FALSE(Key(Rml::Input::KI_DELETE));
  EXPECT_EQ(field->GetValue(), "Xb");
  EXPECT_EQ(Shown(field), "Xb");
  EXPECT_EQ(log.values, (std::vector<Rml::String>{"aX\xC3\xA9" "b", "aXb", "Xb"}));
}

TEST_F(FormControlTest, SelectionIsReplacedAndReadBack) {
  LoadBody("", "<input id='name' type='text' value='hello world'/>");
  Rml::ElementFormControlInput* field = Field("name");
  field->Focus();
  field->SetSelectionRange(6, 99);
  int begin = -1;
  int end = -1;
  Rml::String selected;
  field->GetSelection(&begin, &end, &selected);
  EXPECT_EQ(begin, 6);
  EXPECT_EQ(end, 11);
  EXPECT_EQ(selected, "world");
  Type("there");
  EXPECT_EQ(field->GetValue(), "hello there");
  Key(Rml::Input::KI_LEFT, Rml::Input::KM_SHIFT);
  Key(Rml::Input::KI_LEFT, Rml::Input::KM_SHIFT);
  field->GetSelection(nullptr, nullptr, &selected);
  EXPECT_EQ(selected, "re");
  Key(Rml::Input::KI_A, Rml::Input::KM_CTRL);
  field->GetSelection(&begin, &end, nullptr);
  EXPECT_EQ(begin, 0);
  EXPECT_EQ(end, 11);
}

TEST_F(FormControlTest, ClipboardCopiesCutsAndPastesOneLine) {
  Clipboard& clipboard = Keep<Clipboard>();
  Rml::SetSystemInterface(&clipboard);
  LoadBody("", "<input id='name' type='text' value='copy me'/>");
  Rml::ElementFormControlInput* field = Field("name");
  field->Focus();
  field->SetSelectionRange(0, 4);
  Key(Rml::Input::KI_C, Rml::Input::KM_CTRL);
  EXPECT_EQ(clipboard.text, "copy");
  Key(Rml::Input::KI_X, Rml::Input::KM_CTRL);
  EXPECT_EQ(field->GetValue(), " me");
  clipboard.text = "two\nlines\x01";
  Key(Rml::Input::KI_END);
  Key(Rml::Input::KI_V, Rml::Input::KM_CTRL);
  EXPECT_EQ(field->GetValue(), " metwo lines");
  Rml::SetSystemInterface(&log_);
}

TEST_F(FormControlTest, PasswordsShowBulletsAndStayOffTheClipboard) {
  Clipboard& clipboard = Keep<Clipboard>();
  Rml::SetSystemInterface(&clipboard);
  LoadBody("", "<input id='pw' type='password'/>");
  Rml::ElementFormControlInput* field = Field("pw");
  field->Focus();
  Type("s3cr\xC3\xA9t");
  EXPECT_EQ(field->GetValue(), "s3cr\xC3\xA9t");
  EXPECT_EQ(Shown(field), "******");
  Key(Rml::Input::KI_A, Rml::Input::KM_CTRL);
  Key(Rml::Input::KI_C, Rml::Input::KM_CTRL);
  EXPECT_EQ(clipboard.text, "");
  Rml::SetSystemInterface(&log_);
}

TEST_F(FormControlTest, LimitsAndControlCharacters) {
  LoadBody("", "<input id='n' type='text' maxlength='4'/><textarea id='t'/>");
  Field("n")->Focus();
  Type("ab\ncdef");
  EXPECT_EQ(Field("n")->GetValue(), "abcd");
  Field("t")->Focus();
  Type("one\ntwo\x07");
  EXPECT_EQ(Field("t")->GetValue(), "one\ntwo");
}

// While typing, letters must not reach the game's hotkeys; Enter, Tab,
// Escape and function keys still do.
TEST_F(FormControlTest, FieldsKeepTypingKeysFromTheGame) {
  LoadBody("", "<input id='name' type='text'/><div id='plain' tabindex='0'/>");
  Field("name")->Focus();
  EXPECT_FALSE(Key(Rml::Input::KI_W));
  EXPECT_TRUE(Key(Rml::Input::KI_RETURN));
  EXPECT_TRUE(Key(Rml::Input::KI_ESCAPE));
  EXPECT_TRUE(Key(Rml::Input::KI_F5));
  EXPECT_FALSE(context_->ProcessTextInput("w"));
  Get("plain")->Focus();
  EXPECT_TRUE(Key(Rml::Input::KI_W));
  EXPECT_TRUE(context_->ProcessTextInput("w"));
}

TEST_F(FormControlTest, CheckboxTogglesOnClick) {
  LoadBody("input { display: block; width: 20px; height: 20px; }", "<input id='c' type='checkbox' value='yes'/>");
  ChangeLog& log = Keep<ChangeLog>();
  Get("c")->AddEventListener("change", &log);
  context_->ProcessMouseMove(5, 5, 0);
  context_->ProcessMouseButtonDown(0, 0);
  context_->ProcessMouseButtonUp(0, 0);
  EXPECT_TRUE(Get("c")->IsPseudoClassSet("checked"));
  Get("c")->Click();
  EXPECT_FALSE(Get("c")->HasAttribute("checked"));
  EXPECT_EQ(log.values, (std::vector<Rml::String>{"yes", ""}));
}

TEST_F(FormControlTest, TypedTextReachesABoundVariable) {
  Rml::String name = "old";
  Rml::DataModelConstructor constructor = context_->CreateDataModel("login");
  ASSERT_TRUE(constructor.Bind("name", &name));
  LoadBody("", "<div data-model='login'><input id='name' type='text' data-value='name'/><p id='echo'>{{ name }}</p></div>");
  context_->Update();
  EXPECT_EQ(Field("name")->GetValue(), "old");
  EXPECT_EQ(Shown(Field("name")), "old");
  Field("name")->Focus();
  Field("name")->SetSelectionRange(0, 3);
  Type("new");
  EXPECT_EQ(name, "new");
  context_->Update();
  EXPECT_EQ(Shown(Get("echo")), "new");
}

}  // namespace
}  // namespace vaar::test
