#include "Engine/Object/CharacterTable.h"

#include <array>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/MonsterBody.h"
#include "Platform/Assets/AssetHooks.h"
#include "Text/I18N/GameTexts.h"
#include "Text/Utf8.h"

namespace {

using Engine::Object::GetCharacterTableServices;

constexpr int kPoseBones = 200;
constexpr int kLoginScene = 2;
constexpr int kFirstFaceModel = 168;
constexpr int kLastFaceModel = 175;
constexpr int kStaffBuff = 28;

std::array<CHARACTER, kCharacterTableSize>& Storage()
{
    static std::array<CHARACTER, kCharacterTableSize> storage;
    return storage;
}

bool InUse(const CHARACTER& c)
{
    return c.Object.Live;
}

bool IsFaceModel(int type)
{
    return type >= kFirstFaceModel && type <= kLastFaceModel;
}

void FreePose(OBJECT& object)
{
    if (object.OwnsBoneBuffer)
        delete[] object.BoneTransform;
    object.BoneTransform = nullptr;
    object.OwnsBoneBuffer = false;
}

void NewPose(OBJECT& object)
{
    FreePose(object);
    object.BoneTransform = new float[kPoseBones][3][4]();
    object.OwnsBoneBuffer = true;
    object.PoseCache = ObjectPoseCache{};
}

void SetPart(_PART_t& part, int type)
{
    part.Type = static_cast<std::int16_t>(type);
    part.Level = 0;
    part.ExcellentFlag = 0;
    part.AncientFlag = 0;
}

// What CreateCharacter clears before it runs CreateCharacterPointer on a slot.
void ClearForReuse(CHARACTER& c)
{
    c.NoShadow = 0;
    c.SecondBody = 0;
    c.AttackCount = 0;
    c.AppearTime = 0.0f;
    c.NameWord = 0;
    c.Weapons[0].LinkBone = 0;
    c.Weapons[1].LinkBone = 0;
    OBJECT& o = c.Object;
    o.PKKey = 0.0f;
    o.HelperPlate = 0;
    std::fill(std::begin(o.EyeLeft3), std::end(o.EyeLeft3), 0.0f);
    std::fill(std::begin(o.EyeRight3), std::end(o.EyeRight3), 0.0f);
    o.Animation = 0;
    o.LifeTime = 0.0f;
    o.Gravity = 0.0f;
    o.Distance = 0.0f;
}

void ReleaseAttachments(CHARACTER& c)
{
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    services.deletePet(c);
    services.deleteCloth(c);
    services.deleteParts(c);
}

}  // namespace

CHARACTER* CharactersClient = Storage().data();
CHARACTER* Hero = Storage().data();
std::int32_t HeroIndex = 0;
int SelectedCharacter = -1;
CHARACTER CharacterView;

int FindCharacterIndex(int key)
{
    for (int i = 0; i < kMaxCharactersClient; ++i)
        if (InUse(CharactersClient[i]) && CharactersClient[i].Key == key)
            return i;
    return kNoCharacterSlot;
}

int FindCharacterIndexByMonsterIndex(int kind)
{
    for (int i = 0; i < kMaxCharactersClient; ++i)
        if (InUse(CharactersClient[i]) && CharactersClient[i].MonsterIndex == kind)
            return i;
    return kNoCharacterSlot;
}

int CharacterSlotForKey(int key, int fallback)
{
    const int slot = FindCharacterIndex(key);
    return slot == kNoCharacterSlot ? fallback : slot;
}

CHARACTER* FindCharacterByKey(int key)
{
    const int slot = FindCharacterIndex(key);
    return slot == kNoCharacterSlot ? nullptr : &CharactersClient[slot];
}

CHARACTER* FindCharacterByID(const wchar_t* name)
{
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < kMaxCharactersClient; ++i)
        if (InUse(CharactersClient[i]) && std::wcscmp(CharactersClient[i].Name, name) == 0)
            return &CharactersClient[i];
    return nullptr;
}

CHARACTER* CharacterOfObject(const OBJECT* object)
{
    if (object == nullptr)
        return nullptr;
    for (int i = 0; i < kMaxCharactersClient; ++i)
        if (&CharactersClient[i].Object == object)
            return &CharactersClient[i];
    return nullptr;
}

