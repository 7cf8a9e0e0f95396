// Keyboard navigation: Tab / Shift+Tab through focusable elements, Return
// on a focused control, which keys stay free for the game, and the focused
// element each document remembers.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

class ClickLog final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override {
    Rml::Element* target = event.GetTargetElement();
    clicks += "!" + (target != nullptr ? target->GetId() : Rml::String("?"));
  }
  Rml::String clicks;
};

struct NavigationCase {
  const char* name;
  const char* body;
  const char* start;  // id to focus first; "#doc" the document, "" nothing
  // t Tab, T Shift+Tab, r Return, n keypad Enter
  const char* keys;
  // After each key: the focus id ("#doc", "-" for none), then "!id" per
  // click and "~" when the key stayed free for the game.
  const char* expected;
};

constexpr const char* kThreeFields = "<input id='one'/><div id='plain'>x</div><button id='two'/><textarea id='three'/>";

const NavigationCase kNavigationCases[] = {
    {"TabFollowsDocumentOrderAndWraps", kThreeFields, "one", "ttt", "two three one"},
    {"ShiftTabGoesBackAndWraps", kThreeFields, "one", "TTT", "three two one"},
    {"PositiveTabIndexComesFirst",
     "<button id='a'/><button id='b' tabindex='2'/><button id='c' tabindex='1'/><div id='d' tabindex='0'>d</div>",
     "c", "ttttT", "b a d c d"},
    {"NegativeTabIndexIsSkipped", "<button id='a'/><button id='x' tabindex='-1'/><button id='b'/>", "a", "tt",
     "b a"},
    {"DisabledAndHiddenAreSkipped",
     "<button id='a'/><button id='d' disabled='disabled'/><div style='display: none'><button id='h'/></div>"
     "<div style='visibility: hidden'><button id='v'/></div><button id='b'/>",
     "a", "tt", "b a"},
    {"FromTheDocumentTabGoesToTheFirst", kThreeFields, "#doc", "t", "one"},
    {"FromTheDocumentShiftTabGoesToTheLast", kThreeFields, "#doc", "T", "three"},
    {"NothingFocusableLeavesTabFree", "<div id='a'>text</div>", "#doc", "t", "#doc~"},
    {"WithoutFocusTabIsFree", kThreeFields, "", "t", "-~"},
    {"ReturnClicksAFocusedButton", "<button id='a'/><button id='b'/>", "a", "rtn", "a!a b b!b"},
    {"ReturnClicksATabIndexElement", "<div id='row' tabindex='0'>row</div>", "row", "r", "row!row"},
    {"ReturnInATextFieldStaysFree", "<input id='f' type='text'/>", "f", "rn", "f~ f~"},
    {"ReturnOnTheDocumentStaysFree", "<button id='a'/>", "#doc", "r", "#doc~"},
    {"ReturnOnADisabledButtonStaysFree", "<button id='a' disabled='disabled'/>", "a", "r", "a~"},
};

class NavigationTest : public RmlFixture, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, MovesFocusAndActivates) {
  const NavigationCase& c = GetParam();
  LoadBody("button, input, textarea, div { height: 20px; width: 50px; }", c.body);
  ClickLog& log = Keep<ClickLog>();
  document_->AddEventListener("click", &log);
  const Rml::String start = c.start;
  if (start == "#doc") {
    ASSERT_TRUE(document_->Focus());
  } else if (!start.empty()) {
    ASSERT_NE(Get(c.start), nullptr);
    ASSERT_TRUE(Get(c.start)->Focus());
  } else if (Rml::Element* shown_focus = context_->GetFocusElement()) {
    shown_focus->Blur();
  }
  Rml::String trace;
  for (const char* key = c.keys; *key != '\0'; ++key) {
    bool free = true;
    switch (*key) {
      case 't': free = context_->ProcessKeyDown(Rml::Input::KI_TAB, 0); break;
      case 'T': free = context_->ProcessKeyDown(Rml::Input::KI_TAB, Rml::Input::KM_SHIFT); break;
      case 'r': free = context_->ProcessKeyDown(Rml::Input::KI_RETURN, 0); break;
      default: free = context_->ProcessKeyDown(Rml::Input::KI_NUMPADENTER, 0); break;
    }
    Rml::Element* focus = context_->GetFocusElement();
    if (!trace.empty()) trace += ' ';
    trace += focus == nullptr ? "-" : focus == document_ ? "#doc" : focus->GetId();
    trace += log.clicks;
    log.clicks.clear();
    if (free) trace += '~';
  }
  EXPECT_EQ(trace, c.expected) << "keys " << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Cases, NavigationTest, ::testing::ValuesIn(kNavigationCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

class FocusTest : public RmlFixture {};

TEST_F(FocusTest, ReturnTogglesAFocusedCheckbox) {
  LoadBody("", "<input id='box' type='checkbox'/>");
  Rml::Element* box = Get("box");
  ASSERT_TRUE(box->Focus());
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_RETURN, 0));
  EXPECT_TRUE(box->HasAttribute("checked"));
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_NUMPADENTER, 0));
  EXPECT_FALSE(box->HasAttribute("checked"));
}

// A listener that handles Return itself, or moves the focus while the key
// runs, keeps the click from the element that saw the key.
class FocusMover final : public Rml::EventListener {
 public:
  explicit FocusMover(Rml::Element* to) : to_(to) {}
  void ProcessEvent(Rml::Event&) override { (void)to_->Focus(); }

 private:
  Rml::Element* to_;
};

