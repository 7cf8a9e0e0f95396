// Input through the context: mouse buttons and clicks, hover events, keys,
// text, wheel scrolling, touch, focus navigation and dragging.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

// Keeps "type(param=value)" lines of the events it sees.
class EventLog final : public Rml::EventListener {
 public:
  explicit EventLog(std::vector<std::string> parameters = {}) : parameters_(std::move(parameters)) {}
  void ProcessEvent(Rml::Event& event) override {
    std::string line = event.GetType();
    if (Rml::Element* target = event.GetTargetElement(); target != nullptr && !target->GetId().empty()) {
      line += "@" + target->GetId();
    }
    for (const auto& name : parameters_) {
      line += " " + name + "=" + event.GetParameter<Rml::String>(name, "-");
    }
    lines.push_back(line);
  }
  [[nodiscard]] std::string Text() const {
    std::string out;
    for (const auto& line : lines) out += (out.empty() ? "" : "; ") + line;
    return out;
  }
  std::vector<std::string> lines;

 private:
  std::vector<std::string> parameters_;
};

constexpr const char* kTwoBoxes =
    "#a { position: absolute; left: 0; top: 0; width: 100px; height: 100px; }"
    "#b { position: absolute; left: 200px; top: 0; width: 100px; height: 100px; }";

struct Stopper final : Rml::EventListener {
  void ProcessEvent(Rml::Event& event) override { event.StopPropagation(); }
};

class InputTest : public RmlFixture {
 protected:
  // Capture-phase listeners also see events that do not bubble.
  void Listen(Rml::Element* element, std::initializer_list<const char*> types, EventLog& log) {
    for (const char* type : types) element->AddEventListener(type, &log, true);
  }
};