bool IsPlayer(const CHARACTER* c)
{
    return c != nullptr && c->Object.Kind == 1;
}

bool IsMonster(const CHARACTER* c)
{
    return c != nullptr && c->Object.Kind == 2;
}

void CreateCharacterPointer(CHARACTER* c, int type, unsigned char x, unsigned char y, float rotation)
{
    if (c == nullptr)
        return;
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    c->ClearDisplayName();
    c->TargetX = x;
    c->PositionX = x;
    c->TargetY = y;
    c->PositionY = y;
    if (c != Hero)
        c->HeroByte = 0;
    services.deleteParts(*c);
    services.deletePet(*c);
    c->SafeZone = services.safeZoneAt(x, y);

    // The record's values on creation.
    c->BloodShown = 0;
    c->ControlFlags[2] = 0;
    c->Transformed = 0;
    c->EventState = 1;
    c->ExtraFlags[1] = c->ExtraFlags[2] = 0;
    c->StateWord = 0;
    c->ModelTimerFlag = 0;
    c->GmFlags = 0;
    c->AuraFlag = 0;
    c->GuildStatus = 0xFF;
    c->GuildType = 0;
    c->GuildRelationship = 0;
    c->GuildMarkBytes[0] = 0x43;
    c->GuildMarkBytes[1] = 0;
    c->GuildMarkBytes[2] = 0xFF;
    c->GuildWarSide = 0;
    c->DudeInfluence = 0;
    c->PkLevel = 3;
    c->SkillHitStyle = 0;
    c->NoTargetAttack = 0;
    c->DeathTime = 0.0f;
    c->Skill = 0;
    c->AttackWord = 0;
    c->DeathKind = 0;
    c->Walking = 0;
    c->MotionByte = 0;
    c->GuildMarkIndex = -1;
    c->TargetIndex = -1;
    c->Level = 0;
    c->MonsterIndex = -1;
    c->MoveSpeed = 10;
    c->SlotWords[0] = c->SlotWords[1] = -1;
    c->LastAttackEffectFrame = -1;
    c->VanishTime = -128.0f;
    c->AuraTime = c->PushTime = c->SpinTime = c->AttackTime = c->ProtectMarkTime = c->CriticalFlareTime = 0.0f;
    c->FadeOutProgress = c->RunTime = 0.0f;
    c->CreationValue = -1.0f;
    c->HealthRatio = -1.0f;
    c->DevoduRedoreSkill = 210;
    c->DevoduRedoreSkillReady = 0;

    OBJECT& o = c->Object;
    o.Live = true;
    o.RenderShadow = true;
    o.ForceShadow = false;
    o.LightEnable = true;
    o.OneShot = false;
    o.Visible = false;
    o.AlphaEnable = true;
    o.PoseCached = true;
    o.ModelDrawFlag = false;
    o.Kind = 1;
    o.ShadowState = 0;
    o.Type = type;
    o.SubType = 0;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.Scale = 0.9f;
    o.BlendMeshLight = 1.0f;
    o.BlendMeshTexCoordU = o.BlendMeshTexCoordV = 0.0f;
    o.Timer = 0.0f;
    o.OutlineScale = 1.2f;
    o.Velocity = 0.0f;
    o.CollisionRange = 200.0f;
    o.AlphaTarget = o.Alpha = 1.0f;
    o.AnimationFrame = 0.002f;
    o.PriorAnimationFrame = 0.0f;
    o.CreateTime = static_cast<std::int32_t>(WorldTime / 1000.0);

    if (!IsFaceModel(type)) {
        c->Class = 0;
        o.CurrentAction = o.PriorAction = type == kPlayerModelType ? 1 : 0;
    } else {
        o.CurrentAction = o.PriorAction = 0;
    }
    o.Buff.ClearBuff();

    o.Position[0] = static_cast<float>(x) * 100.0f + 50.0f;
    o.Position[1] = static_cast<float>(y) * 100.0f + 50.0f;
    o.Position[2] = services.terrainHeight(o.Position[0], o.Position[1]);
    o.Angle[0] = o.Angle[1] = 0.0f;
    o.Angle[2] = rotation;

    services.removeHeadNod(*c);
    c->ResetMovement();
    for (int i = 0; i < 3; ++i) {
        o.Light[i] = 0.0f;
        c->PartLight[i] = 0.0f;
    }

    o.BoundingBoxMin[0] = o.BoundingBoxMin[1] = -60.0f;
    o.BoundingBoxMin[2] = 0.0f;
    const float side = type == kPlayerModelType ? 40.0f : 50.0f;
    o.BoundingBoxMax[0] = o.BoundingBoxMax[1] = side;
    o.BoundingBoxMax[2] = type == kPlayerModelType ? 120.0f : 150.0f;
    const Data::Monsters::MonsterModelBody* body = Engine::Object::MonsterBody::FindBody(type);
    if (body != nullptr)
        Engine::Object::MonsterBody::ApplyBoundingBox(o, *body);

    NewPose(o);

    for (_PART_t& part : c->BodyParts)
        SetPart(part, -1);
    for (_PART_t& weapon : c->Weapons) {
        weapon.Type = -1;
        weapon.Level = 0;
        weapon.ExcellentFlag = 0;
    }
    c->Wing.Type = -1;
    c->Companion.Type = -1;
    c->ExtraPart.Type = -1;
    c->Path.PathNum = 0;
    c->Path.PathY[0] = 0;  // the third byte of the record
    std::fill(std::begin(c->MonsterSetupState), std::end(c->MonsterSetupState), std::uint8_t{0});
    services.resetCastleGateCount(type);

    if (body != nullptr) {
        Engine::Object::MonsterBody::ApplyLinkBones(*c, *body);
    } else {
        c->Weapons[0].LinkBone = Engine::Object::MonsterBody::DefaultRightHandBone;
        c->Weapons[1].LinkBone = Engine::Object::MonsterBody::DefaultLeftHandBone;
    }
}

