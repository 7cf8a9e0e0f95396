// Loading documents: mark-up, templates, linked files, the element tree.
#include <map>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

// Serves files from memory so tests need nothing on disk.
class MemoryFiles final : public Rml::FileInterface {
 public:
  bool LoadFile(const Rml::String& path, Rml::String& out) override {
    const auto found = files.find(path);
    if (found == files.end()) return false;
    out = found->second;
    return true;
  }
  std::map<Rml::String, Rml::String> files;
};

class DocumentTest : public RmlFixture {
 protected:
  void TearDown() override {
    Rml::SetFileInterface(nullptr);
    RmlFixture::TearDown();
  }
  MemoryFiles files_;
};

TEST_F(DocumentTest, BuildsTreeWithCustomTagsAndDataAttributes) {
  Load(R"(<rml><head><title> Inventory </title></head>
  <body id="inv" class="window">
    <handle id="drag" move_target="#document">Title</handle>
    <div id="grid" data-for="slot : slots" data-value-x="3"><div class="item-cell"/><div class="item-cell btn-ok"/></div>
    <input id="name" type="text" value="abc"/>
  </body></rml>)");
  ASSERT_NE(document_, nullptr);
  EXPECT_EQ(document_->GetTitle(), "Inventory");
  EXPECT_EQ(document_->GetId(), "inv");
  EXPECT_TRUE(document_->IsClassSet("window"));
  Rml::Element* handle = Get("drag");
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->GetTagName(), "handle");
  EXPECT_EQ(handle->GetAttribute<Rml::String>("move_target", ""), "#document");
  ASSERT_EQ(handle->GetNumChildren(), 1);
  auto* text = dynamic_cast<Rml::ElementText*>(handle->GetFirstChild());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "Title");
  Rml::Element* grid = Get("grid");
  EXPECT_EQ(grid->GetAttribute<Rml::String>("data-for", ""), "slot : slots");
  EXPECT_EQ(grid->GetAttribute<int>("data-value-x", 0), 3);
  EXPECT_EQ(grid->GetNumChildren(), 2);  // whitespace between blocks is dropped
  Rml::ElementList cells;
  document_->GetElementsByClassName(cells, "item-cell");
  EXPECT_EQ(cells.size(), 2u);
  EXPECT_EQ(document_->QuerySelector(".btn-ok"), cells[1]);
  EXPECT_EQ(document_->QuerySelector("input")->GetId(), "name");
  Rml::ElementList inputs;
  document_->QuerySelectorAll(inputs, "input, .btn-ok");
  EXPECT_EQ(inputs.size(), 2u);
  EXPECT_EQ(cells[1]->GetOwnerDocument(), document_);
  EXPECT_EQ(cells[1]->GetContext(), context_);
}

TEST_F(DocumentTest, TreeWalking) {
  LoadBody("", "<div id='a'/><div id='b'/><div id='c'/>");
  Rml::Element* b = Get("b");
  EXPECT_EQ(b->GetPreviousSibling()->GetId(), "a");
  EXPECT_EQ(b->GetNextSibling()->GetId(), "c");
  EXPECT_EQ(b->GetParentNode(), document_);
  EXPECT_EQ(Get("c")->GetNextSibling(), nullptr);
  EXPECT_EQ(document_->GetChild(99), nullptr);
  EXPECT_EQ(document_->GetChild(-1), nullptr);
  EXPECT_EQ(document_->GetLastChild()->GetId(), "c");
}

TEST_F(DocumentTest, ObserverPointersSurviveDeletion) {
  LoadBody("", "<div id='p'><div id='t'/></div>");
  Rml::ObserverPtr<Rml::Element> watched = Get("t")->GetObserverPtr();
  Rml::ObserverPtr<Rml::Element> again = Get("t")->GetObserverPtr();
  EXPECT_EQ(watched.get(), Get("t"));
  Get("p")->SetInnerRML("");
  EXPECT_FALSE(watched);
  EXPECT_EQ(again.get(), nullptr);
}

