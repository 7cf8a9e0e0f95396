#include "AnimationTestFixture.h"

#include <algorithm>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ItemKindServices.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace AnimationTest {
namespace {

std::vector<Action_t> s_playerActions(314);
std::vector<Action_t> s_monsterActions(12);
std::vector<ITEM_ATTRIBUTE> s_items(16 * 512);
constexpr int kMonsterTypes[] = {0, 2, 39, 233, 707, 712, 741, 790, 798, 871, 900, 1084, 1152, 1167, 1189, 1200};

}  // namespace

AnimationFixture::AnimationFixture()
{
    AllocateModelSlots();
    for (auto& a : s_playerActions)
        a = Action_t{};
    for (auto& a : s_monsterActions)
        a = Action_t{};
    Models[kPlayerModelType].NumActions = static_cast<std::int16_t>(s_playerActions.size());
    Models[kPlayerModelType].Actions = s_playerActions.data();
    for (int type : kMonsterTypes) {
        Models[type].NumActions = static_cast<std::int16_t>(s_monsterActions.size());
        Models[type].Actions = s_monsterActions.data();
    }
    std::fill(s_items.begin(), s_items.end(), ITEM_ATTRIBUTE{});
    s_items[kTwoHandedSword - 1206].twoHanded = true;
    s_items[kSpecialSword - 1206].twoHanded = true;
    ItemAttribute = s_items.data();
    Engine::Object::ResetItemKindServices();
    auto& kinds = Engine::Object::GetItemKindServices();
    kinds.isBow = [](int item) { return item == kBow - 1206; };
    kinds.isCrossbow = [](int item) { return item == kCrossbow - 1206; };
    Engine::Object::CreateCharacterMachine();
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetAnimationServices();
    Engine::Object::ClearAnimationCallLog();
    Engine::Object::ResetAllMotionStates();
    Random::SetSeed(7);
    Random::SeedThreadEnginesForTests(7);
    gMapManager.WorldActive = 0;
    TerrainWall.fill(0);
    FPS_ANIMATION_FACTOR = 1.0f;
}

AnimationFixture::~AnimationFixture()
{
    for (int type : kMonsterTypes) {
        Models[type].NumActions = 0;
        Models[type].Actions = nullptr;
    }
    Models[kPlayerModelType].NumActions = 0;
    Models[kPlayerModelType].Actions = nullptr;
    ItemAttribute = nullptr;
    Engine::Object::ResetItemKindServices();
    Engine::Object::DestroyCharacterMachine();
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetAnimationServices();
    Engine::Object::ClearAnimationCallLog();
    gMapManager.WorldActive = -1;
    FPS_ANIMATION_FACTOR = 0.0f;
}

CHARACTER* AnimationFixture::Make(int slot, int type, int cls)
{
    CHARACTER* c = &CharactersClient[slot];
    CreateCharacterPointer(c, type, 100, 100, 0.0f);
    c->Class = static_cast<std::uint8_t>(cls);
    for (auto& part : c->Weapons)
        part.Type = -1;
    c->Wing.Type = -1;
    c->Companion.Type = -1;
    c->Object.Kind = type == kPlayerModelType ? 1 : 2;
    return c;
}

std::vector<std::string> AnimationFixture::CallNames()
{
    std::vector<std::string> names;
    for (const auto& call : Engine::Object::AnimationCallLog())
        names.push_back(call.name);
    return names;
}

std::vector<int> AnimationFixture::Sounds()
{
    std::vector<int> sounds;
    for (const auto& call : Engine::Object::AnimationCallLog())
        if (call.name == "PlayBuffer")
            sounds.push_back(static_cast<int>(call.args[0]));
    return sounds;
}

float AnimationFixture::PlaySpeed(int action)
{
    return Models[kPlayerModelType].Actions[action].PlaySpeed;
}

}  // namespace AnimationTest