CHARACTER& CensusCharacter()
{
    static CHARACTER census;
    return census;
}

CHARACTER* CreateCharacter(int key, int type, unsigned char x, unsigned char y, float rotation)
{
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    if (vaar::assets::IsAssetCensusActive()) {
        CHARACTER& census = CensusCharacter();
        CreateCharacterPointer(&census, type, x, y, rotation);
        census.Key = static_cast<std::int16_t>(key);
        return &census;
    }
    const int live = FindCharacterIndex(key);
    if (live != kNoCharacterSlot) {
        CHARACTER& c = CharactersClient[live];
        const bool hero = &c == Hero;
        const Buff kept = c.Object.Buff;
        services.unregisterBones(c);
        DeleteCharacterCompanions(&c);
        services.forgetMonster(c);
        ClearForReuse(c);
        CreateCharacterPointer(&c, type, x, y, rotation);
        c.Object.Buff.ClearBuff();
        if (hero)
            c.Object.Buff = kept;
        return &c;
    }
    int slot = kNoCharacterSlot;
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        if (!InUse(CharactersClient[i])) {
            slot = i;
            break;
        }
    }
    CHARACTER& c = CharactersClient[slot];
    if (slot == kNoCharacterSlot) {
        // Every slot is live: the caller gets the spare, which stays out of use.
        c.Object.Live = false;
        c.Key = static_cast<std::int16_t>(key);
        return &c;
    }
    services.unregisterBones(c);
    ReleaseAttachments(c);
    DeleteCharacterCompanions(&c);
    services.forgetMonster(c);
    ClearForReuse(c);
    CreateCharacterPointer(&c, type, x, y, rotation);
    c.Object.Buff.ClearBuff();
    c.Key = static_cast<std::int16_t>(key);
    return &c;
}

void DeleteCharacterCompanions(CHARACTER* c)
{
    if (c == nullptr)
        return;
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    services.deleteMount(c->Object);
    services.deleteCompanionPets(*c);
}

void DeleteCharacter(CHARACTER* c, OBJECT* object)
{
    if (c == nullptr || object == nullptr)
        return;
    object->Live = false;
    GetCharacterTableServices().unregisterBones(*c);
    DeleteCharacterCompanions(c);
    ReleaseAttachments(*c);
}

void DeleteCharacter(int key)
{
    const int slot = FindCharacterIndex(key);
    if (slot == kNoCharacterSlot)
        return;
    DeleteCharacter(&CharactersClient[slot], &CharactersClient[slot].Object);
}

