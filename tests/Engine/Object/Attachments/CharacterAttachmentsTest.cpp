#include "Engine/Object/CharacterAttachments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace {

namespace At = Engine::Object::Attachments;

// Plans one frame's parts of a table character: both held weapons, the wing
// and a back weapon built as a temporary record.
void PlanTypicalFrame(CHARACTER* c, _PART_t& temporary)
{
    ASSERT_TRUE(At::BeginPlan(c));
    At::Plan(c, &c->Weapons[0], 1210, 0, 0, 0, false, true, 33, 1.0f, 0.25f);
    At::Plan(c, &c->Weapons[1], 4280, 0, 0, 0, false, false, 42, 1.0f, 0.25f);
    At::Plan(c, &c->Wing, 7350, 0, 0, 0, false, false, 47, 1.0f, 0.25f);
    At::Plan(c, &temporary, 1215, 0, 10, 25, true, true, 47, 0.9f, 0.0f);
}

TEST(CharacterAttachmentsTest, UntrackedOutsideCharacterPlansNothing)
{
    CHARACTER preview;
    EXPECT_FALSE(At::HasSlots(&preview));
    EXPECT_FALSE(At::BeginPlan(&preview));
    At::BeginFrame();
    EXPECT_EQ(At::Find(&preview, &preview.Weapons[0], 1210, true), nullptr);
    EXPECT_EQ(At::PlannedBonesOf(&preview, &preview.Weapons[0]), nullptr);
    int visited = 0;
    At::ForEachPlanned(&preview, [&](At::Slot&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

TEST(CharacterAttachmentsTest, TrackingGivesOneTableAndUntrackDropsIt)
{
    CHARACTER preview;
    At::Untrack(&preview);  // never tracked: no change
    EXPECT_FALSE(At::HasSlots(&preview));
    At::Track(&preview);
    At::Track(&preview);
    ASSERT_TRUE(At::BeginPlan(&preview));
    At::Plan(&preview, &preview.Weapons[0], 1210, 0, 0, 0, false, true, 33, 1.0f, 0.25f);
    At::Track(&preview);  // a second Track keeps the table and its plan
    EXPECT_EQ(At::SlotCountOf(&preview), 1u);
    int tracked = 0;
    At::ForEachTracked([&](const CHARACTER* c) { tracked += c == &preview ? 1 : 0; });
    EXPECT_EQ(tracked, 1);
    At::Untrack(&preview);
    EXPECT_FALSE(At::HasSlots(&preview));
    EXPECT_FALSE(At::BeginPlan(&preview));
}

TEST(CharacterAttachmentsTest, EveryTableSlotHasATable)
{
    EXPECT_TRUE(At::HasSlots(&CharactersClient[0]));
    EXPECT_TRUE(At::HasSlots(&CharactersClient[kMaxCharactersClient - 1]));
    EXPECT_FALSE(At::HasSlots(nullptr));
}

TEST(CharacterAttachmentsTest, PlanIsFoundOnlyInTheDrawThatFollowsIt)
{
    CHARACTER* c = &CharactersClient[3];
    ASSERT_TRUE(At::BeginPlan(c));
    At::Slot& planned = At::Plan(c, &c->Weapons[0], 1210, 1, 2, 3, false, true, 33, 1.0f, 0.25f);
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1210, true), nullptr) << "no draw frame begun yet";

    At::BeginFrame();
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1210, true), &planned);
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1211, true), nullptr) << "other type";
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1210, false), nullptr) << "other hand";
    EXPECT_EQ(At::Find(c, &c->Weapons[1], 1210, true), nullptr) << "other part";

    At::BeginFrame();  // a draw with no update before it
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1210, true), nullptr);
    EXPECT_EQ(At::PlannedBonesOf(c, &c->Weapons[0]), At::Bones(planned)) << "the bones ignore the frame";

    // Several updates before one draw: the last plan counts.
    ASSERT_TRUE(At::BeginPlan(c));
    At::Plan(c, &c->Weapons[0], 1210, 0, 0, 0, false, true, 33, 1.0f, 0.25f);
    ASSERT_TRUE(At::BeginPlan(c));
    At::Plan(c, &c->Weapons[1], 1300, 0, 0, 0, false, false, 42, 1.0f, 0.25f);
    At::BeginFrame();
    EXPECT_EQ(At::Find(c, &c->Weapons[0], 1210, true), nullptr);
    EXPECT_NE(At::Find(c, &c->Weapons[1], 1300, false), nullptr);
}

