// Data binding: an inventory-like model drives a document through changes,
// and the expression language on its own.
#include "RmlFixture.h"

#include "RmlUi/Core/Internal/DataExpression.h"

namespace vaar::test {
namespace {

struct Item {
  Rml::String name;
  int count = 0;
  float price = 0.0f;
  std::vector<int> sockets;
};

struct Inventory {
  Rml::String owner = "Ayla";
  int zud = 1500;
  bool locked = false;
  float weight = 12.5f;
  std::vector<Item> items;
};

class DataModelTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    inventory_.items = {{"Jewel of Dorevi", 3, 9.5f, {1, 2}}, {"Jewel of Rizovi", 1, 12.0f, {}}};
    Rml::DataModelConstructor constructor = context_->CreateDataModel("inventory");
    ASSERT_TRUE(constructor);
    ASSERT_TRUE(constructor.RegisterArray<std::vector<int>>());
    auto item = constructor.RegisterStruct<Item>();
    ASSERT_TRUE(item.RegisterMember("name", &Item::name));
    ASSERT_TRUE(item.RegisterMember("count", &Item::count));
    ASSERT_TRUE(item.RegisterMember("price", &Item::price));
    ASSERT_TRUE(item.RegisterMember("sockets", &Item::sockets));
    ASSERT_TRUE(constructor.RegisterArray<std::vector<Item>>());
    ASSERT_TRUE(constructor.Bind("owner", &inventory_.owner));
    ASSERT_TRUE(constructor.Bind("zud", &inventory_.zud));
    ASSERT_TRUE(constructor.Bind("locked", &inventory_.locked));
    ASSERT_TRUE(constructor.Bind("weight", &inventory_.weight));
    ASSERT_TRUE(constructor.Bind("items", &inventory_.items));
    ASSERT_TRUE(constructor.BindEventCallback(
        "select", [this](Rml::DataModelHandle, Rml::Event& event, const Rml::VariantList& arguments) {
          std::string line = event.GetType();
          for (const auto& argument : arguments) line += " " + argument.Get<Rml::String>("?");
          calls_.push_back(line);
        }));
    handle_ = constructor.GetModelHandle();
    LoadBody(".row { height: 20px; }",
             "<div id='panel' data-model='inventory'>"
             "<p id='title'>{{ owner }}'s bag: {{ items.size }} items, {{ zud >= 1000 ? 'rich' : 'poor' }}</p>"
             "<div id='lock' data-if='locked'>locked</div>"
             "<div id='weight' data-class-heavy='weight > 20' data-attr-title=\"'kg ' + weight\" "
             "data-style-width='weight * 2 + \"px\"'/>"
             "<input id='zud' type='text' data-value='zud'/>"
             "<div class='row' data-for='item, i : items' data-event-click='select(i, item.name, item.count * 2)'>"
             "<span class='name'>{{ item.name }} x{{ item.count }}</span>"
             "<span class='sockets' data-for='s : item.sockets'>[{{ s }}]</span></div>"
             "</div>");
    context_->Update();
  }

  // Shown text: hidden templates are skipped, as game code does.
  Rml::String Text(Rml::Element* element) {
    Rml::String out;
    if (element->HasAttribute("data-for")) return out;
    if (element->GetTagName() == "#text") return static_cast<Rml::ElementText*>(element)->GetText();
    for (int i = 0; i < element->GetNumChildren(); ++i) out += Text(element->GetChild(i));
    return out;
  }
  // The rows made from the template, without the template itself.
  Rml::ElementList Rows() {
    Rml::ElementList rows;
    document_->QuerySelectorAll(rows, ".row");
    std::erase_if(rows, [](Rml::Element* row) { return row->HasAttribute("data-for"); });
    return rows;
  }

  Inventory inventory_;
  Rml::DataModelHandle handle_;
  std::vector<std::string> calls_;
};

TEST_F(DataModelTest, FirstUpdateFillsEveryView) {
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 2 items, rich");
  EXPECT_EQ(Get("lock")->GetLocalProperty("display")->ToString(), "none");
  EXPECT_FALSE(Get("weight")->IsClassSet("heavy"));
  EXPECT_EQ(Get("weight")->GetAttribute<Rml::String>("title", ""), "kg 12.5");
  EXPECT_EQ(Get("weight")->GetBox().GetSize().x, 25.0f);
  EXPECT_EQ(Get("zud")->GetAttribute<Rml::String>("value", ""), "1500");
  const Rml::ElementList rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Text(rows[0]), "Jewel of Dorevi x3[1][2]");
  EXPECT_EQ(Text(rows[1]), "Jewel of Rizovi x1");
}

