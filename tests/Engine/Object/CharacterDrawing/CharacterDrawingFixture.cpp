#include "CharacterDrawingFixture.h"

#include <vector>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterEffects.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "Render/Drawing/DrawCallLog.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererAccess.h"
#include "World/MapManager/MapManager.h"

namespace CharacterDrawingTest {
namespace {

std::vector<Action_t> s_actions(300);

}  // namespace

struct CharacterDrawingFixture::Renderer : Render::Drawing::DrawCallLog {
    void BeginBloomExclusion() override
    {
        DrawCallLog::BeginBloomExclusion();
        Engine::Object::RecordAnimationCall("BeginBloomExclusion");
    }
    void EndBloomExclusion() override
    {
        DrawCallLog::EndBloomExclusion();
        Engine::Object::RecordAnimationCall("EndBloomExclusion");
    }
};

CharacterDrawingFixture::CharacterDrawingFixture() : m_renderer(std::make_unique<Renderer>())
{
    AllocateModelSlots();
    for (int type : {static_cast<int>(kPlayerModelType), kMonsterModel}) {
        Models[type].NumActions = static_cast<std::int16_t>(s_actions.size());
        Models[type].Actions = s_actions.data();
        Models[type].Scale = 1.0f;
    }
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetAnimationServices();
    Engine::Object::ResetCharacterEffectServices();
    Engine::Object::ResetCharacterEffectsForTests();
    Engine::Object::ClearAnimationCallLog();
    Random::SetSeed(7);
    Random::SeedThreadEnginesForTests(7);
    gMapManager.WorldActive = 0;
    SceneFlag = 5;
    WorldTime = 10000.0;
    FPS_ANIMATION_FACTOR = 1.0f;
    EarthQuake = 0.0f;
    vaar::SetRendererOverride(m_renderer.get());
}

CharacterDrawingFixture::~CharacterDrawingFixture()
{
    vaar::SetRendererOverride(nullptr);
    for (int i = 0; i < kMaxCharactersClient; ++i)
        DeleteCloth(&CharactersClient[i], &CharactersClient[i].Object, nullptr);
    for (int type : {static_cast<int>(kPlayerModelType), kMonsterModel}) {
        Models[type].NumActions = 0;
        Models[type].Actions = nullptr;
    }
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetAnimationServices();
    Engine::Object::ResetCharacterEffectServices();
    Engine::Object::ResetCharacterEffectsForTests();
    Engine::Object::ClearAnimationCallLog();
    gMapManager.WorldActive = -1;
    SceneFlag = 0;
    WorldTime = 0.0;
    FPS_ANIMATION_FACTOR = 0.0f;
    EarthQuake = 0.0f;
}

CHARACTER* CharacterDrawingFixture::Make(int slot, int type, int kind)
{
    CHARACTER* c = &CharactersClient[slot];
    c->Initialize();
    OBJECT& o = c->Object;
    o.Live = true;
    o.Visible = true;
    o.Type = type;
    o.Kind = static_cast<std::uint8_t>(kind);
    o.Scale = 1.0f;
    o.Alpha = 1.0f;
    c->MonsterIndex = kind == 1 ? -1 : 0;
    for (_PART_t& part : c->BodyParts)
        part.Type = -1;
    for (_PART_t& part : c->Weapons)
        part.Type = -1;
    c->Wing.Type = -1;
    c->Companion.Type = -1;
    return c;
}

std::vector<std::string> CharacterDrawingFixture::CallNamesOf(int slot)
{
    std::vector<std::string> names;
    for (const auto& call : Engine::Object::AnimationCallLog())
        if (call.args.empty() || call.args[0] == slot)
            names.push_back(call.name);
    return names;
}

std::vector<Engine::Object::AnimationCall> CharacterDrawingFixture::Calls(const std::string& name)
{
    std::vector<Engine::Object::AnimationCall> calls;
    for (const auto& call : Engine::Object::AnimationCallLog())
        if (call.name == name)
            calls.push_back(call);
    return calls;
}

}  // namespace CharacterDrawingTest
