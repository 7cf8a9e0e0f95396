// The in-world handlers (movement, combat, hero state, skills, equipment)
// cut at every length: a frame shorter than the least its layout needs
// changes nothing, and nothing is read past the frame's end.

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/ActionReports.h"
#include "Network/World/AreaSkills.h"
#include "Network/World/CombatReports.h"
#include "Network/World/EquipmentChanges.h"
#include "Network/World/HeroState.h"
#include "Network/World/ItemMoves.h"
#include "Network/World/Movement.h"
#include "Network/World/SkillLists.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/PickedItem.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Handler = void (*)(std::span<const std::uint8_t>);

constexpr int kHeroKey = 0x0080;
constexpr int kOtherKey = 0x0081;

struct CutCase {
    const char* name;
    Handler handler;
    std::vector<std::uint8_t> frame;
    std::size_t least;  ///< cuts below this change nothing; 0: the whole frame
};

template <typename T>
void Add(std::string& to, const T& value)
{
    to.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string Snapshot()
{
    std::string s;
    s.append(reinterpret_cast<const char*>(CharacterAttribute), sizeof(CHARACTER_MACHINE));
    Add(s, Master_Level_Data.MasterLevel);
    Add(s, Master_Level_Data.PreviousThreshold);
    Add(s, Master_Level_Data.NextThreshold);
    Add(s, Master_Level_Data.MasterPoint);
    Add(s, Master_Level_Data.MaxLife);
    for (int slot = 0; slot < kCharacterTableSize; ++slot) {
        const CHARACTER& c = CharactersClient[slot];
        Add(s, c.Key);
        Add(s, c.Object.Live);
        Add(s, c.PositionX);
        Add(s, c.PositionY);
        Add(s, c.TargetX);
        Add(s, c.PkLevel);
        Add(s, c.DeathTime);
        Add(s, c.LastDamage);
        Add(s, c.LifeFraction);
        Add(s, c.AuraFlag);
        Add(s, c.Weapons[0].Type);
        Add(s, c.BodyParts[BODYPART_HELM].Type);
        Add(s, c.Wing.Type);
        Add(s, c.Companion.Type);
        Add(s, c.Object.Position);
        Add(s, c.Object.Angle[2]);
        Add(s, c.Skill);
        Add(s, c.TargetIndex);
        Add(s, c.AttackCount);
    }
    std::uint64_t walls = 0;
    for (const std::uint16_t cell : TerrainWall)
        walls = walls * 31 + cell;
    Add(s, walls);
    Add(s, SummonLife);
    Add(s, UI::Chat::SystemLines().size());
    Add(s, Render::EffectPools::EffectRequests().size());
    Add(s, ::World::MapLoad::Active());
    Add(s, gMapManager.WorldActive);
    Add(s, gMapManager.ServerStage);
    for (int slot = UI::Inventory::kFirstGridSlot; slot < UI::Inventory::kOwnSlotEnd; ++slot) {
        const tagITEM* item = UI::Inventory::FindPlayerItem(slot);
        Add(s, item != nullptr ? item->Type : -2);
        Add(s, item != nullptr ? item->Durability : 0);
    }
    Add(s, UI::Inventory::PickedItemSource());
    Add(s, Network::World::EnableUse);
    Add(s, EquipmentItem);
    Add(s, SendGetItem);
    Add(s, BuyCost);
    return s;
}

class InWorldCutFramesTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = kHeroKey;
        HeroIndex = 0;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        CreateCharacter(kOtherKey, kPlayerModelType, 21, 21, 0.0f);
        gMapManager.SetServerMap(3);
        CharacterAttribute->Level = 10;
        CharacterAttribute->Life = 100;
        CharacterAttribute->NextExperience = 100000;
        CharacterAttribute->MasterSkill[0].level = 3;
        SummonLife = 0;
        UI::Chat::ClearSystemLines();
        UI::Inventory::ClearAllItems();
        UI::Inventory::RestorePickedItem();
        Network::World::EnableUse = 5;
        EquipmentItem = 0;  // every move answer clears it first
        SendGetItem = 3;
        BuyCost = 70;
    }

    void TearDown() override
    {
        UI::Inventory::ClearAllItems();
        ::World::MapLoad::Cancel();
        Hero = nullptr;
        gMapManager.SetServerMap(-1);
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> Filled(std::uint8_t kind, std::uint8_t code, std::vector<std::uint8_t> head,
                                            std::size_t length, std::uint8_t fill = 1)
    {
        head.resize(length - (kind & 1 ? 3 : 4), fill);
        return MakeFrame(kind, code, head);
    }

    static std::vector<CutCase> Cases()
    {
        using namespace Network::World;
        const std::uint8_t hi = kOtherKey >> 8;
        const std::uint8_t lo = kOtherKey & 0xFF;
        return {
            {"walk", &ReceiveMoveCharacter, MakeFrame(0xC1, 0xD4, {hi, lo, 1, 1, 30, 30, 0x34, 0, 0}), 0},
            {"placement", &ReceiveMovePosition, MakeFrame(0xC1, 0x15, {hi, lo, 9, 9}), 0},
            {"equipment", &ReceiveEquipment, Filled(0xC1, 0xF3, {0x13, hi, lo, 0, 0}, 33, 0x11), 0},
            {"change", &ReceiveChangePlayer, MakeFrame(0xC1, 0x25, {0, lo, hi, 2, 7, 3, 0, 5, 1, 1, 1}), 0},
            {"level_up_long", &ReceiveLevelUp, Filled(0xC1, 0xF3, {0x05, 11, 0}, 32), 24},
            {"add_point", &ReceiveAddPoint, Filled(0xC1, 0xF3, {0x06, 0x12, 0}, 12), 0},
            {"add_point_extended", &ReceiveAddPointExtended, Filled(0xC1, 0xF3, {0x06, 2, 0, 3, 0}, 24), 0},
            {"set_points", &ReceiveSetPointsExtended, Filled(0xC1, 0xF3, {0x32}, 24), 0},
            {"current_values", &ReceiveStatsExtended, Filled(0xC1, 0x26, {255}, 24), 0},
            {"maxima", &ReceiveStatsExtended, Filled(0xC1, 0x26, {254}, 20, 2), 0},
            {"pk", &ReceivePK, MakeFrame(0xC1, 0xF3, {0x08, hi, lo, 4}), 0},
            {"summon_life", &ReceiveSummonLife, MakeFrame(0xC1, 0xF3, {0x20, 50}), 0},
            {"attribute_rectangle", &ReceiveSetAttribute, MakeFrame(0xC1, 0x46, {0, 4, 0, 1, 10, 20, 12, 20}), 0},
            {"attribute_cell", &ReceiveSetAttribute, MakeFrame(0xC1, 0x46, {1, 4, 0, 1, 11, 30}), 0},
            {"hit", &ReceiveAttackDamageExtended, Filled(0xC1, 0x11, {0x85, lo, hi, 100, 100, 50, 0, 0, 0}, 16, 0), 0},
            {"hero_damage", &ReceiveDamage, MakeFrame(0xC1, 0xF3, {0x07, 0, 10, 0, 10}), 0},
            {"death", &ReceiveDie, MakeFrame(0xC1, 0x17, {hi, lo, 0, 40, 0, kHeroKey}), 0},
            {"kill_short", &ReceiveDieExp, MakeFrame(0xC1, 0x16, {hi, lo, 0, 50, 0, 9}), 0},
            {"kill_long", &ReceiveDieExpLarge, Filled(0xC1, 0x16, {1, 50, 0, 0, 0, 9, 0, 0, 0, lo, hi, kHeroKey, 0}, 16), 0},
            {"skill_list", &ReceiveMagicList, MakeFrame(0xC1, 0xF3, {0x11, 1, 0, 3, 33, 0, 1}), 0},
            {"master_level", &Receive_Master_Level_Exp, Filled(0xC1, 0xF3, {0x50, 5, 0}, 40), 32},
            {"master_level_up", &Receive_Master_LevelUp, Filled(0xC1, 0xF3, {0x51, 6, 0}, 28), 20},
            {"master_skill", &Receive_Master_LevelGetSkill,
             Filled(0xC1, 0xF3, {0x52, 1, 0, 4, 0, 1, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0}, 28, 0), 0},
            {"master_skill_list", &Receive_Master_SetSkillList,
             MakeFrame(0xC2, 0xF3, {0x53, 0, 0, 0, 1, 0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 12},
            {"inventory", &ReceiveInventoryExtended, MakeFrame(0xC2, 0xF3, {0x10, 1, 12, 0, 7, 0, 9, 0}), 0},
            {"modify", &ReceiveModifyItemExtended, MakeFrame(0xC1, 0xF3, {0x14, 13, 0, 8, 0, 9, 0}), 0},
            {"delete", &ReceiveDeleteInventory, MakeFrame(0xC1, 0x28, {13, 1}), 0},
            {"pick_up", &ReceiveGetItem, MakeFrame(0xC1, 0x22, {14, 0, 9, 0, 9, 0}), 4},
            {"pick_up_zud", &ReceiveGetItem, MakeFrame(0xC1, 0x22, {254, 0, 0, 1, 0}), 4},
            {"move", &ReceiveEquipmentItemExtended, MakeFrame(0xC1, 0x24, {0, 15, 0, 10, 0, 9, 0}), 0},
            {"durability", &ReceiveDurability, MakeFrame(0xC1, 0x2A, {15, 3, 1}), 0},
            {"repair", &ReceiveRepair, MakeFrame(0xC1, 0x34, {0, 7, 7, 0, 0}), 0},
            {"buy", &ReceiveBuyExtended, MakeFrame(0xC1, 0x32, {16, 0, 11, 0, 9, 0}), 4},
            {"sell", &ReceiveSell, MakeFrame(0xC1, 0x33, {1, 8, 8, 0, 0}), 4},
            {"helper_item", &ReceiveHelperItem, MakeFrame(0xC1, 0x29, {1, 40, 0}), 0},
            {"action", &ReceiveAction, MakeFrame(0xC1, 0x18, {hi, lo, 3, 30, 0, 0}), 0},
            {"magic", &ReceiveMagic, MakeFrame(0xC1, 0x19, {0, 19, hi, lo, 0, kHeroKey}), 0},
            {"monster_skill", &ReceiveMonsterSkill, MakeFrame(0xC1, 0x69, {0, 12, 0, lo, hi, kHeroKey, 0}), 0},
            {"area_cast", &ReceiveMagicContinue, MakeFrame(0xC1, 0x1E, {0, 12, hi, lo, 40, 41, 64}), 0},
            {"chain", &ReceiveChainMagic, MakeFrame(0xC1, 0xBF, {0x0A, 0, 215, lo, hi, 1, 0, kHeroKey, 0}), 10},
            {"area_blast", &ReceiveMagicPosition, MakeFrame(0xC1, 0x1A, {hi, lo, 0, 9, 0, 0, 1, 0, kHeroKey}), 10},
            {"straight", &ReceiveStraightAttack, MakeFrame(0xC1, 0x4A, {0, 9, hi, lo, 0, kHeroKey}), 0},
            {"skill_count", &ReceiveSkillCount, MakeFrame(0xC1, 0xBA, {hi, lo, 40, 5}), 0},
            // These two clear the surroundings: they come last.
            {"teleport", &ReceiveTeleport, Filled(0xC1, 0x1C, {0, 3, 0, 7, 9, 9, 3}, 16), 10},
            {"revival", &ReceiveRevival, Filled(0xC1, 0xF3, {0x04, 30, 30, 5, 3}, 36, 2), 0},
        };
    }
};

TEST_F(InWorldCutFramesTest, FramesShorterThanTheirLayoutChangeNothing)
{
    for (const CutCase& c : Cases()) {
        const std::size_t least = c.least == 0 ? c.frame.size() : c.least;
        for (std::size_t length = 0; length < least; ++length) {
            const std::string before = Snapshot();
            // A copy of exactly `length` bytes: anything read past it is caught.
            const std::vector<std::uint8_t> cut(c.frame.begin(), c.frame.begin() + static_cast<long>(length));
            c.handler(cut);
            EXPECT_TRUE(Snapshot() == before) << c.name << " cut at " << length;
        }
        const std::string before = Snapshot();
        c.handler(c.frame);
        ::World::MapLoad::Cancel();
        EXPECT_TRUE(Snapshot() != before) << c.name << " whole";
    }
}

}  // namespace