// Code that walks the rows relies on the template staying, hidden, first.
TEST_F(DataModelTest, TemplateRowStaysInTheTreeHidden) {
  Rml::ElementList all;
  document_->QuerySelectorAll(all, ".row");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[0]->HasAttribute("data-for"));
  EXPECT_EQ(all[0]->GetComputedValues().display(), Rml::Style::Display::None);
  EXPECT_NE(all[1]->GetComputedValues().display(), Rml::Style::Display::None);
}

TEST_F(DataModelTest, RowsFollowTheArrayWhenDirty) {
  inventory_.items.push_back({"Jewel of Zuvado", 7, 30.0f, {5}});
  context_->Update();
  EXPECT_EQ(Rows().size(), 2u) << "not dirty yet";
  handle_.DirtyVariable("items");
  EXPECT_TRUE(handle_.IsVariableDirty("items"));
  context_->Update();
  EXPECT_FALSE(handle_.IsVariableDirty("items"));
  ASSERT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Text(Rows()[2]), "Jewel of Zuvado x7[5]");
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 3 items, rich");
  inventory_.items.clear();
  handle_.DirtyVariable("items");
  context_->Update();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 0 items, rich");
}

TEST_F(DataModelTest, OnlyDirtyVariablesUpdateTheirViews) {
  inventory_.owner = "Bryn";
  inventory_.locked = true;
  handle_.DirtyVariable("locked");
  context_->Update();
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 2 items, rich");
  EXPECT_EQ(Get("lock")->GetLocalProperty("display"), nullptr);
  handle_.DirtyAllVariables();
  context_->Update();
  EXPECT_EQ(Text(Get("title")), "Bryn's bag: 2 items, rich");
}

TEST_F(DataModelTest, ScalarViewsFollowChanges) {
  inventory_.weight = 30.0f;
  inventory_.zud = 10;
  handle_.DirtyVariable("weight");
  handle_.DirtyVariable("zud");
  context_->Update();
  EXPECT_TRUE(Get("weight")->IsClassSet("heavy"));
  EXPECT_EQ(Get("weight")->GetBox().GetSize().x, 60.0f);
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 2 items, poor");
  EXPECT_EQ(Get("zud")->GetAttribute<Rml::String>("value", ""), "10");
}

TEST_F(DataModelTest, EditedInputWritesBack) {
  Get("zud")->SetAttribute("value", "250");
  (void)Get("zud")->DispatchEvent("change", {{"value", Rml::Variant("250")}});
  EXPECT_EQ(inventory_.zud, 250);
  EXPECT_TRUE(handle_.IsVariableDirty("zud"));
  context_->Update();
  EXPECT_EQ(Text(Get("title")), "Ayla's bag: 2 items, poor");
  // Text that is no number leaves the value alone.
  (void)Get("zud")->DispatchEvent("change", {{"value", Rml::Variant("lots")}});
  EXPECT_EQ(inventory_.zud, 250);
}

TEST_F(DataModelTest, RowEventsReachTheCallbackWithArguments) {
  Rml::ElementList rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  const Rml::Vector2f point = rows[1]->GetAbsoluteOffset(Rml::BoxArea::Border) + Rml::Vector2f{2, 2};
  context_->ProcessMouseMove(static_cast<int>(point.x), static_cast<int>(point.y), 0);
  context_->ProcessMouseButtonDown(0, 0);
  context_->ProcessMouseButtonUp(0, 0);
  rows[0]->Click();
  EXPECT_EQ(calls_, (std::vector<std::string>{"click 1 Jewel of Rizovi 2", "click 0 Jewel of Dorevi 6"}));
}

