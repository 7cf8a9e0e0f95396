// Plugins told of the library's life, contexts, documents and elements, and
// element instancers registered with the factory.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

class Journal final : public Rml::Plugin {
 public:
  explicit Journal(int classes = EVT_ALL) : classes_(classes) {}
  int GetEventClasses() override { return classes_; }
  void OnInitialise() override { log.push_back("initialise"); }
  void OnShutdown() override { log.push_back("shutdown"); }
  void OnContextCreate(Rml::Context* context) override { log.push_back("context+ " + context->GetName()); }
  void OnContextDestroy(Rml::Context* context) override { log.push_back("context- " + context->GetName()); }
  void OnDocumentOpen(Rml::Context* context, const Rml::String& path) override {
    log.push_back("open " + context->GetName() + " " + path);
  }
  void OnDocumentLoad(Rml::ElementDocument* document) override {
    // The document is parsed and in its context by now.
    log.push_back("load " + document->GetSourceURL() + (document->GetContext() != nullptr ? " placed" : ""));
  }
  void OnDocumentUnload(Rml::ElementDocument* document) override { log.push_back("unload " + document->GetSourceURL()); }
  void OnElementCreate(Rml::Element* element) override { created.push_back(element->GetTagName()); }
  void OnElementDestroy(Rml::Element* /*element*/) override { ++destroyed; }

  std::vector<Rml::String> log;
  std::vector<Rml::String> created;
  int destroyed = 0;

 private:
  int classes_;
};

using PluginTest = RmlFixture;

TEST_F(PluginTest, HearsTheWholeLifeInOrder) {
  auto& journal = Keep<Journal>();
  Rml::RegisterPlugin(&journal);
  Rml::RegisterPlugin(&journal);  // twice is once
  EXPECT_EQ(journal.log, std::vector<Rml::String>{"initialise"});  // the library already runs
  Rml::Context* side = Rml::CreateContext("side", {100, 100});
  ASSERT_NE(side, nullptr);
  Rml::ElementDocument* document =
      side->LoadDocumentFromMemory("<rml><body><div><span>hi</span></div><gauge/></body></rml>", "win.rml");
  ASSERT_NE(document, nullptr);
  // The document itself is announced by OnDocumentLoad; text nodes are not elements of their own.
  EXPECT_EQ(journal.created, (std::vector<Rml::String>{"div", "span", "gauge"}));
  side->UnloadDocument(document);
  EXPECT_GE(journal.destroyed, 4);
  ASSERT_TRUE(Rml::RemoveContext("side"));
  side = Rml::CreateContext("other", {10, 10});
  (void)side->LoadDocumentFromMemory("<rml><body/></rml>", "left-open.rml");
  Rml::Shutdown();
  EXPECT_EQ(journal.log, (std::vector<Rml::String>{"initialise", "context+ side", "open side win.rml",
                                                    "load win.rml placed", "unload win.rml", "context- side",
                                                    "context+ other", "open other left-open.rml",
                                                    "load left-open.rml placed", "context- test", "context- other",
                                                    "unload left-open.rml", "shutdown"}));
  // Shutdown forgets the plugin: a new start does not call it.
  ASSERT_TRUE(Rml::Initialise());
  EXPECT_EQ(journal.log.back(), "shutdown");
  context_ = Rml::CreateContext("test", {kWidth, kHeight});
  EXPECT_EQ(journal.log.back(), "shutdown");
}

TEST_F(PluginTest, EventClassesLimitTheCalls) {
  auto& documents_only = Keep<Journal>(Rml::Plugin::EVT_DOCUMENT);
  Rml::RegisterPlugin(&documents_only);
  Rml::Context* side = Rml::CreateContext("side", {100, 100});
  Rml::ElementDocument* document = side->LoadDocumentFromMemory("<rml><body><p/></body></rml>", "d.rml");
  side->UnloadDocument(document);
  EXPECT_EQ(documents_only.log, (std::vector<Rml::String>{"open side d.rml", "load d.rml placed", "unload d.rml"}));
  EXPECT_TRUE(documents_only.created.empty());
  EXPECT_EQ(documents_only.destroyed, 0);
}

