// One bound inventory-like window driven the way a player drives it: typing
// into bound fields, Tab and Return through the rows, rows added and
// removed by the game and by callbacks, and a drag from one row to another,
// with every event's arguments reaching the model's callbacks.
#include "RmlFixture.h"

namespace vaar::test {
namespace {

struct Slot {
  Rml::String name;
  int count = 0;
};

class InventorySessionTest : public RmlFixture {
 protected:
  void SetUp() override {
    RmlFixture::SetUp();
    slots_ = {{"Axe", 1}, {"Bow", 2}};
    Rml::DataModelConstructor constructor = context_->CreateDataModel("bag");
    ASSERT_TRUE(constructor);
    auto slot = constructor.RegisterStruct<Slot>();
    ASSERT_TRUE(slot.RegisterMember("name", &Slot::name));
    ASSERT_TRUE(slot.RegisterMember("count", &Slot::count));
    ASSERT_TRUE(constructor.RegisterArray<std::vector<Slot>>());
    ASSERT_TRUE(constructor.Bind("slots", &slots_));
    ASSERT_TRUE(constructor.Bind("note", &note_));
    auto record = [this](const char* name) {
      return [this, name](Rml::DataModelHandle handle, Rml::Event& event, const Rml::VariantList& arguments) {
        std::string line = std::string(name) + "/" + event.GetType();
        for (const auto& argument : arguments) line += " " + argument.Get<Rml::String>("?");
        calls_.push_back(line);
        if (std::string(name) == "remove") {
          const int index = arguments.empty() ? -1 : arguments[0].Get<int>(-1);
          if (index >= 0 && index < static_cast<int>(slots_.size())) slots_.erase(slots_.begin() + index);
          handle.DirtyVariable("slots");
        }
        if (std::string(name) == "place" && lifted_ >= 0 && !arguments.empty()) {
          const int to = arguments[0].Get<int>(-1);
          if (to >= 0 && to < static_cast<int>(slots_.size())) std::swap(slots_[lifted_], slots_[to]);
          handle.DirtyVariable("slots");
        }
        if (std::string(name) == "lift") lifted_ = arguments.empty() ? -1 : arguments[0].Get<int>(-1);
      };
    };
    ASSERT_TRUE(constructor.BindEventCallback("remove", record("remove")));
    ASSERT_TRUE(constructor.BindEventCallback("lift", record("lift")));
    ASSERT_TRUE(constructor.BindEventCallback("place", record("place")));
    handle_ = constructor.GetModelHandle();
    LoadBody(".row { display: block; height: 24px; drag: drag; } input { width: 60px; height: 20px; }"
             "button { width: 20px; height: 20px; } span { display: inline-block; width: 80px; height: 20px; }",
             "<div data-model='bag'>"
             "<input id='note' type='text' data-value='note'/>"
             "<p id='summary'>{{ slots.size }} slots, first {{ slots.size > 0 ? slots[0].name : 'none' }}</p>"
             "<div class='row' data-for='slot, i : slots' data-event-dragstart='lift(i)' "
             "data-event-dragdrop='place(i, slot.name)'>"
             "<span class='name'>{{ slot.name }}</span>"
             "<input class='count' type='text' data-value='slot.count'/>"
             "<button class='drop' data-event-click='remove(i, slot.name, slot.count)'>x</button>"
             "</div></div>");
    context_->Update();
  }

  Rml::String Text(Rml::Element* element) {
    if (element->GetTagName() == "#text") return static_cast<Rml::ElementText*>(element)->GetText();
    Rml::String out;
    for (int i = 0; i < element->GetNumChildren(); ++i) out += Text(element->GetChild(i));
    return out;
  }
  // Rows made from the template, without the template.
  Rml::ElementList Rows() {
    Rml::ElementList rows;
    document_->QuerySelectorAll(rows, ".row");
    std::erase_if(rows, [](Rml::Element* row) { return row->HasAttribute("data-for"); });
    return rows;
  }
  Rml::String Names() {
    Rml::String out;
    for (Rml::Element* row : Rows()) out += (out.empty() ? "" : ",") + Text(row->QuerySelector(".name"));
    return out;
  }
  void Press(Rml::Input::KeyIdentifier key, int modifiers = 0) { (void)context_->ProcessKeyDown(key, modifiers); }
  void PointAt(Rml::Element* element) {
    const Rml::Vector2f at = element->GetAbsoluteOffset(Rml::BoxArea::Border) + Rml::Vector2f{3, 3};
    (void)context_->ProcessMouseMove(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  }

  std::vector<Slot> slots_;
  Rml::String note_;
  int lifted_ = -1;
  Rml::DataModelHandle handle_;
  std::vector<std::string> calls_;
};

TEST_F(InventorySessionTest, PlayerAndGameDriveTheWindow) {
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Names(), "Axe,Bow");
  EXPECT_EQ(Text(Get("summary")), "2 slots, first Axe");

