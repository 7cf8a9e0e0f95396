// Where each kind of input goes (the focus, the hover element, the root)
// and whether the game still gets it.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

// "type@id" for each event seen in the capture phase at the context.
class RouteLog final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event& event) override {
    const Rml::Element* target = event.GetTargetElement();
    Rml::String name = "?";
    if (target != nullptr) {
      name = target->GetOwnerDocument() == target ? "#doc" : target->GetId().empty() ? target->GetTagName() : target->GetId();
    }
    text += (text.empty() ? "" : " ") + event.GetType() + "@" + name;
  }
  Rml::String text;
};

enum class Action : std::uint8_t { KeyA, KeyC, KeyV, KeyF1, KeyEscape, KeyUpA, Text, Wheel, Press, Release };

struct RouteCase {
  const char* name;
  const char* focus;  // id, "#doc", or "" for none
  int mouse_x;        // -1: the mouse left the window
  int mouse_y;
  Action action;
  const char* expected;
  bool free;
};

const RouteCase kRouteCases[] = {
    {"KeyGoesToTheFocusedField", "field", -1, 0, Action::KeyA, "keydown@field", false},
    {"ClipboardLettersTypedPlainlyAreKept", "field", -1, 0, Action::KeyC, "keydown@field", false},
    {"PasteLetterTypedPlainlyIsKept", "field", -1, 0, Action::KeyV, "keydown@field", false},
    {"KeyOnTheDocumentStaysFree", "#doc", -1, 0, Action::KeyA, "keydown@#doc", true},
    {"KeyWithoutFocusGoesToTheRoot", "", -1, 0, Action::KeyA, "keydown@#root", true},
    {"HotkeysPassThroughAField", "field", -1, 0, Action::KeyF1, "keydown@field", true},
    {"EscapePassesThroughAField", "field", -1, 0, Action::KeyEscape, "keydown@field", true},
    {"KeyUpGoesToTheFocus", "btn", -1, 0, Action::KeyUpA, "keyup@btn", true},
    {"TextIsTypedIntoTheField", "field", 10, 10, Action::Text, "textinput@field change@field", false},
    {"TextOnAButtonStaysFree", "btn", -1, 0, Action::Text, "textinput@btn", true},
    {"WheelGoesToTheHoverNotTheFocus", "field", 10, 10, Action::Wheel, "mousescroll@a", false},
    {"WheelOutsideTheUiIsFree", "field", 500, 500, Action::Wheel, "", true},
    {"PressFocusesTheNearestFocusable", "field", 210, 10, Action::Press, "blur@field focus@btn mousedown@btn", false},
    {"PressOnPlainBoxFocusesItsDocument", "field", 10, 10, Action::Press, "blur@field focus@#doc mousedown@a",
     false},
    {"PressOutsideTheUiKeepsTheFocus", "field", 500, 500, Action::Press, "", true},
    {"PressAfterTheMouseLeftIsFree", "", -1, 0, Action::Press, "", true},
    {"ReleaseWithoutPressDoesNotClick", "", 10, 10, Action::Release, "mouseup@a", false},
};

class InputRoutingTest : public RmlFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(InputRoutingTest, ReachesItsTarget) {
  const RouteCase& c = GetParam();
  LoadBody("#a { position: absolute; left: 0; top: 0; width: 100px; height: 100px; }"
           "#btn { position: absolute; left: 200px; top: 0; width: 100px; height: 100px; }"
           "#field { position: absolute; left: 0; top: 200px; width: 100px; height: 20px; }",
           "<div id='a'>box</div><button id='btn'/><input id='field'/>");
  const Rml::String focus = c.focus;
  if (focus == "#doc") ASSERT_TRUE(document_->Focus());
  else if (!focus.empty()) ASSERT_TRUE(Get(c.focus)->Focus());
  else if (Rml::Element* shown_focus = context_->GetFocusElement()) shown_focus->Blur();
  if (c.mouse_x >= 0) (void)context_->ProcessMouseMove(c.mouse_x, c.mouse_y, 0);
  else context_->ProcessMouseLeave();
  RouteLog& log = Keep<RouteLog>();
  for (const char* type : {"keydown", "keyup", "textinput", "change", "mousescroll", "mousedown", "mouseup", "click",
                           "focus", "blur"}) {
    // The capture phase passes the root even for events that do not bubble.
    context_->AddEventListener(type, &log, true);
  }
  bool free = true;
  switch (c.action) {
    case Action::KeyA: free = context_->ProcessKeyDown(Rml::Input::KI_A, 0); break;
    case Action::KeyC: free = context_->ProcessKeyDown(Rml::Input::KI_C, 0); break;
    case Action::KeyV: free = context_->ProcessKeyDown(Rml::Input::KI_V, 0); break;
    case Action::KeyF1: free = context_->ProcessKeyDown(Rml::Input::KI_F1, 0); break;
    case Action::KeyEscape: free = context_->ProcessKeyDown(Rml::Input::KI_ESCAPE, 0); break;
    case Action::KeyUpA: free = context_->ProcessKeyUp(Rml::Input::KI_A, 0); break;
    case Action::Text: free = context_->ProcessTextInput("q"); break;
    case Action::Wheel: free = context_->ProcessMouseWheel(1.0f, 0); break;
    case Action::Press: free = context_->ProcessMouseButtonDown(0, 0); break;
    case Action::Release: free = context_->ProcessMouseButtonUp(0, 0); break;
  }
  EXPECT_EQ(log.text, c.expected);
  EXPECT_EQ(free, c.free);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputRoutingTest, ::testing::ValuesIn(kRouteCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vaar::test