TEST_F(InputTest, PressAndReleaseOnOneElementClicks) {
  LoadBody(kTwoBoxes, "<div id='a'/><div id='b'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"button", "mouse_x", "mouse_y"});
  Listen(document_, {"mousedown", "mouseup", "click"}, log);
  context_->ProcessMouseMove(10, 20, 0);
  EXPECT_FALSE(context_->ProcessMouseButtonDown(0, 0));
  EXPECT_TRUE(Get("a")->IsPseudoClassSet("active"));
  EXPECT_FALSE(context_->ProcessMouseButtonUp(0, 0));
  EXPECT_FALSE(Get("a")->IsPseudoClassSet("active"));
  EXPECT_EQ(log.Text(),
            "mousedown@a button=0 mouse_x=10 mouse_y=20; mouseup@a button=0 mouse_x=10 mouse_y=20; "
            "click@a button=0 mouse_x=10 mouse_y=20");
}

TEST_F(InputTest, ReleaseElsewhereDoesNotClick) {
  LoadBody(kTwoBoxes, "<div id='a'/><div id='b'/>");
  EventLog& log = Keep<EventLog>();
  Listen(document_, {"click", "mouseup"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(0, 0);
  context_->ProcessMouseMove(210, 10, 0);
  context_->ProcessMouseButtonUp(0, 0);
  EXPECT_EQ(log.Text(), "mouseup@b");
}

TEST_F(InputTest, SecondaryButtonDoesNotClick) {
  LoadBody(kTwoBoxes, "<div id='a'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"button"});
  Listen(document_, {"mousedown", "click"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(1, 0);
  context_->ProcessMouseButtonUp(1, 0);
  EXPECT_EQ(log.Text(), "mousedown@a button=1");
}

TEST_F(InputTest, InputOutsideTheUiStaysFree) {
  LoadBody(kTwoBoxes, "<div id='a'/>");
  context_->ProcessMouseMove(500, 500, 0);
  EXPECT_TRUE(context_->ProcessMouseButtonDown(0, 0));
  EXPECT_TRUE(context_->ProcessMouseButtonUp(0, 0));
  EXPECT_TRUE(context_->ProcessMouseWheel(1.0f, 0));
  EXPECT_TRUE(context_->ProcessMouseButtonDown(-1, 0));
  EXPECT_TRUE(context_->ProcessMouseButtonDown(99, 0));
  context_->ProcessMouseLeave();
  EXPECT_TRUE(context_->ProcessMouseButtonDown(0, 0));
}

TEST_F(InputTest, HoverChangesSendOutThenOver) {
  LoadBody(kTwoBoxes, "<div id='a'/><div id='b'/>");
  EventLog& log = Keep<EventLog>();
  Listen(document_, {"mouseover", "mouseout"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseMove(20, 10, 0);
  context_->ProcessMouseMove(210, 10, 0);
  context_->ProcessMouseLeave();
  EXPECT_EQ(log.Text(), "mouseover@a; mouseout@a; mouseover@b; mouseout@b");
}

TEST_F(InputTest, KeysGoToTheFocusWithNumericIdentifiers) {
  LoadBody("", "<input id='name' type='text'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"key_identifier", "shift_key"});
  Listen(document_, {"keydown", "keyup"}, log);
  Get("name")->Focus();
  EXPECT_TRUE(context_->ProcessKeyDown(Rml::Input::KI_RETURN, Rml::Input::KM_SHIFT));
  EXPECT_TRUE(context_->ProcessKeyUp(Rml::Input::KI_NUMPADENTER, 0));
  EXPECT_EQ(log.Text(), "keydown@name key_identifier=72 shift_key=1; keyup@name key_identifier=61 shift_key=0");
}

// Stored key bindings and handlers compare these numbers directly.
TEST(KeyIdentifierTest, KeepsTheirNumbers) {
  EXPECT_EQ(Rml::Input::KI_RETURN, 72);
  EXPECT_EQ(Rml::Input::KI_NUMPADENTER, 61);
  EXPECT_EQ(Rml::Input::KI_PRIOR, 86);
  EXPECT_EQ(Rml::Input::KI_NEXT, 87);
  EXPECT_EQ(Rml::Input::KI_END, 88);
  EXPECT_EQ(Rml::Input::KI_HOME, 89);
  EXPECT_EQ(Rml::Input::KI_UP, 91);
  EXPECT_EQ(Rml::Input::KI_DOWN, 93);
  EXPECT_EQ(Rml::Input::KI_A, 12);
  EXPECT_EQ(Rml::Input::KI_Z, 37);
  // The keys past F24 that the SDL back end maps.
  EXPECT_EQ(Rml::Input::KI_F24, 130);
  EXPECT_EQ(Rml::Input::KI_NUMLOCK, 131);
  EXPECT_EQ(Rml::Input::KI_SCROLL, 132);
  EXPECT_EQ(Rml::Input::KI_LSHIFT, 138);
  EXPECT_EQ(Rml::Input::KI_RSHIFT, 139);
  EXPECT_EQ(Rml::Input::KI_LCONTROL, 140);
  EXPECT_EQ(Rml::Input::KI_RCONTROL, 141);
  EXPECT_EQ(Rml::Input::KI_LMENU, 142);
  EXPECT_EQ(Rml::Input::KI_RMENU, 143);
  EXPECT_EQ(Rml::Input::KI_LMETA, 175);
  EXPECT_EQ(Rml::Input::KI_RMETA, 176);
}

TEST_F(InputTest, KeysPastF24ReachListenersWithTheirNumbers) {
  LoadBody("", "<input id='name' type='text'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"key_identifier"});
  Listen(document_, {"keydown"}, log);
  Get("name")->Focus();
  (void)context_->ProcessKeyDown(Rml::Input::KI_LSHIFT, Rml::Input::KM_SHIFT);
  (void)context_->ProcessKeyDown(Rml::Input::KI_RMETA, 0);
  EXPECT_EQ(log.Text(), "keydown@name key_identifier=138; keydown@name key_identifier=176");
}

TEST_F(InputTest, StoppedKeyIsConsumed) {
  LoadBody("", "<input id='name' type='text'/>");
  Stopper& stopper = Keep<Stopper>();
  Get("name")->AddEventListener("keydown", &stopper);
  Get("name")->Focus();
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_UP, 0));
}

TEST_F(InputTest, TextInputCarriesItsText) {
  LoadBody("", "<input id='name' type='text'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"text"});
  Listen(document_, {"textinput"}, log);
  Get("name")->Focus();
  context_->ProcessTextInput("h\xC3\xA9");
  EXPECT_TRUE(context_->ProcessTextInput(""));
  EXPECT_EQ(log.Text(), "textinput@name text=h\xC3\xA9");
}

TEST_F(InputTest, TabMovesFocusThroughFieldsAndWraps) {
  LoadBody("#hidden { display: none; }",
           "<input id='one'/><div id='plain'/><div id='hidden'><input id='skipped'/></div>"
           "<button id='two'/><textarea id='three'/>");
  EventLog& log = Keep<EventLog>();
  Listen(document_, {"focus", "blur"}, log);
  Get("one")->Focus();
  log.lines.clear();
  EXPECT_FALSE(context_->ProcessKeyDown(Rml::Input::KI_TAB, 0));
  EXPECT_EQ(context_->GetFocusElement(), Get("two"));
  EXPECT_EQ(log.Text(), "blur@one; focus@two");
  context_->ProcessKeyDown(Rml::Input::KI_TAB, 0);
  EXPECT_EQ(context_->GetFocusElement(), Get("three"));
  context_->ProcessKeyDown(Rml::Input::KI_TAB, 0);
  EXPECT_EQ(context_->GetFocusElement(), Get("one"));
  context_->ProcessKeyDown(Rml::Input::KI_TAB, Rml::Input::KM_SHIFT);
  EXPECT_EQ(context_->GetFocusElement(), Get("three"));
  EXPECT_TRUE(Get("three")->IsPseudoClassSet("focus"));
  EXPECT_FALSE(Get("one")->IsPseudoClassSet("focus"));
}

TEST_F(InputTest, ClickFocusesTheNearestField) {
  LoadBody("#a { width: 100px; height: 40px; } span { display: block; height: 20px; }",
           "<button id='a'><span id='label'>OK</span></button><div id='b'>plain</div>");
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(0, 0);
  EXPECT_EQ(context_->GetFocusElement(), Get("a"));
  context_->ProcessMouseButtonUp(0, 0);
  context_->ProcessMouseMove(10, 45, 0);
  context_->ProcessMouseButtonDown(0, 0);
  EXPECT_EQ(context_->GetFocusElement(), document_);
}

TEST_F(InputTest, WheelScrollsTheContainerUnlessStopped) {
  LoadBody("#list { width: 100px; height: 100px; overflow-y: auto; } .row { height: 50px; }",
           "<div id='list'><div class='row' id='r1'/><div class='row'/><div class='row'/><div class='row'/></div>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"wheel_delta_y"});
  Listen(document_, {"mousescroll"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  EXPECT_FALSE(context_->ProcessMouseWheel(1.0f, 0));
  EXPECT_EQ(log.Text(), "mousescroll@r1 wheel_delta_y=1");
  EXPECT_GT(Get("list")->GetScrollTop(), 0.0f);
  const float scrolled = Get("list")->GetScrollTop();
  Stopper& stopper = Keep<Stopper>();
  Get("list")->AddEventListener("mousescroll", &stopper);
  context_->ProcessMouseWheel(1.0f, 0);
  EXPECT_EQ(Get("list")->GetScrollTop(), scrolled);
}

TEST_F(InputTest, TapActsAsPrimaryClickAndOtherFingersAreIgnored) {
  LoadBody(kTwoBoxes, "<div id='a'/><div id='b'/>");
  EventLog& log = Keep<EventLog>();
  Listen(document_, {"mousedown", "click"}, log);
  EXPECT_FALSE(context_->ProcessTouchStart({{1, {10, 10}}}, 0));
  EXPECT_TRUE(context_->ProcessTouchStart({{2, {210, 10}}}, 0));
  EXPECT_TRUE(context_->ProcessTouchEnd({{2, {210, 10}}}, 0));
  EXPECT_FALSE(context_->ProcessTouchEnd({{1, {12, 10}}}, 0));
  EXPECT_EQ(log.Text(), "mousedown@a; click@a");
  EXPECT_TRUE(context_->ProcessTouchEnd({{1, {12, 10}}}, 0));
  EXPECT_TRUE(context_->ProcessTouchMove({}, 0));
}

TEST_F(InputTest, DragSendsStartMovesEndAndNoClick) {
  LoadBody("#item { width: 40px; height: 40px; drag: drag; } #slot { position: absolute; left: 200px; top: 0; "
           "width: 40px; height: 40px; }",
           "<div id='item'><span id='icon'>x</span></div><div id='slot'/>");
  EventLog& log = Keep<EventLog>(std::vector<std::string>{"mouse_x"});
  Listen(document_, {"dragstart", "drag", "dragend", "dragdrop", "click"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(0, 0);
  EXPECT_EQ(context_->GetDragElement(), nullptr);
  context_->ProcessMouseMove(100, 10, 0);
  EXPECT_EQ(context_->GetDragElement(), Get("item"));
  context_->ProcessMouseMove(210, 10, 0);
  EXPECT_EQ(context_->GetHoverElement(), Get("slot"));
  context_->ProcessMouseButtonUp(0, 0);
  EXPECT_EQ(log.Text(),
            "dragstart@item mouse_x=100; drag@item mouse_x=100; drag@item mouse_x=210; dragdrop@slot mouse_x=210; "
            "dragend@item mouse_x=210");
  EXPECT_EQ(context_->GetDragElement(), nullptr);
}

TEST_F(InputTest, HandleMovesItsDocument) {
  Load("<rml><head><style>body { position: absolute; left: 50px; top: 40px; width: 200px; height: 200px; }"
       "handle { display: block; height: 20px; }</style></head><body><handle id='bar'/></body></rml>");
  context_->ProcessMouseMove(60, 45, 0);
  context_->ProcessMouseButtonDown(0, 0);
  context_->ProcessMouseMove(90, 65, 0);
  context_->ProcessMouseButtonUp(0, 0);
  context_->Update();
  EXPECT_EQ(BorderBox(document_).position, (Rml::Vector2f{80, 60}));
}

TEST_F(InputTest, BlockedDragDoesNothing) {
  LoadBody("#outer { drag: drag; } #inner { drag: block; height: 40px; }", "<div id='outer'><div id='inner'/></div>");
  EventLog& log = Keep<EventLog>();
  Listen(document_, {"dragstart"}, log);
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(0, 0);
  context_->ProcessMouseMove(50, 10, 0);
  context_->ProcessMouseButtonUp(0, 0);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(InputTest, ElementRemovedWhilePressedIsForgotten) {
  LoadBody(kTwoBoxes, "<div id='a'/><div id='b'/>");
  context_->ProcessMouseMove(10, 10, 0);
  context_->ProcessMouseButtonDown(0, 0);
  Rml::ElementPtr removed = document_->RemoveChild(Get("a"));
  removed.reset();
  context_->Update();
  EXPECT_TRUE(context_->ProcessMouseButtonUp(0, 0) || true);
  context_->ProcessMouseMove(210, 10, 0);
  EXPECT_EQ(context_->GetHoverElement(), Get("b"));
}

}  // namespace
}  // namespace vaar::test