  // A click focuses the note field; typing reaches the bound string.
  PointAt(Get("note"));
  EXPECT_FALSE(context_->ProcessMouseButtonDown(0, 0));
  EXPECT_FALSE(context_->ProcessMouseButtonUp(0, 0));
  EXPECT_EQ(context_->GetFocusElement(), Get("note"));
  EXPECT_FALSE(context_->ProcessTextInput("sell bow"));
  EXPECT_EQ(note_, "sell bow");

  // Tab skips the hidden template row and lands on the first row's count.
  Press(Rml::Input::KI_TAB);
  Rml::Element* first_count = Rows()[0]->QuerySelector(".count");
  ASSERT_EQ(context_->GetFocusElement(), first_count);
  Press(Rml::Input::KI_A, Rml::Input::KM_CTRL);
  (void)context_->ProcessTextInput("7");
  EXPECT_EQ(slots_[0].count, 7);
  EXPECT_TRUE(handle_.IsVariableDirty("slots"));
  context_->Update();

  // Return on the row's button runs its callback with the row's values;
  // the callback removes the entry. Rows are kept by index, so the focused
  // button stays, now in the row that shows the next entry.
  Press(Rml::Input::KI_TAB);
  ASSERT_EQ(context_->GetFocusElement(), Rows()[0]->QuerySelector(".drop"));
  Press(Rml::Input::KI_RETURN);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0], "remove/click 0 Axe 7");
  context_->Update();
  EXPECT_EQ(Names(), "Bow");
  EXPECT_EQ(Text(Get("summary")), "1 slots, first Bow");
  EXPECT_EQ(context_->GetFocusElement(), Rows()[0]->QuerySelector(".drop"));

  // The game adds rows; their bound fields show the values.
  slots_.push_back({"Cap", 4});
  slots_.push_back({"Dart", 9});
  handle_.DirtyVariable("slots");
  context_->Update();
  ASSERT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Names(), "Bow,Cap,Dart");
  EXPECT_EQ(dynamic_cast<Rml::ElementFormControlInput*>(Rows()[2]->QuerySelector(".count"))->GetValue(), "9");

  // Dragging the first row onto the last: both callbacks hear their row.
  calls_.clear();
  PointAt(Rows()[0]->QuerySelector(".name"));
  (void)context_->ProcessMouseButtonDown(0, 0);
  PointAt(Rows()[1]->QuerySelector(".name"));
  PointAt(Rows()[2]->QuerySelector(".name"));
  (void)context_->ProcessMouseButtonUp(0, 0);
  EXPECT_EQ(calls_, (std::vector<std::string>{"lift/dragstart 0", "place/dragdrop 2 Dart"}));
  context_->Update();
  EXPECT_EQ(Names(), "Dart,Cap,Bow");
  EXPECT_EQ(Text(Get("summary")), "3 slots, first Dart");

  // The game empties the bag: rows go, the template stays.
  slots_.clear();
  handle_.DirtyVariable("slots");
  context_->Update();
  EXPECT_TRUE(Rows().empty());
  Rml::ElementList all;
  document_->QuerySelectorAll(all, ".row");
  EXPECT_EQ(all.size(), 1u);
  EXPECT_EQ(Text(Get("summary")), "0 slots, first none");
}

TEST_F(InventorySessionTest, EditingARowFieldWritesOnlyThatRow) {
  Rml::Element* second = Rows()[1]->QuerySelector(".count");
  ASSERT_TRUE(second->Focus());
  Press(Rml::Input::KI_END);
  (void)context_->ProcessTextInput("5");
  EXPECT_EQ(slots_[1].count, 25);
  EXPECT_EQ(slots_[0].count, 1);
  // Text that is no number leaves the bound value as it was.
  (void)context_->ProcessTextInput("x");
  EXPECT_EQ(slots_[1].count, 25);
  Press(Rml::Input::KI_BACK);
  context_->Update();
  // Each edit dirtied the array; the row and its field were kept, focus too.
  ASSERT_EQ(Rows()[1]->QuerySelector(".count"), second);
  EXPECT_EQ(context_->GetFocusElement(), second);
  EXPECT_EQ(dynamic_cast<Rml::ElementFormControlInput*>(second)->GetValue(), "25");
}

}  // namespace
}  // namespace vaar::test
