// Events: routing through capture, target and bubble phases, listeners that
// change the tree while an event runs, and parameter conversion.
#include <functional>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

const char* PhaseName(Rml::EventPhase phase) {
  switch (phase) {
    case Rml::EventPhase::Capture: return "C";
    case Rml::EventPhase::Target: return "T";
    case Rml::EventPhase::Bubble: return "B";
    default: return "?";
  }
}

// Writes "element:phase" for each call and runs an optional action.
class Recorder final : public Rml::EventListener {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void ProcessEvent(Rml::Event& event) override {
    log_.push_back(name_ + ":" + PhaseName(event.GetPhase()));
    if (action) action(event);
  }
  std::function<void(Rml::Event&)> action;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : " ") + part;
  return out;
}

struct RoutingCase {
  const char* name;
  const char* type;
  const char* stop_at;     // "element:phase" whose listener stops propagation, or ""
  bool immediate;          // stop immediately instead of after the element
  bool completes;          // DispatchEvent's answer
  const char* expected;
};

class EventRoutingTest : public RmlFixture, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(EventRoutingTest, RoutesThroughPhases) {
  const RoutingCase& c = GetParam();
  LoadBody("", "<div id='outer'><div id='inner'/></div>");
  std::vector<std::string>& log = Keep<std::vector<std::string>>();
  std::vector<Recorder*> recorders;
  auto make = [&](const std::string& name) {
    recorders.push_back(&Keep<Recorder>(log, name));
    Recorder* recorder = recorders.back();
    const std::string stop = c.stop_at;
    const bool immediate = c.immediate;
    recorder->action = [&log, stop, immediate](Rml::Event& event) {
      if (!log.empty() && log.back() == stop) {
        if (immediate) event.StopImmediatePropagation();
        else event.StopPropagation();
      }
    };
    return recorder;
  };
  auto attach = [&](Rml::Element* element, const std::string& name, bool capture) {
    element->AddEventListener(c.type, make(name + (capture ? "/c" : "/b")), capture);
  };
  context_->AddEventListener(c.type, make("context"), true);
  for (const char* id : {"outer", "inner"}) {
    attach(Get(id), id, true);
    attach(Get(id), id, false);
  }
  attach(document_, "body", true);
  attach(document_, "body", false);

