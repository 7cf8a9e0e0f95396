#pragma once
// The character record: every player, monster and NPC the client shows,
// with its embedded world object, identity, class and look, guild marks,
// combat state, walk path, equipment parts, pets and motion state. The table
// of 1000 records and its operations are in CharacterTable.h.
//
// A record is put to use by CreateCharacterPointer (CharacterTable.h), the
// one place that sets it to its fresh state; its slot is freed by clearing
// Object.Live. The destructor does not free the pose buffer, the parts, pets
// or cloth: the table's release steps do that.
//
// Main thread only; between the animation dispatch and its wait, workers
// read the object and the motion values and write only the pose.

#include <array>
#include <cstdint>
#include <memory>

#include "Engine/Object/Object.h"
#include "Engine/Object/PetInfo.h"
#include "Engine/Object/WalkPath.h"

class CSIPartsMDL;

/// One attached equipment part.
struct _PART_t {
    std::int16_t Type = 0;       // model type: item type + 1206, a default body model, or -1
    std::uint8_t Level = 0;      // shown item level 0..15
    std::uint8_t ExcellentFlag = 0;
    std::uint8_t AncientFlag = 0;
    std::uint8_t LinkBone = 0;   // body bone the part hangs on
    std::uint8_t PartAction = 0;
    std::uint16_t PartPriorAction = 0;
    float PartFrame = 0.0f;
    float PartPriorFrame = 0.0f;
    float PlaySpeed = 0.0f;
    std::uint8_t ClothCount = 0;
    void* PartCloth = nullptr;   // owned by the cloth code

    bool operator==(const _PART_t&) const = default;
};

/// Holds a weapon pose for a number of frames after an attack.
struct PostMoveProcessRecord {
    std::uint8_t Reserved = 0;
    std::uint32_t Count = 0;
};

inline constexpr int kCharacterNameLength = 65;  // 64 characters and the terminator

enum BodyPartSlot : int {
    BODYPART_HEAD = 0,
    BODYPART_HELM = 1,
    BODYPART_ARMOR = 2,
    BODYPART_PANTS = 3,
    BODYPART_GLOVES = 4,
    BODYPART_BOOTS = 5,
    MAX_BODYPART = 6,
};

class CHARACTER {
public:
    CHARACTER();
    CHARACTER(const CHARACTER&) = delete;
    CHARACTER& operator=(const CHARACTER&) = delete;
    CHARACTER(CHARACTER&&) noexcept = default;
    CHARACTER& operator=(CHARACTER&&) noexcept = default;
    virtual ~CHARACTER();

    /// Back to the blank state; parts and path keep their values.
    void Initialize();
    /// The motion state back to rest, turned to the current heading.
    void ResetMovement();
    void ClearDisplayName();
    void InitPetInfo(int slot);
    [[nodiscard]] PET_INFO* GetEquipedPetInfo(int slot);
    /// Starts holding for `frames` frames (a present hold is replaced).
    void PostMoveProcess_Active(unsigned int frames);
    /// 1 while the hold counts down (one frame per call); 0 once it ended (the record is freed).
    int PostMoveProcess_Process();
    [[nodiscard]] bool PostMoveProcess_IsProcessing() const;
    [[nodiscard]] std::uint32_t PostMoveProcess_GetCurProcessCount() const;
    void Destroy() {}

    std::uint8_t BloodShown = 0;
    std::uint8_t ControlFlags[3] = {};
    std::uint8_t FootstepFlags[2] = {};
    std::uint8_t SafeZone = 0;
    std::uint8_t Transformed = 0;
    std::uint8_t NoShadow = 0;
    std::uint8_t EventState = 0;
    std::uint8_t ExtraFlags[6] = {};
    std::uint8_t StateBlock[16] = {};
    std::uint32_t StateWord = 0;
    std::uint8_t ModelTimerFlag = 0;
    std::uint8_t Class = 0;
    std::uint8_t Skin = 0;
    std::uint8_t SecondBody = 0;
    std::uint8_t GmFlags = 0;        // 0x28 game master, 0x0C one that may not attack
    std::uint8_t AuraFlag = 0;
    std::uint8_t HeadMarkType = 0;
    std::uint8_t GuildStatus = 0;    // 0x00 member, 0x20 battle master, 0x40 assistant, 0x80 master, 0xFF none
    std::uint8_t GuildType = 0;
    std::uint8_t GuildRelationship = 0;
    std::uint8_t GuildMarkBytes[3] = {};
    std::uint8_t GuildWarSide = 0;
    std::uint8_t DudeInfluence = 0;
    std::uint8_t PkLevel = 0;
    std::uint8_t Outlaw = 0;         // PK level above 5
    std::uint8_t SkillHitStyle = 0;
    std::uint8_t NoTargetAttack = 0;
    float DeathTime = 0.0f;
    std::uint16_t Skill = 0;
    std::uint8_t AttackCount = 0;
    std::uint32_t AttackWord = 0;
    std::uint8_t HeroByte = 0;
    std::uint16_t DeathKind = 0;
    std::uint8_t TargetX = 0;
    std::uint8_t TargetY = 0;
    std::uint8_t SkillTargetX = 0;
    std::uint8_t SkillTargetY = 0;
    float AppearTime = 0.0f;
    std::uint16_t NameWord = 0;
    wchar_t Name[kCharacterNameLength] = {};
    wchar_t OwnerName[kCharacterNameLength] = {};  // the summoner of a summoned creature
    std::uint8_t Walking = 0;
    std::uint8_t WalkPurpose = 0;