// A plugin that unregisters itself (and a neighbour) while being called.
class Leaver final : public Rml::Plugin {
 public:
  void OnDocumentLoad(Rml::ElementDocument* /*document*/) override {
    ++calls;
    Rml::UnregisterPlugin(this);
    if (neighbour != nullptr) Rml::UnregisterPlugin(neighbour);
  }
  Rml::Plugin* neighbour = nullptr;
  int calls = 0;
};

TEST_F(PluginTest, UnregisteringInsideACallIsSafe) {
  auto& leaver = Keep<Leaver>();
  auto& neighbour = Keep<Journal>(Rml::Plugin::EVT_DOCUMENT);
  leaver.neighbour = &neighbour;
  Rml::RegisterPlugin(&leaver);
  Rml::RegisterPlugin(&neighbour);
  ASSERT_NE(Load("<rml><body/></rml>"), nullptr);
  ASSERT_NE(Load("<rml><body/></rml>", "second.rml"), nullptr);
  EXPECT_EQ(leaver.calls, 1);
  EXPECT_EQ(neighbour.log, std::vector<Rml::String>{"open test test.rml"});  // removed before its load call
}

// ---- element instancers -------------------------------------------------------

class Gauge final : public Rml::Element {
 public:
  explicit Gauge(Rml::String tag) : Rml::Element(std::move(tag)) {}
  static int made;
};
int Gauge::made = 0;

class GaugeInstancer final : public Rml::ElementInstancer {
 public:
  Rml::ElementPtr InstanceElement(Rml::Element* /*parent*/, const Rml::String& tag,
                                  const Rml::XMLAttributes& /*attributes*/) override {
    tags.push_back(tag);
    if (tag == "refuse") return nullptr;
    ++Gauge::made;
    return std::make_unique<Gauge>(tag);
  }
  std::vector<Rml::String> tags;
};

TEST_F(PluginTest, ElementInstancersMakeTheirTags) {
  auto& instancer = Keep<GaugeInstancer>();
  Rml::Factory::RegisterElementInstancer("gauge", &instancer);
  Rml::Factory::RegisterElementInstancer("refuse", &instancer);
  Gauge::made = 0;
  ASSERT_NE(LoadBody("", "<gauge id='g' class='hp'/><refuse id='r'/><div id='d'/>"), nullptr);
  EXPECT_NE(dynamic_cast<Gauge*>(Get("g")), nullptr);
  EXPECT_TRUE(Get("g")->IsClassSet("hp"));  // attributes still arrive
  EXPECT_NE(Get("r"), nullptr);              // a refusal falls back to a plain element
  EXPECT_EQ(dynamic_cast<Gauge*>(Get("r")), nullptr);
  EXPECT_EQ(dynamic_cast<Gauge*>(Get("d")), nullptr);
  EXPECT_NE(dynamic_cast<Gauge*>(Rml::ElementDocument::CreateElement("gauge").get()), nullptr);
  EXPECT_EQ(Gauge::made, 2);

  Rml::ElementInstancerGeneric<Gauge> every;
  Rml::Factory::RegisterElementInstancer("*", &every);
  EXPECT_NE(dynamic_cast<Gauge*>(Rml::Factory::InstanceElement(nullptr, "span").get()), nullptr);
  Rml::Factory::RegisterElementInstancer("*", nullptr);
  Rml::Factory::RegisterElementInstancer("gauge", nullptr);
  EXPECT_EQ(dynamic_cast<Gauge*>(Rml::Factory::InstanceElement(nullptr, "gauge").get()), nullptr);
  // Form controls stay the library's own.
  EXPECT_NE(dynamic_cast<Rml::ElementFormControlInput*>(Rml::Factory::InstanceElement(nullptr, "input").get()), nullptr);
}

}  // namespace
}  // namespace vaar::test