TEST_F(DocumentTest, TypedAttributes) {
  LoadBody("", "<div id='t' count='12' ratio='0.5' flag='true' bad='12x'/>");
  Rml::Element* t = Get("t");
  EXPECT_EQ(t->GetAttribute<int>("count", -1), 12);
  EXPECT_FLOAT_EQ(t->GetAttribute<float>("ratio", -1.0f), 0.5f);
  EXPECT_TRUE(t->GetAttribute<bool>("flag", false));
  EXPECT_EQ(t->GetAttribute<int>("bad", -1), -1);
  EXPECT_EQ(t->GetAttribute<int>("missing", 7), 7);
  t->SetAttribute("count", 5);
  t->SetAttribute("flag", false);
  EXPECT_EQ(t->GetAttribute<int>("count", -1), 5);
  EXPECT_FALSE(t->GetAttribute<bool>("flag", true));
  t->RemoveAttribute("count");
  EXPECT_FALSE(t->HasAttribute("count"));
}

TEST_F(DocumentTest, TemplateWrapsTheBody) {
  files_.files["ui/window.rml"] = R"(<template name="window" content="content">
    <head><style>#frame { padding: 4px; } #title { height: 20px; }</style></head>
    <body><div id="frame"><div id="title"/><div id="content"/></div></body></template>)";
  files_.files["ui/inv.rcss"] = "#cell { height: 10px; }";
  Rml::SetFileInterface(&files_);
  Load(R"(<rml><head><link type="text/template" href="window.rml"/><link type="text/rcss" href="inv.rcss"/></head>
          <body template="window"><div id="cell"/></body></rml>)", "ui/inv.rml");
  Rml::Element* cell = Get("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetParentNode()->GetId(), "content");
  EXPECT_FLOAT_EQ(BorderBox(cell).position.y, 24.0f);
  EXPECT_FLOAT_EQ(BorderBox(cell).size.y, 10.0f);
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
}

TEST_F(DocumentTest, TemplateInsideATemplateIsExpandedWithItsSheets) {
  files_.files["ui/frame.rml"] = R"(<template name="frame" content="frame-content">
    <head><link type="text/rcss" href="frame.rcss"/></head>
    <body class="framed"><div id="border"><div id="frame-content"/></div></body></template>)";
  files_.files["ui/frame.rcss"] = "@spritesheet skin { src: skin.png; corner: 0px 0px 4px 4px; } #border { padding: 3px; }";
  files_.files["ui/window.rml"] = R"(<template name="window" content="content">
    <head><link type="text/template" href="frame.rml"/><style>#title { height: 20px; }</style></head>
    <body template="frame" class="window"><div id="title"/><div id="content"/></body></template>)";
  Rml::SetFileInterface(&files_);
  Load(R"(<rml><head><link type="text/template" href="window.rml"/><style>#cell { height: 10px; }</style></head>
          <body template="window"><div id="cell"/></body></rml>)", "ui/inv.rml");
  Rml::Element* cell = Get("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetParentNode()->GetId(), "content");
  EXPECT_EQ(Get("title")->GetParentNode()->GetId(), "frame-content");
  EXPECT_TRUE(document_->IsClassSet("window"));
  EXPECT_FLOAT_EQ(BorderBox(cell).position.y, 23.0f);  // the frame's padding and the window's title
  ASSERT_NE(document_->GetStyleSheet(), nullptr);
  EXPECT_NE(document_->GetStyleSheet()->GetSprite("corner"), nullptr);
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0);
}

TEST_F(DocumentTest, CircularTemplatesAreReportedNotFollowed) {
  files_.files["ui/loop.rml"] = R"(<template name="a" content="ca"><body template="b"><div id="ca"/></body></template>
    <template name="b" content="cb"><body template="a"><div id="cb"/></body></template>)";
  Rml::SetFileInterface(&files_);
  Load(R"(<rml><head><link type="text/template" href="loop.rml"/></head><body template="a"><div id="t"/></body></rml>)",
       "ui/loop-doc.rml");
  EXPECT_NE(Get("t"), nullptr);
  EXPECT_TRUE(log_.Contains("nested deeper"));
}