TEST_F(FocusTest, KeyListenersComeBeforeNavigation) {
  LoadBody("", "<button id='a'/><button id='b'/><button id='c'/>");
  ClickLog& log = Keep<ClickLog>();
  document_->AddEventListener("click", &log);
  FocusMover& mover = Keep<FocusMover>(Get("c"));
  Get("a")->AddEventListener("keydown", &mover);
  ASSERT_TRUE(Get("a")->Focus());
  EXPECT_TRUE(context_->ProcessKeyDown(Rml::Input::KI_RETURN, 0));
  EXPECT_EQ(context_->GetFocusElement(), Get("c"));
  EXPECT_EQ(log.clicks, "");

  struct Stopper final : Rml::EventListener {
    void ProcessEvent(Rml::Event& event) override { event.StopPropagation(); }
  };
  Stopper& stopper = Keep<Stopper>();
  Get("c")->AddEventListener("keydown", &stopper);
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_TAB, 0));
  EXPECT_EQ(context_->GetFocusElement(), Get("c"));
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_RETURN, 0));
  EXPECT_EQ(log.clicks, "");
}

TEST_F(FocusTest, TabLeavesATextAreaWithoutTyping) {
  LoadBody("", "<textarea id='notes'/><button id='ok'/>");
  auto* notes = dynamic_cast<Rml::ElementFormControlInput*>(Get("notes"));
  ASSERT_TRUE(notes->Focus());
  (void)context_->ProcessTextInput("ab");
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_TAB, 0));
  EXPECT_EQ(context_->GetFocusElement(), Get("ok"));
  EXPECT_EQ(notes->GetValue(), "ab");
}

TEST_F(FocusTest, FocusStaysInItsDocument) {
  LoadBody("", "<button id='a'/>");
  Rml::ElementDocument* first = document_;
  Rml::ElementDocument* second = context_->LoadDocumentFromMemory("<rml><body><button id='b'/></body></rml>");
  second->Show();
  context_->Update();
  ASSERT_TRUE(first->GetElementById("a")->Focus());
  context_->ProcessKeyDown(Rml::Input::KI_TAB, 0);
  EXPECT_EQ(context_->GetFocusElement(), first->GetElementById("a"));
}

// Two documents with a field each: the focus moves from the first to the
// second.
class FocusLeafTest : public FocusTest {
 protected:
  void SetUp() override {
    FocusTest::SetUp();
    LoadBody("", "<div id='panel'><input id='a'/></div><div id='side'/>");
    first_ = document_;
    second_ = context_->LoadDocumentFromMemory("<rml><body><input id='b'/></body></rml>");
    second_->Show();
    context_->Update();
    a_ = first_->GetElementById("a");
    b_ = second_->GetElementById("b");
    ASSERT_TRUE(a_->Focus());
    ASSERT_TRUE(b_->Focus());
  }
  Rml::ElementDocument* first_ = nullptr;
  Rml::ElementDocument* second_ = nullptr;
  Rml::Element* a_ = nullptr;
  Rml::Element* b_ = nullptr;
};

TEST_F(FocusLeafTest, EachDocumentRemembersItsFocusedElement) {
  EXPECT_EQ(context_->GetFocusElement(), b_);
  EXPECT_EQ(second_->GetFocusLeafNode(), b_);
  EXPECT_EQ(first_->GetFocusLeafNode(), a_) << "kept while the other document has the focus";
  EXPECT_FALSE(a_->IsPseudoClassSet("focus"));
  // Elements on the chain lead to the leaf; others are their own leaf.
  EXPECT_EQ(first_->GetElementById("panel")->GetFocusLeafNode(), a_);
  EXPECT_EQ(first_->GetElementById("side")->GetFocusLeafNode(), first_->GetElementById("side"));
  EXPECT_EQ(a_->GetFocusLeafNode(), a_);
}

TEST_F(FocusLeafTest, BlurringABackgroundLeafLeavesTheContextFocusAlone) {
  a_->Blur();
  EXPECT_EQ(first_->GetFocusLeafNode(), first_);
  EXPECT_EQ(context_->GetFocusElement(), b_);
  EXPECT_TRUE(b_->IsPseudoClassSet("focus"));
}

TEST_F(FocusLeafTest, BlurringTheFocusForgetsItInItsDocument) {
  b_->Blur();
  EXPECT_EQ(context_->GetFocusElement(), nullptr);
  EXPECT_EQ(second_->GetFocusLeafNode(), second_);
  EXPECT_EQ(first_->GetFocusLeafNode(), a_);
}

TEST_F(FocusLeafTest, ShowingADocumentAgainGivesTheFocusBackToItsLeaf) {
  first_->Show();
  EXPECT_EQ(context_->GetFocusElement(), a_);
  // Asked to focus the document itself, the document takes it.
  second_->Show(Rml::ModalFlag::None, Rml::FocusFlag::Document);
  EXPECT_EQ(context_->GetFocusElement(), second_);
  // Without a leaf, Auto focuses the document.
  b_->Blur();
  second_->Hide();
  second_->Show();
  EXPECT_EQ(context_->GetFocusElement(), second_);
}

TEST_F(FocusLeafTest, HidingTheFocusedDocumentForgetsItsLeaf) {
  second_->Hide();
  EXPECT_EQ(context_->GetFocusElement(), nullptr);
  EXPECT_EQ(second_->GetFocusLeafNode(), second_);
}

TEST_F(FocusLeafTest, RemovedLeafNoLongerCounts) {
  Rml::ElementPtr removed = a_->GetParentNode()->RemoveChild(a_);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(first_->GetFocusLeafNode(), first_) << "detached but alive";
  removed.reset();
  EXPECT_EQ(first_->GetFocusLeafNode(), first_);
  Rml::Element* detached_parent = second_;
  Rml::ElementPtr gone = detached_parent->RemoveChild(b_);
  EXPECT_EQ(context_->GetFocusElement(), nullptr);
  EXPECT_EQ(second_->GetFocusLeafNode(), second_);
}

}  // namespace
}  // namespace vaar::test
