#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterTypeEffects.h"
#include "Engine/Object/CharacterDrawing/LinkedPartEffects.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterTable.h"
#include "Core/Shell/FrameTiming.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object {
namespace {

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

CharacterStep Recorded(const char* name)
{
    return [name](CHARACTER& c) { RecordAnimationCall(name, {SlotOf(c)}); };
}

ObjectStep RecordedObject(const char* name)
{
    return [name](OBJECT& o) { RecordAnimationCall(name, {SlotOf(&o)}); };
}

CharacterEffectServices LeastForms()
{
    CharacterEffectServices s;
    s.stepPartCloth = [](OBJECT& o, _PART_t&, int model, int level, bool shadow) {
        RecordAnimationCall(shadow ? "StepPartClothShadow" : "StepPartCloth",
                            {SlotOf(&o), static_cast<double>(model), static_cast<double>(level)});
    };
    s.spawnHelperNpcPlateLights = RecordedObject("SpawnHelperNpcPlateLights");
    s.refreshStunSkull = [](OBJECT& o, const float*) { RecordAnimationCall("RefreshStunSkull", {SlotOf(&o)}); };
    s.spawnLinkedPartEffects = [](CHARACTER& c, int type, OBJECT* partObject, float (*bones)[3][4],
                                  const float* offset) { SpawnLinkedPartEffects(&c, type, partObject, bones, offset); };
    s.spawnPartObjectEffect = [](BMD* model, OBJECT& partObject, int, const float (*bones)[3][4]) {
        // Without item effect data only these two models glow: a pulsing
        // light at the bones' origin.
        if ((partObject.Type != 9556 && partObject.Type != 9557) || model == nullptr || bones == nullptr)
            return;
        const float origin[3] = {0.0f, 0.0f, 0.0f};
        float p[3];
        model->TransformPosition(bones[0], origin, p, true);
        const float h = static_cast<float>(std::sin(WorldTime * 0.002)) * 0.3f + 0.7f;
        const float light[3] = {h, h, h};
        (void)CreateSprite(32049, p, 1.0f, light, &partObject);
    };
    s.bossHeadPosition = [](float* out) { out[0] = out[1] = out[2] = 0.0f; };
    s.equalItemModelType = [](int type) { return type; };
    s.createExtraPart = Recorded("CreateExtraPart");
    s.updateParts = Recorded("UpdateParts");
    s.updatePetEffects = Recorded("UpdatePetEffects");
    s.spawnNextGradeWeaponEffects = Recorded("SpawnNextGradeWeaponEffects");
    s.updateRenderObjectEffects = RecordedObject("UpdateRenderObjectEffects");
    s.updateTransformSkinEffects = RecordedObject("UpdateTransformSkinEffects");
    s.updateDarkside = [](CHARACTER& c, std::span<_PART_t* const> parts) {
        std::vector<double> args{SlotOf(c)};
        for (const _PART_t* part : parts)
            args.push_back(static_cast<double>(part - c.BodyParts));
        RecordAnimationCall("UpdateDarkside", std::move(args));
    };
    s.moveEquipEffect = [](CHARACTER& c, int type, int level, int excellent) {
        RecordAnimationCall("MoveEquipEffect", {SlotOf(c), static_cast<double>(type), static_cast<double>(level),
                                                static_cast<double>(excellent)});
    };
    s.isSwordformGloves = [](int) { return false; };
    s.isAmmunition = [](int) { return false; };
    s.isSummonerBook = [](int) { return false; };
    s.isZevazuvazarCommonWeapon = [](int, int) { return false; };
    s.vudoDadoHair = [](int) { return false; };
    s.darkCloak = [](int, int) { return false; };
    s.capeSides = [] { return CharacterEffectServices::CapeSides{}; };
    s.guildNameOf = [](const CHARACTER&) { return std::wstring(); };
    s.guildWarName = [] { return std::wstring(); };
    s.soccerTeamName = [](int) { return std::wstring(); };
    s.duelPlayerOf = [](const CHARACTER&) { return -1; };
    s.createBattleCastleVisual = [](CHARACTER& c, OBJECT&) {
        RecordAnimationCall("CreateBattleCastleCharacterVisual", {SlotOf(c)});
    };
    s.battleCastleInitEtc = [] { RecordAnimationCall("BattleCastleInitEtcSetting"); };
    s.battleCastleRunning = [] { return false; };
    s.characterTypeEffects = [](CHARACTER& c, OBJECT& o, BMD* b) { return UpdateCharacterTypeEffects(&c, &o, b) != 0; };
    s.checkFullSet = [](CHARACTER& c) {
        int level = 0;
        bool counts = false;
        return FullSetOf(&c, level, counts) ? level : -1;
    };
    s.partObjectColor = [](int, float alpha, float factor, float* out, bool) {
        out[0] = out[1] = out[2] = alpha * factor;
    };
    s.effectiveRenderLevel = [] { return 4; };
    s.heroCurrentSkill = [] { return 0; };
    s.partyMemberSlot = [](int) { return -1; };
    s.dezeVidaraLooks = [](CHARACTER&) {};
    s.statDownDebuffLights = [](OBJECT&) {};
    s.damageOfTimeEffect = [](int kind, OBJECT& o, bool on) {
        if (on)
            RecordAnimationCall("CreateDamageOfTimeEffect", {SlotOf(&o), static_cast<double>(kind)});
    };
    s.mapMonsterEffects = [](CHARACTER& c, OBJECT&, BMD*) {
        RecordAnimationCall("MapMonsterEffects", {SlotOf(c)});
        return false;
    };
    s.mapProcessMonsterEffects = [](CHARACTER& c, OBJECT&, BMD*) {
        RecordAnimationCall("MapProcessMonsterEffects", {SlotOf(c)});
    };
    s.finishDrawnFrame = Recorded("FinishDrawnFrame");
    s.createSprite = [](int type, const float* position, float scale, const float* light, float rotation,
                        OBJECT* owner) {
        RecordAnimationCall("CreateSprite", {static_cast<double>(type), position[0], position[1], position[2], scale,
                                             light[0], light[1], light[2], rotation, SlotOf(owner)});
    };
    s.createBoneEffect = [](int type, const float* position, const float*, const float*, int subType, OBJECT* owner,
                            int key, int skillIndex) {
        RecordAnimationCall("CreateEffect", {static_cast<double>(type), position[0], position[1], position[2],
                                             static_cast<double>(subType), SlotOf(owner), static_cast<double>(key),
                                             static_cast<double>(skillIndex)});
    };
    s.createScaledEffect = [](int type, const float* position, const float*, const float*, int subType,
                              OBJECT* owner, float scale) {
        RecordAnimationCall("CreateEffect", {static_cast<double>(type), position[0], position[1], position[2],
                                             static_cast<double>(subType), SlotOf(owner), static_cast<double>(scale)});
    };
    s.waitCharactersAnimation = [] {};
    s.figureLight = [](float, float, float* light) { light[0] = light[1] = light[2] = 1.0f; };
    s.scaleOwnHeroLight = [](float, float, const float* tint, float* light) {
        for (int i = 0; i < 3; ++i)
            light[i] *= tint[i];
    };
    s.terrainHeight = [](float, float) { return 0.0f; };
    s.renderObject = [](OBJECT& o, int selected, int mode) {
        RecordAnimationCall("RenderObject", {SlotOf(&o), static_cast<double>(o.Type), static_cast<double>(selected),
                                             static_cast<double>(mode)});
    };
    s.calcObjectAnimation = [](OBJECT& o, int selected) {
        RecordAnimationCall("CalcObjectAnimation", {SlotOf(&o), static_cast<double>(selected)});
    };
    s.renderPartObject = [](OBJECT& o, int model, const _PART_t*, const float* light, float alpha, int level,
                            int flags, int selected, bool shadow) {
        RecordAnimationCall(shadow ? "RenderPartShadow" : "RenderPartObject",
                            {SlotOf(&o), static_cast<double>(model), light[0], light[1], light[2], alpha,
                             static_cast<double>(level), static_cast<double>(flags), static_cast<double>(selected)});
    };
    s.beginShadowPass = [](int mode) { RecordAnimationCall("BeginShadowPass", {-3.0, static_cast<double>(mode)}); };
    s.endShadowPass = [] { RecordAnimationCall("EndShadowPass", {-3.0}); };
    s.renderBodyColor = [](OBJECT& o, int flags, float bodyLight, int texture, bool second) {
        RecordAnimationCall(second ? "RenderBodyColor2" : "RenderBodyColor",
                            {SlotOf(&o), static_cast<double>(flags), bodyLight, static_cast<double>(texture)});
    };
    s.renderSiegeAurora = [](float x, float y) {
        RecordAnimationCall("RenderAurora", {-3.0, static_cast<double>(x), static_cast<double>(y)});
    };
    s.guildMarkKnown = [](int) { return false; };
    s.renderGuild = [](const CHARACTER& c, int armourType, const float* offset) {
        std::vector<double> args{SlotOf(c), static_cast<double>(armourType)};
        if (offset != nullptr)
            args.insert(args.end(), {offset[0], offset[1], offset[2]});
        RecordAnimationCall("RenderGuild", std::move(args));
    };
    s.nextGradeObjectRender = Recorded("NextGradeObjectRender");
    s.renderPhoenixGloves = [](CHARACTER& c, int hand) {
        RecordAnimationCall("RenderPhoenixGloves", {SlotOf(c), static_cast<double>(hand)});
    };
    s.renderSwordformGloves = [](CHARACTER& c, int type, int hand) {
        RecordAnimationCall("RenderSwordformGloves", {SlotOf(c), static_cast<double>(type), static_cast<double>(hand)});
    };
    s.renderParts = Recorded("RenderParts");
    s.renderPet = Recorded("RenderPet");
    s.mapMonsterVisual = [](CHARACTER& c, OBJECT&, BMD*) {
        RecordAnimationCall("MapMonsterVisual", {SlotOf(c)});
        return false;
    };
    s.mapProcessMonsterVisual = [](CHARACTER& c, OBJECT&, BMD*) {
        RecordAnimationCall("MapProcessMonsterVisual", {SlotOf(c)});
    };
    s.renderLinkedPart = [](const CHARACTER& c, int type, const float* light, float alpha, int level, int flags,
                            bool planned) {
        RecordAnimationCall("RenderLinkedPart", {SlotOf(c), static_cast<double>(type), light[0], light[1], light[2],
                                                 alpha, static_cast<double>(level), static_cast<double>(flags),
                                                 planned ? 1.0 : 0.0});
    };
    s.renderLinkedPartShadow = [](const CHARACTER& c, int type, bool withCloth) {
        RecordAnimationCall("RenderLinkedPartShadow", {SlotOf(c), static_cast<double>(type), withCloth ? 1.0 : 0.0});
    };
    s.selectedCharacter = [] { return -1; };
    s.selectedNpc = [] { return -1; };
    s.wingShadowDisabledDebug = [] { return false; };
    s.rezoScene = [] { return false; };
    s.steadyClockMs = [] {
        using namespace std::chrono;
        return static_cast<double>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    return s;
}

}  // namespace

CharacterEffectServices& GetCharacterEffectServices()
{
    static CharacterEffectServices services = LeastForms();
    return services;
}

void ResetCharacterEffectServices()
{
    GetCharacterEffectServices() = LeastForms();
}

}  // namespace Engine::Object