TEST_F(DataModelTest, BadBindingsAreRefused) {
  Rml::DataModelConstructor again = context_->CreateDataModel("inventory");
  EXPECT_FALSE(again);
  Rml::DataModelConstructor other = context_->CreateDataModel("other");
  struct Unknown {};
  Unknown unknown;
  int number = 0;
  EXPECT_FALSE(other.Bind("x", &unknown));
  EXPECT_TRUE(other.Bind("n", &number));
  EXPECT_FALSE(other.Bind("n", &number));
  EXPECT_FALSE(other.Bind("p", static_cast<int*>(nullptr)));
  EXPECT_TRUE(context_->GetDataModel("other"));
  EXPECT_TRUE(context_->RemoveDataModel("other"));
  EXPECT_FALSE(context_->RemoveDataModel("other"));
}

TEST_F(DataModelTest, RemovingTheModelUnbindsItsEvents) {
  ASSERT_TRUE(context_->RemoveDataModel("inventory"));
  Rows()[0]->Click();
  context_->Update();
  EXPECT_TRUE(calls_.empty());
}

struct ExpressionCase {
  const char* name;
  const char* expression;
  const char* expected;  // nullptr: does not parse
};

class DataExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(DataExpressionTest, Evaluates) {
  const ExpressionCase& c = GetParam();
  auto read = [](const Rml::String& address) {
    if (address == "a") return Rml::Variant(4);
    if (address == "b") return Rml::Variant(2.5f);
    if (address == "s") return Rml::Variant("x");
    if (address == "list.size") return Rml::Variant(3);
    if (address == "list.1.name") return Rml::Variant("second");
    return Rml::Variant();
  };
  auto value = Rml::Internal::EvaluateExpression(c.expression, read);
  if (c.expected == nullptr) {
    EXPECT_FALSE(value.has_value()) << c.expression;
  } else {
    ASSERT_TRUE(value.has_value()) << c.expression;
    EXPECT_EQ(value->Get<Rml::String>(), c.expected) << c.expression;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataExpressionTest,
    ::testing::Values(ExpressionCase{"precedence", "a + b * 2", "9"}, ExpressionCase{"parentheses", "(a + 1) * 2", "10"},
                      ExpressionCase{"modulo", "a % 3", "1"}, ExpressionCase{"divide_by_zero", "a / 0", "0"},
                      ExpressionCase{"comparison", "a >= 4 && b < 3", "1"}, ExpressionCase{"not", "!(a == 4)", "0"},
                      ExpressionCase{"ternary", "a > 5 ? 'big' : 'small'", "small"},
                      ExpressionCase{"nested_ternary", "a > 5 ? 1 : a > 3 ? 2 : 3", "2"},
                      ExpressionCase{"concatenation", "s + a + '!'", "x4!"},
                      ExpressionCase{"string_equality", "s == 'x'", "1"}, ExpressionCase{"negative", "-a + 1", "-3"},
                      ExpressionCase{"size_property", "list.size", "3"}, ExpressionCase{"size_call", "size(list)", "3"},
                      ExpressionCase{"index", "list[a - 3].name", "second"},
                      ExpressionCase{"unknown_is_empty", "missing + 1", "1"},
                      ExpressionCase{"unclosed_string", "'abc", nullptr}, ExpressionCase{"dangling_operator", "a +", nullptr},
                      ExpressionCase{"unbalanced", "(a", nullptr}, ExpressionCase{"trailing", "a b", nullptr},
                      ExpressionCase{"empty", "", nullptr}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DataExpressionTest, DeepNestingIsRefused) {
  const std::string deep(5000, '(');
  EXPECT_FALSE(Rml::Internal::EvaluateExpression(deep + "1", [](const Rml::String&) { return Rml::Variant(); }));
  EXPECT_FALSE(Rml::Internal::EvaluateExpression(std::string(5000, '!') + "1",
                                                 [](const Rml::String&) { return Rml::Variant(); }));
}

TEST(DataExpressionTest, SplitsCalls) {
  auto call = Rml::Internal::SplitCall("pick(1, 'a, b', list[2], f(x))");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->name, "pick");
  EXPECT_EQ(call->arguments, (std::vector<Rml::String>{"1", "'a, b'", "list[2]", "f(x)"}));
  EXPECT_TRUE(Rml::Internal::SplitCall("close")->arguments.empty());
  EXPECT_FALSE(Rml::Internal::SplitCall("(1)"));
  EXPECT_FALSE(Rml::Internal::SplitCall("a(1) x"));
}

}  // namespace
}  // namespace vaar::test