TEST(CharacterAttachmentsTest, PlanStoresThePlacementAndZeroedBones)
{
    CHARACTER* c = &CharactersClient[4];
    ASSERT_TRUE(At::BeginPlan(c));
    At::Slot& slot = At::Plan(c, &c->Wing, 7350, 1.5f, -2.0f, 3.0f, true, false, 47, 0.9f, 0.5f);
    EXPECT_EQ(slot.Type, 7350);
    EXPECT_FLOAT_EQ(slot.Offset[0], 1.5f);
    EXPECT_FLOAT_EQ(slot.Offset[1], -2.0f);
    EXPECT_FLOAT_EQ(slot.Offset[2], 3.0f);
    EXPECT_TRUE(slot.OnBack);
    EXPECT_FALSE(slot.PrimaryHand);
    EXPECT_EQ(slot.LinkBone, 47);
    EXPECT_FLOAT_EQ(slot.Scale, 0.9f);
    EXPECT_FLOAT_EQ(slot.Speed, 0.5f);
    EXPECT_EQ(slot.Part, &c->Wing);
    EXPECT_EQ(slot.PartCopy, nullptr);
    ASSERT_NE(At::Bones(slot), nullptr);
    const At::BoneMatrix* bones = At::Bones(slot);
    for (int b = 0; b < At::kBoneCount; ++b)
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(bones[b][r][k], 0.0f);
}

TEST(CharacterAttachmentsTest, TemporaryBackWeaponsAreToldApartByHand)
{
    CHARACTER* c = &CharactersClient[6];
    _PART_t right;
    right.Type = 1215;
    right.Level = 7;
    _PART_t left = right;
    left.Level = 9;

    ASSERT_TRUE(At::BeginPlan(c));
    At::Slot& first = At::Plan(c, &right, 1215, 0, 10, 25, true, true, 47, 0.9f, 0.0f);
    At::Slot& second = At::Plan(c, &left, 1215, 0, 10, 25, true, false, 47, 0.9f, 0.0f);
    EXPECT_EQ(first.Part, nullptr);
    ASSERT_NE(first.PartCopy, nullptr);
    EXPECT_EQ(first.PartCopy->Level, 7);
    EXPECT_EQ(second.PartCopy->Level, 9);

    At::BeginFrame();
    _PART_t another = right;  // any temporary record matches the copied slots
    EXPECT_EQ(At::Find(c, &another, 1215, true), &first);
    EXPECT_EQ(At::Find(c, &another, 1215, false), &second);

    // A later plan reuses the slot's copy and overwrites it.
    const _PART_t* copy = first.PartCopy.get();
    right.Level = 11;
    ASSERT_TRUE(At::BeginPlan(c));
    At::Plan(c, &right, 1215, 0, 10, 25, true, true, 47, 0.9f, 0.0f);
    EXPECT_EQ(first.PartCopy.get(), copy);
    EXPECT_EQ(first.PartCopy->Level, 11);
}