    // Motion state: turning, flight and hover feel, lag, momentum, slopes,
    // nods and gaze, snap turns and the action crossfade.
    float TurnTargetAngle = 0.0f;
    std::uint8_t TurnPending = 0;
    float TurnStartAngle = 0.0f;
    std::int32_t TurnWalkAction = -1;
    float TurnSpeed = 0.0f;
    std::int32_t TurnStandAction = -1;
    std::uint8_t TurnFinished = 0;
    float FlightBank = 0.0f;
    float HoverWeight = 0.0f;
    float HoverBob = 0.0f;           // vertical bob of the flight feel, added to the height on the ground
    float FlightPivotShift[2] = {};
    float TurnLag = 0.0f;
    float TurnLagSpeed = 0.0f;
    float TurnLagLastYaw = 0.0f;
    float MomentumRamp = 1.0f;
    float Momentum = 1.0f;
    std::uint32_t MomentumFrame = 0;
    float SlopeLean = 0.0f;
    float NodTime = 0.0f;
    float NodHeadPitch = 0.0f;
    float NodBodyPitch = 0.0f;
    float NodCooldown = 0.0f;
    float LookedAtHeroTime = 0.0f;
    std::uint8_t NoddedAtHero = 0;
    float GreetActionTime = 0.0f;
    std::int16_t LookTarget = -1;
    float LookScanTime = 0.0f;
    float SnapTurnOffset = 0.0f;
    float SnapTurnSpeed = 0.0f;
    float SnapTurnLastYaw = 0.0f;
    std::int32_t FadeAction = -1;
    float FadeFrame = 0.0f;
    float FadeWeight = 0.0f;
    float FadeDuration = 0.0f;
    std::int32_t AnimatedAction = -1;
    float AnimatedFrame = 0.0f;

    std::uint8_t MotionByte = 0;
    std::int16_t GuildMarkIndex = 0;
    std::int16_t Key = 0;            // the server's object key (15 bits)
    std::int16_t TargetIndex = 0;
    std::uint16_t Level = 0;
    std::int32_t MonsterIndex = 0;
    std::int32_t AttackValue = 0;
    std::int32_t HitCount = 0;
    std::uint16_t MoveSpeed = 0;
    std::uint16_t ViewportWords[2] = {};
    std::int32_t SlotWords[2] = {};
    std::int32_t BodyEffectType = 0;
    std::int32_t PositionX = 0;      // current tile 0..255
    std::int32_t PositionY = 0;
    std::int32_t SkillSlot = -1;
    std::int32_t LastAttackEffectFrame = -1;
    float VanishTime = 0.0f;
    float AuraTime = 0.0f;
    float PushTime = 0.0f;
    float SpinTime = 0.0f;
    float AttackTime = 0.0f;
    float ProtectMarkTime = 0.0f;
    float CriticalFlareTime = 0.0f;  // WorldTime of the last critical weapon flare
    float BodyEffectTime = 0.0f;
    float FadeOutProgress = 0.0f;
    float RunTime = 0.0f;
    float CreationValue = 0.0f;
    float HealthRatio = 0.0f;
    float SkillTargetPosition[3] = {};
    float PartLight[3] = {};
    _PART_t BodyParts[MAX_BODYPART] = {};
    _PART_t Weapons[2] = {};         // right hand, left hand
    _PART_t Wing = {};
    _PART_t Companion = {};
    _PART_t ExtraPart = {};
    PATH_t Path = {};
    CSIPartsMDL* HeadMark = nullptr;  // first attachment part slot, owned; its kind is HeadMarkType
    OBJECT* Pet = nullptr;           // owned by the pet process
    PET_INFO PetInfo[2] = {};
    std::uint8_t MonsterSetupState[32] = {};
    std::unique_ptr<PostMoveProcessRecord> PostMoveProcess;  // see PostMoveProcess_*
    CSIPartsMDL* SecondPartObject = nullptr;           // second attachment part slot, owned
    std::uint32_t TailWord = 0;
    std::uint16_t DevoduRedoreSkill = 210;
    std::uint8_t DevoduRedoreSkillReady = 0;
    OBJECT Object;
    std::uint8_t DudeRank = 0;
    // Combat state the server reports: the health bar fractions (-1 none
    // sent), the last damage taken, the pending-movement flag (a walk request
    // is out), the movement lock (non-zero holds server walks), and for the
    // hero's attack animation the result mark (2 a killing blow) and the
    // pending damage (its target slot is TargetIndex).
    float LifeFraction = -1.0f;
    float ShieldFraction = -1.0f;
    std::int32_t LastDamage = 0;
    std::uint8_t PendingMove = 0;
    float MovementLock = 0.0f;
    std::uint8_t AttackResult = 0;
    std::int32_t PendingDamage = 0;
};

inline constexpr int kMaxCharactersClient = 1000;

namespace Engine::Characters::Detail {
/// Head yaw is spread over the head, neck and spine bones when set.
extern bool s_enhancedMovement;
}