  const bool completed = Get("inner")->DispatchEvent(c.type, {});
  EXPECT_EQ(Join(log), c.expected) << c.name;
  EXPECT_EQ(completed, c.completes);
  context_->RemoveEventListener(c.type, recorders.front(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventRoutingTest,
    ::testing::Values(
        RoutingCase{"click_bubbles", "click", "", false, true,
                    "context:C body/c:C outer/c:C inner/c:T inner/b:T outer/b:B body/b:B"},
        RoutingCase{"focus_stays_on_target", "focus", "", false, true, "context:C body/c:C outer/c:C inner/c:T inner/b:T"},
        RoutingCase{"custom_type_bubbles", "inventory_changed", "", false, true,
                    "context:C body/c:C outer/c:C inner/c:T inner/b:T outer/b:B body/b:B"},
        RoutingCase{"stopped_in_capture", "click", "outer/c:C", false, false, "context:C body/c:C outer/c:C"},
        RoutingCase{"context_capture_sees_first", "mousedown", "context:C", false, false, "context:C"},
        RoutingCase{"stopped_at_target_runs_rest_of_target", "click", "inner/c:T", false, false,
                    "context:C body/c:C outer/c:C inner/c:T inner/b:T"},
        RoutingCase{"immediate_stop_skips_rest_of_target", "click", "inner/c:T", true, false,
                    "context:C body/c:C outer/c:C inner/c:T"},
        RoutingCase{"stopped_while_bubbling", "keydown", "outer/b:B", false, false,
                    "context:C body/c:C outer/c:C inner/c:T inner/b:T outer/b:B"},
        RoutingCase{"blur_cannot_be_stopped", "blur", "outer/c:C", false, true,
                    "context:C body/c:C outer/c:C inner/c:T inner/b:T"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Blur is not interruptible, so the case above reports completion.
TEST_F(RmlFixture, UninterruptibleEventsReportCompletion) {
  LoadBody("", "<div id='a'/>");
  std::vector<std::string>& log = Keep<std::vector<std::string>>();
  Recorder& stopper = Keep<Recorder>(log, "a");
  stopper.action = [](Rml::Event& event) { event.StopPropagation(); };
  Get("a")->AddEventListener("blur", &stopper);
  EXPECT_TRUE(Get("a")->DispatchEvent("blur", {}));
  Get("a")->AddEventListener("click", &stopper);
  EXPECT_FALSE(Get("a")->DispatchEvent("click", {}));
}

// The event ends with its target: later listeners would get a dangling one.
TEST_F(RmlFixture, ListenerMayDestroyItsElementDuringDispatch) {
  LoadBody("", "<div id='outer'><div id='inner'/></div>");
  std::vector<std::string>& log = Keep<std::vector<std::string>>();
  Recorder& remover = Keep<Recorder>(log, "inner");
  Rml::Element* outer = Get("outer");
  remover.action = [outer](Rml::Event& event) {
    Rml::Element* target = event.GetTargetElement();
    Rml::ElementPtr removed = target->GetParentNode()->RemoveChild(target);
  };
  Recorder& after = Keep<Recorder>(log, "outer");
  Get("inner")->AddEventListener("click", &remover);
  outer->AddEventListener("click", &after);
  EXPECT_FALSE(Get("inner")->DispatchEvent("click", {}));
  EXPECT_EQ(Join(log), "inner:T");
  EXPECT_EQ(Get("inner"), nullptr);
}

TEST_F(RmlFixture, ListenerRemovedByAnotherDoesNotRun) {
  LoadBody("", "<div id='a'/>");
  std::vector<std::string>& log = Keep<std::vector<std::string>>();
  Recorder& first = Keep<Recorder>(log, "first");
  Recorder& second = Keep<Recorder>(log, "second");
  Rml::Element* a = Get("a");
  first.action = [a, &second](Rml::Event&) { a->RemoveEventListener("click", &second); };
  a->AddEventListener("click", &first);
  a->AddEventListener("click", &second);
  (void)a->DispatchEvent("click", {});
  EXPECT_EQ(Join(log), "first:T");
}

class DetachCounter final : public Rml::EventListener {
 public:
  void ProcessEvent(Rml::Event&) override {}
  void OnDetach(Rml::Element*) override { ++detached; }
  int detached = 0;
};

TEST_F(RmlFixture, ListenersLearnWhenTheirElementGoes) {
  LoadBody("", "<div id='a'/><div id='b'/>");
  DetachCounter& counter = Keep<DetachCounter>();
  Get("a")->AddEventListener("click", &counter);
  Get("b")->AddEventListener("click", &counter);
  Get("a")->RemoveEventListener("click", &counter);
  EXPECT_EQ(counter.detached, 1);
  Get("b")->RemoveEventListener("mouseup", &counter);  // never attached
  EXPECT_EQ(counter.detached, 1);
  document_->SetInnerRML("");
  EXPECT_EQ(counter.detached, 2);
}

TEST_F(RmlFixture, ShowAndHideReachTheDocument) {
  LoadBody("", "");
  std::vector<std::string>& log = Keep<std::vector<std::string>>();
  Recorder& show = Keep<Recorder>(log, "show");
  Recorder& hide = Keep<Recorder>(log, "hide");
  document_->AddEventListener("show", &show);
  document_->AddEventListener("hide", &hide);
  document_->Hide();
  document_->Show();
  EXPECT_EQ(Join(log), "hide:T show:T");
}

struct ParameterCase {
  const char* name;
  Rml::Variant value;
  int as_int;
  float as_float;
  const char* as_string;
};

class EventParameterTest : public ::testing::TestWithParam<ParameterCase> {};

// Handlers read parameters as whatever type they expect; a value stored as
// another numeric kind or as text must still arrive.
TEST_P(EventParameterTest, ConvertsOnRead) {
  const ParameterCase& c = GetParam();
  Rml::Event event(nullptr, "keydown", {{"p", c.value}}, true);
  EXPECT_EQ(event.GetParameter<int>("p", -99), c.as_int);
  EXPECT_FLOAT_EQ(event.GetParameter<float>("p", -99.0f), c.as_float);
  EXPECT_EQ(event.GetParameter<Rml::String>("p", "missing"), c.as_string);
  EXPECT_EQ(event.GetParameter<int>("absent", 7), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventParameterTest,
    ::testing::Values(ParameterCase{"int", Rml::Variant(72), 72, 72.0f, "72"},
                      ParameterCase{"float", Rml::Variant(-1.5f), -1, -1.5f, "-1.5"},
                      ParameterCase{"double", Rml::Variant(3.0), 3, 3.0f, "3"},
                      ParameterCase{"numeric_string", Rml::Variant("61"), 61, 61.0f, "61"},
                      ParameterCase{"garbage_string", Rml::Variant("abc"), -99, -99.0f, "abc"},
                      ParameterCase{"bool", Rml::Variant(true), 1, 1.0f, "1"},
                      ParameterCase{"empty", Rml::Variant(), -99, -99.0f, "missing"},
                      ParameterCase{"out_of_int_range", Rml::Variant(1e12), -99, 1e12f, "1000000000000"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vaar::test