TEST_F(DocumentTest, LinkedFilesAreCachedUntilCleared) {
  files_.files["ui/a.rcss"] = "#t { width: 10px; }";
  files_.files["ui/t.rml"] = "<template name='frame' content='c'><body><div id='c' class='one'/></body></template>";
  Rml::SetFileInterface(&files_);
  const char* rml = R"(<rml><head><link type="text/rcss" href="a.rcss"/><link type="text/template" href="t.rml"/></head>
                       <body template="frame"><div id="t"/></body></rml>)";
  Load(rml, "ui/doc.rml");
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 10.0f);
  files_.files["ui/a.rcss"] = "#t { width: 20px; }";
  files_.files["ui/t.rml"] = "<template name='frame' content='c'><body><div id='c' class='two'/></body></template>";
  Load(rml, "ui/doc.rml");
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 10.0f);
  EXPECT_TRUE(Get("c")->IsClassSet("one"));
  Rml::Factory::ClearStyleSheetCache();
  Rml::Factory::ClearTemplateCache();
  Load(rml, "ui/doc.rml");
  EXPECT_FLOAT_EQ(Get("t")->GetBox().GetSize().x, 20.0f);
  EXPECT_TRUE(Get("c")->IsClassSet("two"));
}

TEST_F(DocumentTest, LoadsByPathThroughTheFileInterface) {
  files_.files["ui/shop.rml"] = "<rml><head><link type='text/rcss' href='shop.rcss'/></head><body><div id='t'/></body></rml>";
  files_.files["ui/shop.rcss"] = "#t { height: 9px; }";
  Rml::SetFileInterface(&files_);
  Rml::ElementDocument* shop = context_->LoadDocument("ui/shop.rml");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->GetSourceURL(), "ui/shop.rml");
  context_->Update();
  EXPECT_FLOAT_EQ(shop->GetElementById("t")->GetBox().GetSize().y, 9.0f);
  EXPECT_EQ(context_->LoadDocument("ui/missing.rml"), nullptr);
  EXPECT_TRUE(log_.Contains("ui/missing.rml"));
}

TEST_F(DocumentTest, MissingLinkedFilesAreLogged) {
  Rml::SetFileInterface(&files_);
  Load(R"(<rml><head><link type="text/rcss" href="none.rcss"/></head><body template="nowhere"><div id="t"/></body></rml>)",
       "ui/doc.rml");
  EXPECT_NE(Get("t"), nullptr);
  EXPECT_TRUE(log_.Contains("ui/none.rcss"));
  EXPECT_TRUE(log_.Contains("nowhere"));
}

TEST_F(DocumentTest, NodesCreatedFromCode) {
  LoadBody(".cell { height: 5px; }", "<div id='list'><div id='last' class='cell'/></div>");
  Rml::Element* list = Get("list");
  Rml::ElementPtr cell = Rml::ElementDocument::CreateElement("div");
  cell->SetClass("cell", true);
  cell->AppendChild(Rml::ElementDocument::CreateTextNode("new"));
  Rml::Element* inserted = list->InsertBefore(std::move(cell), Get("last"));
  context_->Update();
  EXPECT_EQ(list->GetFirstChild(), inserted);
  EXPECT_EQ(inserted->GetOwnerDocument(), document_);
  EXPECT_FLOAT_EQ(BorderBox(Get("last")).position.y, BorderBox(inserted).size.y);
}

TEST_F(DocumentTest, VeryDeepMarkupIsCutOff) {
  std::string body;
  for (int i = 0; i < 5000; ++i) body += "<div>";
  body += "<span id='deep'/>";
  for (int i = 0; i < 5000; ++i) body += "</div>";
  LoadBody("", "<div id='top'/>" + body);
  EXPECT_NE(Get("top"), nullptr);
  EXPECT_EQ(Get("deep"), nullptr);
  EXPECT_TRUE(log_.Contains("nested deeper"));
}

TEST_F(DocumentTest, InnerRmlRoundTrip) {
  LoadBody("", "<div id='t'/>");
  Rml::Element* t = Get("t");
  t->SetInnerRML("<span class=\"a\">x &amp; y</span><br/>");
  ASSERT_EQ(t->GetNumChildren(), 2);
  EXPECT_EQ(t->GetInnerRML(), "<span class=\"a\">x &amp; y</span><br/>");
  t->SetInnerRML("plain");
  EXPECT_EQ(t->GetInnerRML(), "plain");
}

