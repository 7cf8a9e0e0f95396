#include "UI/Items/ItemInfoBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Items/TooltipRows.h"
#include "Engine/Object/ItemKindServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "../../Engine/Items/TooltipFixture.h"

namespace {

using namespace UI::Items;

TEST(ItemInfoBoxPlacementTest, TooltipIsKeptAboveTheBottomLine)
{
    // 30 full rows of 12 pixels: 396 pixels high.
    EXPECT_EQ(ItemInfoBoxTop(100, 30, 0, 12), 24);
    EXPECT_EQ(ItemInfoBoxTop(100, 30, 0, 12) + 396, 420);
    // Small enough to fit below the pointer.
    EXPECT_EQ(ItemInfoBoxTop(100, 5, 2, 12), 120);
    // Blank rows count half: 10 full and 4 half rows are 158 pixels high.
    EXPECT_EQ(ItemInfoBoxTop(242, 10, 4, 12), 262);
    EXPECT_EQ(ItemInfoBoxTop(243, 10, 4, 12), 420 - 158) << "reaching 421 moves it up";
}

TEST(ItemInfoBoxPlacementTest, RepairTooltipEndsAtThePointerOrOpensBelowTheItem)
{
    // 7 rows of which 4 blank: 12 × 4 / 2 + 12 × 3 = 60 pixels above the pointer.
    EXPECT_EQ(RepairInfoBoxTop(300, 7, 4, 12, 3), 240);
    EXPECT_EQ(RepairInfoBoxTop(30, 7, 4, 12, 3), 90) << "in the top rows: below the item";
}

TEST(ItemInfoBoxPlacementTest, FramedBoxWidthAndEdges)
{
    EXPECT_EQ(TipBoxWidth(100, 37), 204);
    EXPECT_EQ(TipBoxWidth(0, 37), 41);
    const int width = TipBoxWidth(100, 16);
    EXPECT_EQ(TipBoxLeft(630, width) + width, 639);
    EXPECT_EQ(TipBoxLeft(630, 20) + 20, 640) << "a box that just fits stays";
    EXPECT_EQ(TipBoxLeft(5, 100), 0);
    EXPECT_EQ(TipBoxLeft(320, 100), 270);
}

TEST(ItemInfoBoxPetTest, PetInformationIsRequestedOnceASecond)
{
    Engine::Items::Testing::TooltipFixture fixture;
    constexpr int kPet = 13 * 512 + 4;
    Engine::Object::GetItemKindServices().isVudoDadoPet = [](int type) { return type == kPet; };
    std::chrono::steady_clock::time_point now{};
    int requests = 0;
    int shown = 0;
    GetItemInfoBoxServices().now = [&now] { return now; };
    GetItemInfoBoxServices().requestPetInfo = [&requests](const tagITEM&, int) { ++requests; };
    GetItemInfoBoxServices().showPetInfo = [&shown](const tagITEM&, int, int, int) { ++shown; };
    tagITEM pet;
    pet.Type = kPet;
    for (int frame = 0; frame < 30; ++frame) {
        RenderItemInfoAtPx(100.0f, 100.0f, pet, false, 0, false);
        now += std::chrono::milliseconds(100);
    }
    EXPECT_EQ(requests, 3) << "three seconds of hovering";
    EXPECT_EQ(shown, 30);
    ResetItemInfoBoxServices();
}

TEST(ItemInfoBoxPetTest, EmptySlotShowsNothingAndKeepsTheRows)
{
    Engine::Items::Testing::TooltipFixture fixture;
    Engine::Items::RestartTooltipRows();
    (void)Engine::Items::AddTooltipRow(L"earlier", 0);
    tagITEM empty;
    RenderItemInfoAtPx(10.0f, 10.0f, empty, false, 0, false);
    EXPECT_EQ(TextNum, 1);
    EXPECT_EQ(RenderRepairInfoAtPx(10.0f, 10.0f, empty), -1);
}

}  // namespace
