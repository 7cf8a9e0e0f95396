#include "Engine/Object/Animation/AnimationServices.h"

#include <utility>

#include "Audio/DSPlaySound.h"
#include "Audio/EventSounds.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/DeathAndPushing.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object {
namespace {

std::vector<AnimationCall>& Log()
{
    static std::vector<AnimationCall> log;
    return log;
}

double SlotOf(const OBJECT* object)
{
    const CHARACTER* c = CharacterOfObject(object);
    if (c == nullptr)
        return object == nullptr ? -1.0 : -2.0;
    return static_cast<double>(c - CharactersClient);
}

double SlotOf(const CHARACTER& c)
{
    return SlotOf(&c.Object);
}

std::vector<double> Triple(const float* v)
{
    if (v == nullptr)
        return {0.0, 0.0, 0.0};
    return {v[0], v[1], v[2]};
}

AnimationServices LeastForms()
{
    AnimationServices s;
    s.playSound = [](int sound, OBJECT* at) {
        RecordAnimationCall("PlayBuffer", {static_cast<double>(sound), SlotOf(at)});
        static_cast<void>(PlayBuffer(static_cast<ESound>(sound), at));
    };
    s.playMonsterSound = [](CHARACTER& c) { RecordAnimationCall("PlayMonsterSound", {SlotOf(c)}); };
    s.playSoundMoment = [](CHARACTER& c, int moment, bool isHero) {
        RecordAnimationCall("PlayMoment", {SlotOf(c), static_cast<double>(moment), isHero ? 1.0 : 0.0});
    };
    s.pickAttackSwingSound = [](CHARACTER&) -> std::optional<int> { return std::nullopt; };
    s.createEffect = [](int type, const float* position, const float*, const float*, int subType, OBJECT* owner) {
        std::vector<double> args{static_cast<double>(type)};
        for (double v : Triple(position))
            args.push_back(v);
        args.push_back(subType);
        args.push_back(SlotOf(owner));
        RecordAnimationCall("CreateEffect", std::move(args));
    };
    s.createParticle = [](int type, const float* position, const float*, const float*, int subType, float scale,
                          OBJECT* owner) {
        std::vector<double> args{static_cast<double>(type)};
        for (double v : Triple(position))
            args.push_back(v);
        args.push_back(subType);
        args.push_back(scale);
        args.push_back(SlotOf(owner));
        RecordAnimationCall("CreateParticle", std::move(args));
    };
    s.createBlood = [](OBJECT& o) { RecordAnimationCall("CreateBlood", {SlotOf(&o)}); };
    s.createJoint = [](int type, const float* start, const float* target, const float*, int subType, OBJECT* owner,
                       float scale) {
        std::vector<double> args{static_cast<double>(type)};
        for (double v : Triple(start))
            args.push_back(v);
        for (double v : Triple(target))
            args.push_back(v);
        args.push_back(subType);
        args.push_back(SlotOf(owner));
        args.push_back(scale);
        RecordAnimationCall("CreateJoint", std::move(args));
    };
    s.createFire = [](int kind, OBJECT& o, const float*) {
        RecordAnimationCall("CreateFire", {static_cast<double>(kind), SlotOf(&o)});
    };
    s.createBomb = [](const float* position) {
        RecordAnimationCall("CreateBomb", Triple(position));
    };
    s.moveParticle = [](OBJECT& o, const float*) { RecordAnimationCall("MoveParticle", {SlotOf(&o)}); };
    s.createBlur = [](CHARACTER& c, const float* a, const float* b, const float* light, int kind, bool sampled, int id) {
        std::vector<double> args{SlotOf(c)};
        for (double v : Triple(a))
            args.push_back(v);
        for (double v : Triple(b))
            args.push_back(v);
        for (double v : Triple(light))
            args.push_back(v);
        args.push_back(kind);
        args.push_back(sampled ? 1.0 : 0.0);
        args.push_back(id);
        RecordAnimationCall("CreateBlur", std::move(args));
    };
    s.monkBlur = [](CHARACTER&, OBJECT&, int) { return false; };
    s.mapBlurHooks = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("MapBlurHooks", {SlotOf(c)}); };
    s.moveBlurs = [] { RecordAnimationCall("MoveBlurs"); };
    s.addObjectDescription = [](const std::wstring& text, const float*) {
        RecordAnimationCall("AddObjectDescription", {static_cast<double>(text.size())});
    };
    s.targetCharacterKey = [](CHARACTER&) { return -1; };
    s.createArrows = [](CHARACTER& c, OBJECT* target, int skill, bool piercing) {
        RecordAnimationCall("CreateArrows", {SlotOf(c), SlotOf(target), static_cast<double>(skill), piercing ? 1.0 : 0.0});
    };
    s.createSpark = [](OBJECT& target) { RecordAnimationCall("CreateSpark", {SlotOf(&target)}); };
    s.castleHitEffect = [](OBJECT&) {};
    s.afterSkillHit = [](int skill) { RecordAnimationCall("AfterSkillHit", {static_cast<double>(skill)}); };
    s.addWaterWave = [](int x, int y) {
        RecordAnimationCall("AddWaterWave", {static_cast<double>(x), static_cast<double>(y)});
    };
    s.createInferno = [](OBJECT& o) { RecordAnimationCall("CreateInferno", {SlotOf(&o)}); };
    s.deleteJoint = [](int type, OBJECT& o, int subType) {
        RecordAnimationCall("DeleteJoint", {static_cast<double>(type), SlotOf(&o), static_cast<double>(subType)});
    };
    s.spawnDefenseAura = [](OBJECT& o, int slot) {
        RecordAnimationCall("SpawnDefenseAura", {SlotOf(&o), static_cast<double>(slot)});
    };
    s.mapAttackEffects = [](CHARACTER&, OBJECT&, CHARACTER*) { return false; };
    s.stageSkillHit = [](CHARACTER&, OBJECT&) { return false; };
    s.countAreaSkill = [] { RecordAnimationCall("CountAreaSkill"); };
    s.createChat = [](CHARACTER& c, const std::wstring& text) {
        RecordAnimationCall("CreateChat", {SlotOf(c), static_cast<double>(text.size())});
    };
    s.npcStandingLine = [](int modelType) -> std::wstring {
        switch (modelType) {
        case 1083:
            return L"Feel the unusual forces around the Fortress of Dizovez.";
        case 1089:
            return L"The power of the Wolf statue is weakening. Feel the evil sprit getting stronger.";
        case 1091:
            return L"Dizovez is asking for your help. Only you can save this continent.";
        case kPlayerModelType:
            return L"I'll be your strength for the journey to become a warrior.";
        default:
            return {};
        }
    };
    s.playerNpcLineAtStop = [](int, bool) -> std::optional<std::wstring> { return std::nullopt; };
    s.sendRequestAction = [](OBJECT& o, int code) {
        RecordAnimationCall("SendRequestAction", {SlotOf(&o), static_cast<double>(code)});
    };
    s.sendVuzavUdurozPosition = [](int x, int y) {
        RecordAnimationCall("SendVuzavUdurozPositionSet", {static_cast<double>(x), static_cast<double>(y)});
    };
    s.mapHidesPlayerIdentity = [] { return false; };
    s.inWorldScene = [] { return true; };
    s.isRezoScene = [] { return false; };
    s.eventDirectionState = [] { return 0; };
    s.eventDirectionStep = [] { return 0; };
    s.setVozuveWalk = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("SetAction_Vozuve_Walk", {SlotOf(c)}); };
    s.setVozuveRun = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("SetAction_Vozuve_Run", {SlotOf(c)}); };
    s.setVozuveDamage = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("SetAction_Vozuve_Damage", {SlotOf(c)}); };
    s.isSummonerStick = [](int) { return false; };
    s.castleGuardAttack = [](OBJECT&) { return false; };
    s.revuzuz3rdAttack = [](CHARACTER&, OBJECT&) { return false; };
    s.mapMonsterAttack = [](CHARACTER&, OBJECT&) { return false; };
    s.monsterAttackPlay = [](CHARACTER&, OBJECT&) { return false; };
    s.nextGenericAttack = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("NextGenericAttack", {SlotOf(c)}); };
    s.monsterAttackEnded = [](CHARACTER& c) { RecordAnimationCall("OnAttackEnded", {SlotOf(c)}); };
    s.isAttackAnimation = [](CHARACTER&, int action) { return action >= 2 && action <= 4; };
    s.castleMonsterStop = [](CHARACTER&, OBJECT&) { return false; };
    s.fallingMonster = [](CHARACTER& c, OBJECT& o) { FallingMonster(&c, &o); };
    s.movePath = [](CHARACTER& c) {
        RecordAnimationCall("MovePath", {SlotOf(c)});
        return true;
    };
    s.findPath = [](CHARACTER& c, int mode) {
        RecordAnimationCall("PathFinding2", {SlotOf(c), static_cast<double>(mode)});
        return false;
    };
    s.playHeroFootstep = [] {
        Data::Sounds::SoundEventContext context;
        context.world = gMapManager.WorldActive;
        context.tile = Engine::Object::WorldObjects::HeroTile();
        context.safeZone = Hero != nullptr && Hero->SafeZone != 0;
        if (const auto sound = Audio::PickEventSound("heroFootstep", context)) {
            RecordAnimationCall("PlayBuffer", {static_cast<double>(*sound), -1.0});
            static_cast<void>(PlayBuffer(*sound, nullptr));
        }
    };
    s.carriesHolyItem = [](CHARACTER&) { return false; };
    s.isPartyMember = [](const CHARACTER&) { return false; };
    s.hitStopHeld = [](const OBJECT&) { return false; };
    s.createSprite = [](int type, const float* position, float scale, const float*, OBJECT* owner) {
        std::vector<double> args{static_cast<double>(type)};
        for (double v : Triple(position))
            args.push_back(v);
        args.push_back(scale);
        args.push_back(SlotOf(owner));
        RecordAnimationCall("CreateSprite", std::move(args));
    };
    s.createPointer = [](int type, float x, float y, float angle, const float*, float scale) {
        RecordAnimationCall("CreatePointer", {static_cast<double>(type), x, y, angle, scale});
    };
    s.createForce = [](OBJECT& o, const float* position) {
        std::vector<double> args{SlotOf(&o)};
        for (double v : Triple(position))
            args.push_back(v);
        RecordAnimationCall("CreateForce", std::move(args));
    };
    s.addTerrainLight = [](float x, float y, const float* light, int range) {
        std::vector<double> args{x, y};
        for (double v : Triple(light))
            args.push_back(v);
        args.push_back(range);
        RecordAnimationCall("AddTerrainLight", std::move(args));
        AddTerrainLight(x, y, light, range, PrimaryTerrainLight);
    };
    s.isSafeZoneTile = [](int wallBit, int, int, int) { return wallBit != 0; };
    s.runWaitingSpawnEffects = [](CHARACTER& c) { RecordAnimationCall("RunWaitingSpawnEffects", {SlotOf(c)}); };
    s.showOnScreen = [](CHARACTER& c) { RecordAnimationCall("ShowOnScreen", {SlotOf(c)}); };
    s.moveHead = [](CHARACTER& c) { RecordAnimationCall("MoveHead", {SlotOf(c)}); };
    s.mapMonsterVisuals = [](CHARACTER& c, OBJECT&, int type) {
        RecordAnimationCall("MapMonsterVisuals", {SlotOf(c), static_cast<double>(type)});
        return false;
    };
    return s;
}

AnimationServices& Services()
{
    static AnimationServices services = LeastForms();
    return services;
}

}  // namespace

std::vector<AnimationCall>& AnimationCallLog()
{
    return Log();
}

void ClearAnimationCallLog()
{
    Log().clear();
}

void RecordAnimationCall(std::string name, std::vector<double> args)
{
    Log().push_back(AnimationCall{std::move(name), std::move(args)});
}

AnimationServices& GetAnimationServices()
{
    return Services();
}

void ResetAnimationServices()
{
    Services() = LeastForms();
}

bool RandFpsCheck(int n)
{
    return Random::FpsCheck(n, FPS_ANIMATION_FACTOR);
}

}  // namespace Engine::Object