struct MalformedRmlCase {
  const char* name;
  const char* rml;
  const char* kept_id;  // an element that must survive, or "" for none
};

class MalformedRmlTest : public RmlFixture, public ::testing::WithParamInterface<MalformedRmlCase> {};

TEST_P(MalformedRmlTest, LogsAndGivesAUsableDocument) {
  const auto& c = GetParam();
  Load(c.rml, "bad.rml");
  ASSERT_NE(document_, nullptr);
  EXPECT_TRUE(log_.Contains("bad.rml")) << c.rml;
  if (*c.kept_id != 0) {
    EXPECT_NE(Get(c.kept_id), nullptr) << c.rml;
  }
  // The document still takes changes and updates.
  document_->SetInnerRML("<div id='after'/>");
  context_->Update();
  EXPECT_NE(Get("after"), nullptr);
}

const MalformedRmlCase kMalformedRml[] = {
    {"UnclosedElement", "<rml><body><div id='kept'><span></body></rml>", "kept"},
    {"MismatchedClose", "<rml><body><div id='kept'/></span></body></rml>", "kept"},
    {"UnterminatedQuote", "<rml><body><div id='kept'/><div a=\"b/></body></rml>", "kept"},
    {"UnterminatedTag", "<rml><body><div id='kept'/><div class", "kept"},
    {"NoRoot", "<body><div id='kept'/></body>", "kept"},
    {"NoBody", "<rml><head/></rml>", ""},
    {"TruncatedComment", "<rml><body><div id='kept'/><!-- forever", "kept"},
    {"HugeNumbers", "<rml><head><style>div { width: 1e30px; font-size: 99999999px; margin-left: -3e38px; }</style></head>"
                    "<body><div id='kept'>text</div></body></rml>", "kept"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedRmlTest, ::testing::ValuesIn(kMalformedRml),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Text from which no element at all can be read gives no document, one
// error naming the source, and leaves the context as it was.
struct UnbuildableRmlCase {
  const char* name;
  const char* rml;
};

class UnbuildableRmlTest : public RmlFixture, public ::testing::WithParamInterface<UnbuildableRmlCase> {};

TEST_P(UnbuildableRmlTest, GivesNoDocumentAndOneError) {
  const auto& c = GetParam();
  const int documents = context_->GetNumDocuments();
  EXPECT_EQ(Load(c.rml, "ui/unbuildable.rml"), nullptr) << c.rml;
  EXPECT_EQ(context_->GetNumDocuments(), documents);
  int errors = 0;
  for (const auto& [type, message] : log_.messages) {
    if (type != Rml::Log::Type::Error) continue;
    ++errors;
    EXPECT_NE(message.find("ui/unbuildable.rml"), Rml::String::npos) << message;
  }
  EXPECT_EQ(errors, 1) << c.rml;
  // The context still loads the next document.
  EXPECT_NE(Load("<rml><body><div id='next'/></body></rml>"), nullptr);
  EXPECT_NE(Get("next"), nullptr);
}

const UnbuildableRmlCase kUnbuildableRml[] = {
    {"Empty", ""},
    {"BlanksOnly", "  \n\t "},
    {"NotMarkup", "\x01\x02 this is not mark-up <<<"},
    {"CommentOnly", "<!-- nothing here -->"},
    {"DeclarationOnly", "<?xml version=\"1.0\"?>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnbuildableRmlTest, ::testing::ValuesIn(kUnbuildableRml),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Mark-up as people write it for this API: attribute forms outside strict
// XML and expressions holding markup characters.
struct AuthoredMarkupCase {
  const char* name;
  const char* body;
  const char* id;
  const char* attribute;  // "" checks the element's text instead
  const char* expected;
};

class AuthoredMarkupTest : public RmlFixture, public ::testing::WithParamInterface<AuthoredMarkupCase> {};

TEST_P(AuthoredMarkupTest, ReadsAsAuthorsExpect) {
  const auto& c = GetParam();
  LoadBody("", c.body);
  EXPECT_EQ(log_.Count(Rml::Log::Type::Warning), 0) << c.body;
  Rml::Element* element = Get(c.id);
  ASSERT_NE(element, nullptr) << c.body;
  if (*c.attribute != 0) {
    EXPECT_TRUE(element->HasAttribute(c.attribute)) << c.body;
    EXPECT_EQ(element->GetAttribute<Rml::String>(c.attribute, "<absent>"), c.expected) << c.body;
  } else {
    auto* text = dynamic_cast<Rml::ElementText*>(element->GetFirstChild());
    ASSERT_NE(text, nullptr) << c.body;
    EXPECT_EQ(text->GetText(), c.expected) << c.body;
  }
  // Whatever followed the element is still there.
  EXPECT_NE(Get("after"), nullptr) << c.body;
}

const AuthoredMarkupCase kAuthoredMarkup[] = {
    {"FlagAttribute", "<input id='x' type='checkbox' disabled/><div id='after'/>", "x", "disabled", ""},
    {"FlagBeforeValue", "<option id='x' selected value='2'/><div id='after'/>", "x", "value", "2"},
    {"FlagBeforeClose", "<div id='x' hidden-flag></div><div id='after'/>", "x", "hidden-flag", ""},
    {"UnquotedValue", "<input id='x' maxlength=100/><div id='after'/>", "x", "maxlength", "100"},
    {"UnquotedBeforeClose", "<div class=row id=x>a</div><div id=after></div>", "x", "class", "row"},
    {"UnquotedWithBlanksAroundEquals", "<div id = x title = a-b ></div><div id='after'/>", "x", "title", "a-b"},
    {"ExpressionInText", "<p id='x'>{{ count < 3 && ready ? 'few' : 'many' }}</p><div id='after'/>", "x", "",
     "{{ count < 3 && ready ? 'few' : 'many' }}"},
    {"ExpressionWithGreaterThan", "<p id='x'>{{ a > b }}</p><div id='after'/>", "x", "", "{{ a > b }}"},
    {"ExpressionInQuotedAttribute", "<div id='x' title=\"{{ n < 2 }}\"/><div id='after'/>", "x", "title",
     "{{ n < 2 }}"},
    {"ExpressionInUnquotedAttribute", "<div id='x' title={{n < 2}}/><div id='after'/>", "x", "title", "{{n < 2}}"},
    {"RawConditionAttribute", "<div id='x' data-if=\"level < 10\"/><div id='after'/>", "x", "data-if",
     "level < 10"},
    {"EntitiesStillRead", "<p id='x'>a &amp; b &lt; c</p><div id='after'/>", "x", "", "a & b < c"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AuthoredMarkupTest, ::testing::ValuesIn(kAuthoredMarkup),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DocumentTest, BodyFlagAttributeIsPresent) {
  Load("<rml><body some-flag><div id='a'/></body></rml>");
  ASSERT_NE(document_, nullptr);
  EXPECT_TRUE(document_->HasAttribute("some-flag"));
  EXPECT_NE(Get("a"), nullptr);
}

TEST_F(DocumentTest, MalformedMarkupSaysWhereOnce) {
  Load("<rml><body>\n  <div id='kept'>text</div>\n  <div id='broken'></span>\n  <div id='later'/>\n</body></rml>",
       "ui/bad.rml");
  ASSERT_NE(document_, nullptr);
  EXPECT_NE(Get("kept"), nullptr);
  EXPECT_NE(Get("broken"), nullptr);
  int parse_warnings = 0;
  for (const auto& [type, message] : log_.messages) {
    if (message.find("malformed") != Rml::String::npos) {
      ++parse_warnings;
      EXPECT_EQ(type, Rml::Log::Type::Warning);
      EXPECT_NE(message.find("ui/bad.rml:3:"), Rml::String::npos) << message;
    }
  }
  EXPECT_EQ(parse_warnings, 1);
}

TEST_F(DocumentTest, InnerRmlTakesAuthoredAttributes) {
  LoadBody("", "<div id='host'/>");
  Get("host")->SetInnerRML("<input id='x' disabled maxlength=4/>");
  Rml::Element* input = Get("x");
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->HasAttribute("disabled"));
  EXPECT_EQ(input->GetAttribute<Rml::String>("maxlength", ""), "4");
}

}  // namespace
}  // namespace vaar::test
