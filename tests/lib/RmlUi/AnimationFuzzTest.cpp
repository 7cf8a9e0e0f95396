// Random style sheets full of animations, transitions and decorators, run
// through time and drawn, must never crash the library.
#include <random>

#include "RecordingRender.h"
#include "RmlFixture.h"

namespace vaar::test {
namespace {

const char* const kTokens[] = {
    "@keyframes k", "@keyframes", "{", "}", ";", ":", " ", ",", "from", "to", "50%", "150%", "-1%", "#t", ".on",
    "div", "width: 10px", "width: 80%", "opacity: 0", "opacity: 1.5", "color: red", "transform: rotate(9deg)",
    "transform: translateX(3px) scale(2)", "transform: none", "transform: matrix(1,0,0", "left: 0", "left: auto",
    "animation: k 1s", "animation: k 0s infinite", "animation: k 1s -2s alternate both", "animation: none",
    "animation: k 1e30s 1e30", "animation: k 1s steps(3, start) reverse", "animation: missing 1s",
    "transition: all 1s", "transition: opacity 0.5s 0.1s cubic-bezier(0.1, 2, 0.9, -1)", "transition: width 1ms",
    "transition: bogus 1s", "transition: none", "transition: margin 2s elastic-in-out",
    "decorator: image(a.png)", "decorator: image(s1 contain)", "decorator: image()", "decorator: image(",
    "decorator: horizontal-gradient(#f00 #00f)", "decorator: vertical-gradient(red)",
    "decorator: linear-gradient(33deg, red, blue 10px, green 200%)", "decorator: linear-gradient(to, )",
    "decorator: linear-gradient(#fff -50%, #000 -60%)", "decorator: nothing(1)", "decorator: a(b), c(d) border-box",
    "background-image: url(a.png)", "@spritesheet s { src: a.png; s1: 0 0 8 8; }", "display: none",
    "position: absolute", "height: 5px", "var(--v)", "--v: 1s",
};

const char* const kBodies[] = {
    "<div id='t' class='on'><div>x</div></div>", "<img src='a.png'/><img sprite='s1'/><div id='t'/>",
    "<div id='t'><img src='rtt:x'/></div>", "<div class='on'/><div id='t' style='animation: k 2s infinite'/>",
};

class AnimationFuzzTest : public RmlFixture {
 protected:
  class Clock final : public Rml::SystemInterface {
   public:
    double GetElapsedTime() override { return now; }
    bool LogMessage(Rml::Log::Type /*type*/, const Rml::String& /*message*/) override { return true; }
    double now = 0.0;
  };
  // Both outlive TearDown's Shutdown, which still calls them.
  Clock clock_;
  RecordingRender render_;
};

TEST_F(AnimationFuzzTest, RandomMotionAndDecorationNeverCrash) {
  Rml::SetSystemInterface(&clock_);
  render_.images = {{"a.png", {8, 8}}, {"rtt:x", {4, 4}}};
  Rml::Context* screen = Rml::CreateContext("screen", {320, 240}, &render_);
  ASSERT_NE(screen, nullptr);
  std::mt19937 random(20261217u);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kTokens) - 1);
  std::uniform_int_distribution<std::size_t> body(0, std::size(kBodies) - 1);
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_real_distribution<double> step(-0.1, 0.7);
  for (int round = 0; round < 200; ++round) {
    std::string rcss;
    for (int i = length(random); i > 0; --i) rcss += kTokens[pick(random)];
    Rml::ElementDocument* document = screen->LoadDocumentFromMemory(
        "<rml><head><style>" + rcss + "</style></head><body>" + kBodies[body(random)] + "</body></rml>", "f/z.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    for (int frame = 0; frame < 6; ++frame) {
      clock_.now += step(random);  // time may even step back
      if (Rml::Element* t = document->GetElementById("t")) {
        t->SetClass("on", frame % 2 == 0);
        if (frame == 3) (void)t->SetProperty("decorator", kTokens[pick(random)]);
        if (frame == 4 && t->GetParentNode() != nullptr) Rml::ElementPtr gone = t->GetParentNode()->RemoveChild(t);
      }
      screen->Update();
      screen->Render();
    }
    screen->UnloadDocument(document);
  }
  screen->Update();
  EXPECT_EQ(screen->GetNumDocuments(), 0);
}

}  // namespace
}  // namespace vaar::test
