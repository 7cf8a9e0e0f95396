#include "Engine/Object/Animation/AnimationServices.h"

#include <utility>

#include "Audio/DSPlaySound.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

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
    s.fallingMonster = [](CHARACTER& c, OBJECT&) { RecordAnimationCall("FallingMonster", {SlotOf(c)}); };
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