void ClearCharacters(int keepKey)
{
    if (CharactersClient == nullptr)
        return;
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        if (c.Key == keepKey)
            continue;
        DeleteCharacterCompanions(&c);
        if (InUse(c)) {
            c.Object.Live = false;
            services.unregisterBones(c);
        }
    }
    for (int i = 0; i < kMaxCharactersClient; ++i)
        ReleaseAttachments(CharactersClient[i]);
}

void ReleaseCharacters()
{
    for (int i = 0; i < kCharacterTableSize; ++i) {
        FreePose(CharactersClient[i].Object);
        ReleaseAttachments(CharactersClient[i]);
    }
    FreePose(CharacterView.Object);
    ReleaseAttachments(CharacterView);
    FreePose(CensusCharacter().Object);
}

void ReleaseCensusCharacter()
{
    CHARACTER& census = CensusCharacter();
    GetCharacterTableServices().unregisterBones(census);
    ReleaseAttachments(census);
    census.Object.Buff.ClearBuff();
    census.Object.Live = false;
}

void Setting_Monster(CHARACTER* c, int type)
{
    if (c == nullptr)
        return;
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    services.writeMonsterName(*c, type);
    c->MonsterIndex = type;
    c->Object.MonsterState = 0;
    c->TargetIndex = static_cast<std::int16_t>(HeroIndex);
    c->Object.Kind = services.monsterObjectKind(type);
}

CHARACTER* CreateMonster(int type, int x, int y, int key)
{
    Engine::Object::CharacterTableServices& services = GetCharacterTableServices();
    CHARACTER* c = nullptr;
    int reason = 0;
    if (type <= 1023 && services.hasMonsterDefinition(type))
        c = services.createDefinedMonster(type, x, y, key, reason);
    if (c == nullptr)
        c = services.createUndefinedMonster(type, x, y, key, reason);
    Setting_Monster(c, type);
    return c;
}

CHARACTER* CreateHero(int slot, std::uint8_t cls, int secondBody, float x, float y, float rotation)
{
    if (slot < 0 || slot >= kMaxCharactersClient)
        return nullptr;
    CHARACTER* c = &CharactersClient[slot];
    CreateCharacterPointer(c, kPlayerModelType, 0, 0, rotation);
    OBJECT& o = c->Object;
    o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
    c->Class = cls;
    c->Key = static_cast<std::int16_t>(slot);
    o.Position[0] = x;
    o.Position[1] = y;
    const int skin = Engine::Object::GetSkinModelIndex(cls);
    c->Skin = static_cast<std::uint8_t>(skin < 0 ? 0 : skin);
    c->SecondBody = static_cast<std::uint8_t>(secondBody);
    o.Buff.ClearBuff();

    if (SceneFlag == kLoginScene) {
        const int showcase[5] = {4818, 5330, 5842, 6354, 6866};
        for (int i = 0; i < 5; ++i) {
            SetPart(c->BodyParts[BODYPART_HELM + i], showcase[i]);
            c->BodyParts[BODYPART_HELM + i].Level = 7;
        }
        SetPart(c->Weapons[0], 2244);
        c->Weapons[0].Level = 13;
        SetPart(c->Weapons[1], 7867);
        SetPart(c->Companion, 7866);
        SetPart(c->Wing, 7892);
    } else {
        SetPart(c->BodyParts[BODYPART_HELM], Engine::Object::kDefaultHelmModel + c->Skin);
        SetPart(c->BodyParts[BODYPART_ARMOR], Engine::Object::kDefaultArmorModel + c->Skin);
        SetPart(c->BodyParts[BODYPART_PANTS], Engine::Object::kDefaultPantsModel + c->Skin);
        SetPart(c->BodyParts[BODYPART_GLOVES], Engine::Object::kDefaultGlovesModel + c->Skin);
        SetPart(c->BodyParts[BODYPART_BOOTS], Engine::Object::kDefaultBootsModel + c->Skin);
        SetPart(c->Weapons[0], -1);
        SetPart(c->Weapons[1], -1);
        SetPart(c->Companion, -1);
        SetPart(c->Wing, -1);
    }
    o.Buff.UnRegisterBuff(kStaffBuff);
    c->GmFlags = 0;
    SetCharacterScale(c);
    GetCharacterTableServices().setStandingPose(*c);
    return c;
}

