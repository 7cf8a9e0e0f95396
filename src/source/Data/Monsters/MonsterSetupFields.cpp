#include "Data/Monsters/MonsterSetupFields.h"

#include <array>

namespace Data::Monsters {

namespace {

// clang-format off
bool IsSetScale(const MonsterSetup& s) { return s.scale.has_value() || s.useCharacterScale; }
bool SameScale(const MonsterSetup& a, const MonsterSetup& b) { return a.scale == b.scale && a.useCharacterScale == b.useCharacterScale; }
void CopyScale(MonsterSetup& target, const MonsterSetup& source) { target.scale = source.scale; target.useCharacterScale = source.useCharacterScale; }

bool IsSetOutline(const MonsterSetup& s) { return s.outline.has_value(); }
bool SameOutline(const MonsterSetup& a, const MonsterSetup& b) { return a.outline == b.outline; }
void CopyOutline(MonsterSetup& target, const MonsterSetup& source) { target.outline = source.outline; }

bool IsSetSubType(const MonsterSetup& s) { return s.subType.has_value(); }
bool SameSubType(const MonsterSetup& a, const MonsterSetup& b) { return a.subType == b.subType; }
void CopySubType(MonsterSetup& target, const MonsterSetup& source) { target.subType = source.subType; }

bool IsSetLookLevel(const MonsterSetup& s) { return s.lookLevel.has_value(); }
bool SameLookLevel(const MonsterSetup& a, const MonsterSetup& b) { return a.lookLevel == b.lookLevel; }
void CopyLookLevel(MonsterSetup& target, const MonsterSetup& source) { target.lookLevel = source.lookLevel; }

bool IsSetGlowMesh(const MonsterSetup& s) { return s.glowMesh.has_value(); }
bool SameGlowMesh(const MonsterSetup& a, const MonsterSetup& b) { return a.glowMesh == b.glowMesh; }
void CopyGlowMesh(MonsterSetup& target, const MonsterSetup& source) { target.glowMesh = source.glowMesh; }

bool IsSetGlowLight(const MonsterSetup& s) { return s.glowLight.has_value(); }
bool SameGlowLight(const MonsterSetup& a, const MonsterSetup& b) { return a.glowLight == b.glowLight; }
void CopyGlowLight(MonsterSetup& target, const MonsterSetup& source) { target.glowLight = source.glowLight; }

bool IsSetHiddenMesh(const MonsterSetup& s) { return s.hiddenMesh.has_value(); }
bool SameHiddenMesh(const MonsterSetup& a, const MonsterSetup& b) { return a.hiddenMesh == b.hiddenMesh; }
void CopyHiddenMesh(MonsterSetup& target, const MonsterSetup& source) { target.hiddenMesh = source.hiddenMesh; }

bool IsSetShadow(const MonsterSetup& s) { return s.shadow.has_value(); }
bool SameShadow(const MonsterSetup& a, const MonsterSetup& b) { return a.shadow == b.shadow; }
void CopyShadow(MonsterSetup& target, const MonsterSetup& source) { target.shadow = source.shadow; }

bool IsSetHideShadow(const MonsterSetup& s) { return s.hideShadow.has_value(); }
bool SameHideShadow(const MonsterSetup& a, const MonsterSetup& b) { return a.hideShadow == b.hideShadow; }
void CopyHideShadow(MonsterSetup& target, const MonsterSetup& source) { target.hideShadow = source.hideShadow; }

bool IsSetAlphaTarget(const MonsterSetup& s) { return s.alphaTarget.has_value(); }
bool SameAlphaTarget(const MonsterSetup& a, const MonsterSetup& b) { return a.alphaTarget == b.alphaTarget; }
void CopyAlphaTarget(MonsterSetup& target, const MonsterSetup& source) { target.alphaTarget = source.alphaTarget; }

bool IsSetLight(const MonsterSetup& s) { return s.light.has_value(); }
bool SameLight(const MonsterSetup& a, const MonsterSetup& b) { return a.light == b.light; }
void CopyLight(MonsterSetup& target, const MonsterSetup& source) { target.light = source.light; }

bool IsSetPkColor(const MonsterSetup& s) { return s.pkColor.has_value(); }
bool SamePkColor(const MonsterSetup& a, const MonsterSetup& b) { return a.pkColor == b.pkColor; }
void CopyPkColor(MonsterSetup& target, const MonsterSetup& source) { target.pkColor = source.pkColor; }

bool IsSetHelperPlate(const MonsterSetup& s) { return s.helperPlate.has_value(); }
bool SameHelperPlate(const MonsterSetup& a, const MonsterSetup& b) { return a.helperPlate == b.helperPlate; }
void CopyHelperPlate(MonsterSetup& target, const MonsterSetup& source) { target.helperPlate = source.helperPlate; }

bool IsSetSelectable(const MonsterSetup& s) { return s.selectable.has_value(); }
bool SameSelectable(const MonsterSetup& a, const MonsterSetup& b) { return a.selectable == b.selectable; }
void CopySelectable(MonsterSetup& target, const MonsterSetup& source) { target.selectable = source.selectable; }

bool IsSetCharacterClass(const MonsterSetup& s) { return s.characterClass.has_value(); }
bool SameCharacterClass(const MonsterSetup& a, const MonsterSetup& b) { return a.characterClass == b.characterClass; }
void CopyCharacterClass(MonsterSetup& target, const MonsterSetup& source) { target.characterClass = source.characterClass; }

bool IsSetClassStep(const MonsterSetup& s) { return s.classStep.has_value(); }
bool SameClassStep(const MonsterSetup& a, const MonsterSetup& b) { return a.classStep == b.classStep; }
void CopyClassStep(MonsterSetup& target, const MonsterSetup& source) { target.classStep = source.classStep; }

bool IsSetEquipment(const MonsterSetup& s) { return !s.equipment.IsEmpty(); }
bool SameEquipment(const MonsterSetup& a, const MonsterSetup& b) { return a.equipment == b.equipment; }
void CopyEquipment(MonsterSetup& target, const MonsterSetup& source) { target.equipment = source.equipment; }

bool IsSetSpawnEffects(const MonsterSetup& s) { return !s.spawnEffects.empty(); }
bool SameSpawnEffects(const MonsterSetup& a, const MonsterSetup& b) { return a.spawnEffects == b.spawnEffects; }
void CopySpawnEffects(MonsterSetup& target, const MonsterSetup& source) { target.spawnEffects = source.spawnEffects; }

bool IsSetSpawnBuffs(const MonsterSetup& s) { return !s.spawnBuffs.empty(); }
bool SameSpawnBuffs(const MonsterSetup& a, const MonsterSetup& b) { return a.spawnBuffs == b.spawnBuffs; }
void CopySpawnBuffs(MonsterSetup& target, const MonsterSetup& source) { target.spawnBuffs = source.spawnBuffs; }

bool IsSetSpawnSound(const MonsterSetup& s) { return s.spawnSound.has_value(); }
bool SameSpawnSound(const MonsterSetup& a, const MonsterSetup& b) { return a.spawnSound == b.spawnSound; }
void CopySpawnSound(MonsterSetup& target, const MonsterSetup& source) { target.spawnSound = source.spawnSound; }

bool IsSetRandomLook(const MonsterSetup& s) { return !s.randomLook.empty(); }
bool SameRandomLook(const MonsterSetup& a, const MonsterSetup& b) { return a.randomLook == b.randomLook; }
void CopyRandomLook(MonsterSetup& target, const MonsterSetup& source) { target.randomLook = source.randomLook; }

bool IsSetRandomStart(const MonsterSetup& s) { return s.randomStart; }
bool SameRandomStart(const MonsterSetup& a, const MonsterSetup& b) { return a.randomStart == b.randomStart; }
void CopyRandomStart(MonsterSetup& target, const MonsterSetup& source) { target.randomStart = source.randomStart; }

bool IsSetPositionOffset(const MonsterSetup& s) { return s.positionOffset.has_value(); }
bool SamePositionOffset(const MonsterSetup& a, const MonsterSetup& b) { return a.positionOffset == b.positionOffset; }
void CopyPositionOffset(MonsterSetup& target, const MonsterSetup& source) { target.positionOffset = source.positionOffset; }

bool IsSetKeepGroundHeight(const MonsterSetup& s) { return s.keepGroundHeight.has_value(); }
bool SameKeepGroundHeight(const MonsterSetup& a, const MonsterSetup& b) { return a.keepGroundHeight == b.keepGroundHeight; }
void CopyKeepGroundHeight(MonsterSetup& target, const MonsterSetup& source) { target.keepGroundHeight = source.keepGroundHeight; }

bool IsSetHeightOffset(const MonsterSetup& s) { return s.heightOffset.has_value(); }
bool SameHeightOffset(const MonsterSetup& a, const MonsterSetup& b) { return a.heightOffset == b.heightOffset; }
void CopyHeightOffset(MonsterSetup& target, const MonsterSetup& source) { target.heightOffset = source.heightOffset; }

bool IsSetHeight(const MonsterSetup& s) { return s.height.has_value(); }
bool SameHeight(const MonsterSetup& a, const MonsterSetup& b) { return a.height == b.height; }
void CopyHeight(MonsterSetup& target, const MonsterSetup& source) { target.height = source.height; }

bool IsSetTileOffset(const MonsterSetup& s) { return s.tileOffset.has_value(); }
bool SameTileOffset(const MonsterSetup& a, const MonsterSetup& b) { return a.tileOffset == b.tileOffset; }
void CopyTileOffset(MonsterSetup& target, const MonsterSetup& source) { target.tileOffset = source.tileOffset; }

bool IsSetBoundingBox(const MonsterSetup& s) { return s.boundingBoxMin.has_value() || s.boundingBoxMax.has_value(); }
bool SameBoundingBox(const MonsterSetup& a, const MonsterSetup& b) { return a.boundingBoxMin == b.boundingBoxMin && a.boundingBoxMax == b.boundingBoxMax; }
void CopyBoundingBox(MonsterSetup& target, const MonsterSetup& source) { target.boundingBoxMin = source.boundingBoxMin; target.boundingBoxMax = source.boundingBoxMax; }

bool IsSetStartAction(const MonsterSetup& s) { return s.startAction.has_value(); }
bool SameStartAction(const MonsterSetup& a, const MonsterSetup& b) { return a.startAction == b.startAction; }
void CopyStartAction(MonsterSetup& target, const MonsterSetup& source) { target.startAction = source.startAction; }

bool IsSetStartFrame(const MonsterSetup& s) { return s.startFrame.has_value(); }
bool SameStartFrame(const MonsterSetup& a, const MonsterSetup& b) { return a.startFrame == b.startFrame; }
void CopyStartFrame(MonsterSetup& target, const MonsterSetup& source) { target.startFrame = source.startFrame; }

bool IsSetDeathEffect(const MonsterSetup& s) { return s.deathEffect.has_value(); }
bool SameDeathEffect(const MonsterSetup& a, const MonsterSetup& b) { return a.deathEffect == b.deathEffect; }
void CopyDeathEffect(MonsterSetup& target, const MonsterSetup& source) { target.deathEffect = source.deathEffect; }

bool IsSetLive(const MonsterSetup& s) { return s.live.has_value(); }
bool SameLive(const MonsterSetup& a, const MonsterSetup& b) { return a.live == b.live; }
void CopyLive(MonsterSetup& target, const MonsterSetup& source) { target.live = source.live; }

bool IsSetNoTurnOnHit(const MonsterSetup& s) { return s.noTurnOnHit.has_value(); }
bool SameNoTurnOnHit(const MonsterSetup& a, const MonsterSetup& b) { return a.noTurnOnHit == b.noTurnOnHit; }
void CopyNoTurnOnHit(MonsterSetup& target, const MonsterSetup& source) { target.noTurnOnHit = source.noTurnOnHit; }

bool IsSetMoveSpeed(const MonsterSetup& s) { return s.moveSpeed.has_value(); }
bool SameMoveSpeed(const MonsterSetup& a, const MonsterSetup& b) { return a.moveSpeed == b.moveSpeed; }
void CopyMoveSpeed(MonsterSetup& target, const MonsterSetup& source) { target.moveSpeed = source.moveSpeed; }

bool IsSetNoBloodPool(const MonsterSetup& s) { return s.noBloodPool.has_value(); }
bool SameNoBloodPool(const MonsterSetup& a, const MonsterSetup& b) { return a.noBloodPool == b.noBloodPool; }
void CopyNoBloodPool(MonsterSetup& target, const MonsterSetup& source) { target.noBloodPool = source.noBloodPool; }

bool IsSetFacing(const MonsterSetup& s) { return s.facing.has_value(); }
bool SameFacing(const MonsterSetup& a, const MonsterSetup& b) { return a.facing == b.facing; }
void CopyFacing(MonsterSetup& target, const MonsterSetup& source) { target.facing = source.facing; }

bool IsSetFacingStep(const MonsterSetup& s) { return s.facingStep.has_value(); }
bool SameFacingStep(const MonsterSetup& a, const MonsterSetup& b) { return a.facingStep == b.facingStep; }
void CopyFacingStep(MonsterSetup& target, const MonsterSetup& source) { target.facingStep = source.facingStep; }

bool IsSetFacingByTile(const MonsterSetup& s) { return !s.facingByTile.empty(); }
bool SameFacingByTile(const MonsterSetup& a, const MonsterSetup& b) { return a.facingByTile == b.facingByTile; }
void CopyFacingByTile(MonsterSetup& target, const MonsterSetup& source) { target.facingByTile = source.facingByTile; }

bool IsSetAppear(const MonsterSetup& s) { return s.appear.has_value(); }
bool SameAppear(const MonsterSetup& a, const MonsterSetup& b) { return a.appear == b.appear; }
void CopyAppear(MonsterSetup& target, const MonsterSetup& source) { target.appear = source.appear; }

bool IsSetTeleport(const MonsterSetup& s) { return s.teleport.has_value(); }
bool SameTeleport(const MonsterSetup& a, const MonsterSetup& b) { return a.teleport == b.teleport; }
void CopyTeleport(MonsterSetup& target, const MonsterSetup& source) { target.teleport = source.teleport; }

bool IsSetGate(const MonsterSetup& s) { return s.gate.has_value(); }
bool SameGate(const MonsterSetup& a, const MonsterSetup& b) { return a.gate == b.gate; }
void CopyGate(MonsterSetup& target, const MonsterSetup& source) { target.gate = source.gate; }

bool IsSetStateVariants(const MonsterSetup& s) { return !s.stateVariants.empty(); }
bool SameStateVariants(const MonsterSetup& a, const MonsterSetup& b) { return a.stateVariants == b.stateVariants; }
void CopyStateVariants(MonsterSetup& target, const MonsterSetup& source) { target.stateVariants = source.stateVariants; }

bool IsSetHooks(const MonsterSetup& s) { return !s.hooks.empty(); }
bool SameHooks(const MonsterSetup& a, const MonsterSetup& b) { return a.hooks == b.hooks; }
void CopyHooks(MonsterSetup& target, const MonsterSetup& source) { target.hooks = source.hooks; }

bool IsSetTalks(const MonsterSetup& s) { return s.talks.has_value(); }
bool SameTalks(const MonsterSetup& a, const MonsterSetup& b) { return a.talks == b.talks; }
void CopyTalks(MonsterSetup& target, const MonsterSetup& source) { target.talks = source.talks; }

bool IsSetTalkLevel(const MonsterSetup& s) { return s.talkLevel.has_value(); }
bool SameTalkLevel(const MonsterSetup& a, const MonsterSetup& b) { return a.talkLevel == b.talkLevel; }
void CopyTalkLevel(MonsterSetup& target, const MonsterSetup& source) { target.talkLevel = source.talkLevel; }

bool IsSetRepairShop(const MonsterSetup& s) { return s.repairShop.has_value(); }
bool SameRepairShop(const MonsterSetup& a, const MonsterSetup& b) { return a.repairShop == b.repairShop; }
void CopyRepairShop(MonsterSetup& target, const MonsterSetup& source) { target.repairShop = source.repairShop; }

bool IsSetOnTalk(const MonsterSetup& s) { return !s.onTalk.empty(); }
bool SameOnTalk(const MonsterSetup& a, const MonsterSetup& b) { return a.onTalk == b.onTalk; }
void CopyOnTalk(MonsterSetup& target, const MonsterSetup& source) { target.onTalk = source.onTalk; }

bool IsSetDizovezContract(const MonsterSetup& s) { return s.dizovezContract.has_value(); }
bool SameDizovezContract(const MonsterSetup& a, const MonsterSetup& b) { return a.dizovezContract == b.dizovezContract; }
void CopyDizovezContract(MonsterSetup& target, const MonsterSetup& source) { target.dizovezContract = source.dizovezContract; }
// clang-format on

constexpr std::array<MonsterSetupField, kMonsterSetupFieldCount> kSetupFields{{
    {"scale", IsSetScale, SameScale, CopyScale},
    {"outline", IsSetOutline, SameOutline, CopyOutline},
    {"subType", IsSetSubType, SameSubType, CopySubType},
    {"lookLevel", IsSetLookLevel, SameLookLevel, CopyLookLevel},
    {"glowMesh", IsSetGlowMesh, SameGlowMesh, CopyGlowMesh},
    {"glowLight", IsSetGlowLight, SameGlowLight, CopyGlowLight},
    {"hiddenMesh", IsSetHiddenMesh, SameHiddenMesh, CopyHiddenMesh},
    {"shadow", IsSetShadow, SameShadow, CopyShadow},
    {"hideShadow", IsSetHideShadow, SameHideShadow, CopyHideShadow},
    {"alphaTarget", IsSetAlphaTarget, SameAlphaTarget, CopyAlphaTarget},
    {"light", IsSetLight, SameLight, CopyLight},
    {"pkColor", IsSetPkColor, SamePkColor, CopyPkColor},
    {"helperPlate", IsSetHelperPlate, SameHelperPlate, CopyHelperPlate},
    {"selectable", IsSetSelectable, SameSelectable, CopySelectable},
    {"class", IsSetCharacterClass, SameCharacterClass, CopyCharacterClass},
    {"classStep", IsSetClassStep, SameClassStep, CopyClassStep},
    {"equipment", IsSetEquipment, SameEquipment, CopyEquipment},
    {"spawnEffects", IsSetSpawnEffects, SameSpawnEffects, CopySpawnEffects},
    {"spawnBuffs", IsSetSpawnBuffs, SameSpawnBuffs, CopySpawnBuffs},
    {"spawnSound", IsSetSpawnSound, SameSpawnSound, CopySpawnSound},
    {"randomLook", IsSetRandomLook, SameRandomLook, CopyRandomLook},
    {"randomStart", IsSetRandomStart, SameRandomStart, CopyRandomStart},
    {"positionOffset", IsSetPositionOffset, SamePositionOffset, CopyPositionOffset},
    {"keepGroundHeight", IsSetKeepGroundHeight, SameKeepGroundHeight, CopyKeepGroundHeight},
    {"heightOffset", IsSetHeightOffset, SameHeightOffset, CopyHeightOffset},
    {"height", IsSetHeight, SameHeight, CopyHeight},
    {"tileOffset", IsSetTileOffset, SameTileOffset, CopyTileOffset},
    {"boundingBox", IsSetBoundingBox, SameBoundingBox, CopyBoundingBox},
    {"startAction", IsSetStartAction, SameStartAction, CopyStartAction},
    {"startFrame", IsSetStartFrame, SameStartFrame, CopyStartFrame},
    {"deathEffect", IsSetDeathEffect, SameDeathEffect, CopyDeathEffect},
    {"live", IsSetLive, SameLive, CopyLive},
    {"noTurnOnHit", IsSetNoTurnOnHit, SameNoTurnOnHit, CopyNoTurnOnHit},
    {"moveSpeed", IsSetMoveSpeed, SameMoveSpeed, CopyMoveSpeed},
    {"noBloodPool", IsSetNoBloodPool, SameNoBloodPool, CopyNoBloodPool},
    {"facing", IsSetFacing, SameFacing, CopyFacing},
    {"facingStep", IsSetFacingStep, SameFacingStep, CopyFacingStep},
    {"facingByTile", IsSetFacingByTile, SameFacingByTile, CopyFacingByTile},
    {"appear", IsSetAppear, SameAppear, CopyAppear},
    {"teleport", IsSetTeleport, SameTeleport, CopyTeleport},
    {"gate", IsSetGate, SameGate, CopyGate},
    {"stateVariants", IsSetStateVariants, SameStateVariants, CopyStateVariants},
    {"hooks", IsSetHooks, SameHooks, CopyHooks},
    {"talks", IsSetTalks, SameTalks, CopyTalks},
    {"talkLevel", IsSetTalkLevel, SameTalkLevel, CopyTalkLevel},
    {"repairShop", IsSetRepairShop, SameRepairShop, CopyRepairShop},
    {"onTalk", IsSetOnTalk, SameOnTalk, CopyOnTalk},
    {"dizovezContract", IsSetDizovezContract, SameDizovezContract, CopyDizovezContract},
}};

constexpr std::size_t kStateVariantsRow = 41;
static_assert(kSetupFields[kStateVariantsRow].key == "stateVariants");

}  // namespace

std::span<const MonsterSetupField> GetMonsterSetupFields()
{
    return kSetupFields;
}

void AddMonsterSetupKeys(std::set<std::string, std::less<>>& keys)
{
    for (const auto& field : kSetupFields)
        keys.emplace(field.key);
}

void LayPartialSetup(MonsterSetup& result, const MonsterSetup& partial, SetupLayering layering)
{
    for (std::size_t row = 0; row < kSetupFields.size(); ++row) {
        if (layering == SetupLayering::WithoutStateVariants && row == kStateVariantsRow)
            continue;
        if (kSetupFields[row].isSet(partial))
            kSetupFields[row].copyValue(result, partial);
    }
}

}  // namespace Data::Monsters