TEST(CharacterAttachmentsTest, ShrinkingPlanKeepsSlotsAndGrowingAddsThem)
{
    CHARACTER* c = &CharactersClient[7];
    _PART_t temporary;
    PlanTypicalFrame(c, temporary);
    const std::size_t slots = At::SlotCountOf(c);
    ASSERT_GE(slots, 4u);
    std::vector<At::BoneMatrix*> bones;
    At::ForEachPlanned(c, [&](At::Slot& s) { bones.push_back(At::Bones(s)); });
    ASSERT_EQ(bones.size(), 4u);

    ASSERT_TRUE(At::BeginPlan(c));
    At::Slot& only = At::Plan(c, &c->Wing, 7350, 0, 0, 0, false, false, 47, 1.0f, 0.25f);
    EXPECT_EQ(At::Bones(only), bones[0]) << "slots are reused from the front";
    EXPECT_EQ(At::SlotCountOf(c), slots);
    std::vector<int> visited;
    At::ForEachPlanned(c, [&](At::Slot& s) { visited.push_back(s.Type); });
    EXPECT_EQ(visited, std::vector<int>{7350});

    // Growth past the largest plan appends, keeping earlier slot addresses.
    ASSERT_TRUE(At::BeginPlan(c));
    std::vector<At::Slot*> grown;
    for (int i = 0; i < 7; ++i)
        grown.push_back(&At::Plan(c, &c->Weapons[0], 1206 + i, 0, 0, 0, false, true, 33, 1.0f, 0.25f));
    EXPECT_EQ(At::SlotCountOf(c), 7u);
    EXPECT_EQ(At::Bones(*grown[3]), bones[3]);
    visited.clear();
    At::ForEachPlanned(c, [&](At::Slot& s) { visited.push_back(s.Type); });
    EXPECT_EQ(visited, (std::vector<int>{1206, 1207, 1208, 1209, 1210, 1211, 1212}));
}

TEST(CharacterAttachmentsTest, DrawBonesGrowsByOneArrayPerExtraCall)
{
    At::BeginFrame();
    const std::size_t before = At::DrawBonePoolSize();
    std::vector<At::BoneMatrix*> handed;
    for (std::size_t i = 0; i < before + 2; ++i)
        handed.push_back(At::DrawBones());
    EXPECT_EQ(At::DrawBonePoolSize(), before + 2);
    for (std::size_t i = 1; i < handed.size(); ++i)
        EXPECT_NE(handed[i], handed[i - 1]);

    handed[0][0][0][0] = 5.0f;
    At::BeginFrame();
    At::BoneMatrix* again = At::DrawBones();
    EXPECT_EQ(again, handed[0]) << "the pool is handed out from its start";
    EXPECT_EQ(again[0][0][0], 5.0f) << "contents stay between frames";
    EXPECT_EQ(At::DrawBonePoolSize(), before + 2);
}

TEST(CharacterAttachmentsTest, CounterSeesAllocations)
{
    AllocationCounter::Start();
    auto grown = std::make_unique<std::vector<int>>(3);
    EXPECT_GE(AllocationCounter::Stop(), 2u) << "the zero count below must be able to fail";
}

TEST(CharacterAttachmentsTest, SteadyFramesAllocateNothing)
{
    CHARACTER* c = &CharactersClient[8];
    CHARACTER preview;
    At::Track(&preview);
    _PART_t temporary;
    temporary.Type = 1215;
    auto frame = [&] {
        PlanTypicalFrame(c, temporary);
        ASSERT_TRUE(At::BeginPlan(&preview));
        At::Plan(&preview, &temporary, 1215, 0, 0, 0, true, false, 47, 1.0f, 0.0f);
        float sum = 0.0f;
        At::ForEachPlanned(c, [&](At::Slot& s) { sum += At::Bones(s)[0][0][0]; });
        At::BeginFrame();
        ASSERT_NE(At::Find(c, &c->Weapons[1], 4280, false), nullptr);
        ASSERT_NE(At::Find(&preview, &temporary, 1215, false), nullptr);
        for (int i = 0; i < 5; ++i)
            (void)At::DrawBones();
        EXPECT_EQ(sum, 0.0f);
    };
    frame();  // the first frame sizes everything

    AllocationCounter::Start();
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0u);
    At::Untrack(&preview);
}

TEST(CharacterAttachmentsTest, PosedCompareIgnoresFramesAndActions)
{
    At::Posed a;
    a.ParentMatrix[1][2] = 0.5f;
    a.Position[0] = 100.0f;
    a.Angle[2] = 90.0f;
    a.Scale = 1.0f;
    At::Posed b = a;
    b.AnimationFrame = 3.0f;
    b.PriorAnimationFrame = 2.0f;
    b.Action = 4;
    b.PriorAction = 1;
    EXPECT_TRUE(a == b);
    b.Scale = 1.0001f;
    EXPECT_FALSE(a == b);
    b = a;
    b.ParentMatrix[2][3] = -0.0f;  // bitwise: -0 differs from 0
    EXPECT_FALSE(a == b);
}

}  // namespace