CHARACTER* CreateHellGate(const char* ownerName, int key, int type, int x, int y, int)
{
    CHARACTER* c = CreateMonster(type, x, y, key);
    if (c == nullptr)
        return nullptr;
    c->Level = static_cast<std::uint16_t>(type - 151);
    std::string owner;
    for (int i = 0; ownerName != nullptr && i < 10 && ownerName[i] != '\0'; ++i)
        owner.push_back(ownerName[i]);
    const std::wstring wideOwner = Core::Text::FromUtf8(owner);
    _snwprintf_s(c->Name, kCharacterNameLength, kTruncate, I18N::Game::MagicStoneOfOwner, wideOwner.c_str());
    if (c->Level == 7)
        c->Object.SubType = 1;
    return c;
}

void MakeElfHelper(CHARACTER* c)
{
    if (c == nullptr)
        return;
    SetPart(c->Wing, 7353);
    const int models[5] = {4814, 5326, 5838, 6350, 6862};
    for (int i = 0; i < 5; ++i) {
        SetPart(c->BodyParts[BODYPART_HELM + i], models[i]);
        c->BodyParts[BODYPART_HELM + i].Level = 13;
    }
    c->Object.Scale = 1.0f;
    c->Object.CurrentAction = 11;
    c->Object.BoundingBoxMax[2] += 70.0f;
}

void SetAllAction(int action)
{
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        if (!InUse(c) || c.Object.Type != kPlayerModelType)
            continue;
        c.Object.Angle[0] = c.Object.Angle[1] = 0.0f;
        c.Object.Angle[2] = 180.0f;
        c.Object.PriorAction = c.Object.CurrentAction;
        c.Object.CurrentAction = static_cast<std::uint16_t>(action);
        c.Object.AnimationFrame = 0.0f;
    }
}

int HangerDederUvoverQuestItem(int key)
{
    int found = kNoCharacterSlot;
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        c.HeadMarkType = 0;
        if (InUse(c) && c.Key == key)
            found = i;
    }
    return found;
}

int LevelConvert(unsigned char code)
{
    return code >= 1 && code <= 7 ? 2 * code + 1 : 0;
}

std::uint32_t GetGuildRelationShipTextColor(unsigned char relation)
{
    if (relation == 2 || relation == 8)
        return 0xFF001EFFu;
    return relation == 0 ? 0xFFFFE6E6u : 0xFF00FFC8u;
}

std::uint32_t GetGuildRelationShipBGColor(unsigned char relation)
{
    if (relation == 2 || relation == 8)
        return 0x96000000u;
    return relation == 0 ? 0x96321E0Au : 0x96503214u;
}

int _snwprintf_s(wchar_t* buffer, std::size_t size, std::size_t count, const wchar_t* format, ...)
{
    if (size == 0 || buffer == nullptr || format == nullptr)
        return -1;
    const std::size_t limit = count == kTruncate ? size : std::min(size, count + 1);
    va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    // Measure first: vswprintf reports a too-small buffer only as failure.
    std::wstring whole(4096, L'\0');
    const int needed = std::vswprintf(whole.data(), whole.size(), format, copy);
    va_end(copy);
    int written = -1;
    if (needed >= 0 && static_cast<std::size_t>(needed) < limit) {
        written = std::vswprintf(buffer, limit, format, args);
    } else if (needed >= 0 && count == kTruncate) {
        std::wmemcpy(buffer, whole.data(), size - 1);
        buffer[size - 1] = L'\0';
    } else {
        buffer[0] = L'\0';
    }
    va_end(args);
    return written;
}

namespace Engine::Object {

std::span<CHARACTER> CharacterSlots()
{
    return {CharactersClient, static_cast<std::size_t>(kMaxCharactersClient)};
}

void ResetCharactersForTests()
{
    for (CHARACTER& c : Storage()) {
        FreePose(c.Object);
        c = CHARACTER{};
    }
    Hero = Storage().data();
    HeroIndex = 0;
}

}  // namespace Engine::Object
