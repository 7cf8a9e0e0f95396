#include "Engine/Object/Character.h"

#include <algorithm>
#include <limits>

namespace Engine::Characters::Detail {
bool s_enhancedMovement = false;
}

CHARACTER::CHARACTER()
{
    Initialize();
}

CHARACTER::~CHARACTER()
{
    Destroy();
}

void CHARACTER::Initialize()
{
    Object.Initialize();
    BloodShown = 0;
    std::fill(std::begin(ControlFlags), std::end(ControlFlags), std::uint8_t{0});
    std::fill(std::begin(FootstepFlags), std::end(FootstepFlags), std::uint8_t{0});
    SafeZone = Transformed = NoShadow = EventState = 0;
    std::fill(std::begin(ExtraFlags), std::end(ExtraFlags), std::uint8_t{0});
    std::fill(std::begin(StateBlock), std::end(StateBlock), std::uint8_t{0});
    StateWord = 0;
    ModelTimerFlag = Class = Skin = SecondBody = GmFlags = AuraFlag = HeadMarkType = 0;
    GuildStatus = GuildType = GuildRelationship = 0;
    std::fill(std::begin(GuildMarkBytes), std::end(GuildMarkBytes), std::uint8_t{0});
    GuildWarSide = DudeInfluence = PkLevel = SkillHitStyle = NoTargetAttack = 0;
    DeathTime = 0.0f;
    Skill = 0;
    AttackCount = 0;
    AttackWord = 0;
    HeroByte = 0;
    DeathKind = 0;
    TargetX = TargetY = SkillTargetX = SkillTargetY = 0;
    AppearTime = 0.0f;
    NameWord = 0;
    ClearDisplayName();
    std::fill(std::begin(OwnerName), std::end(OwnerName), L'\0');
    Walking = WalkPurpose = 0;
    ResetMovement();
    MotionByte = 0;
    GuildMarkIndex = 0;
    Key = 0;
    TargetIndex = 0;
    Level = 0;
    MonsterIndex = 0;
    AttackValue = HitCount = 0;
    MoveSpeed = 0;
    ViewportWords[0] = ViewportWords[1] = 0;
    SlotWords[0] = SlotWords[1] = 0;
    BodyEffectType = 0;
    PositionX = PositionY = 0;
    SkillSlot = -1;
    LastAttackEffectFrame = -1;
    VanishTime = AuraTime = PushTime = SpinTime = AttackTime = ProtectMarkTime = CriticalFlareTime = 0.0f;
    BodyEffectTime = FadeOutProgress = RunTime = CreationValue = HealthRatio = 0.0f;
    HeadMark = nullptr;
    Pet = nullptr;
    // Scratch characters never hold a post-move record when they call this;
    // releasing one here is the safe choice.
    PostMoveProcess.reset();
    InitPetInfo(0);
    InitPetInfo(1);
    std::fill(std::begin(MonsterSetupState), std::end(MonsterSetupState), std::uint8_t{0});
    DevoduRedoreSkill = 210;
    DevoduRedoreSkillReady = 0;
    DudeRank = 0;
}

void CHARACTER::ResetMovement()
{
    TurnTargetAngle = Object.Angle[2];
    TurnPending = 0;
    TurnFinished = 0;
    TurnStartAngle = 0.0f;
    TurnSpeed = 0.0f;
    MomentumFrame = 0;
    FlightBank = HoverWeight = HoverBob = 0.0f;
    FlightPivotShift[0] = FlightPivotShift[1] = 0.0f;
    TurnLag = TurnLagSpeed = SlopeLean = 0.0f;
    NodTime = NodHeadPitch = NodBodyPitch = NodCooldown = LookedAtHeroTime = 0.0f;
    NoddedAtHero = 0;
    GreetActionTime = LookScanTime = SnapTurnOffset = SnapTurnSpeed = 0.0f;
    FadeFrame = FadeWeight = FadeDuration = AnimatedFrame = 0.0f;
    TurnWalkAction = TurnStandAction = FadeAction = AnimatedAction = -1;
    LookTarget = -1;
    MomentumRamp = Momentum = 1.0f;
    // No reference yet: the next update takes the heading as its reference.
    TurnLagLastYaw = SnapTurnLastYaw = std::numeric_limits<float>::quiet_NaN();
}

void CHARACTER::ClearDisplayName()
{
    std::fill(std::begin(Name), std::end(Name), L'\0');
}

void CHARACTER::InitPetInfo(int slot)
{
    PetInfo[slot] = PET_INFO{};
    PetInfo[slot].PetType = -1;
}

PET_INFO* CHARACTER::GetEquipedPetInfo(int slot)
{
    return &PetInfo[slot];
}

void CHARACTER::PostMoveProcess_Active(unsigned int frames)
{
    PostMoveProcess = std::make_unique<PostMoveProcessRecord>();
    PostMoveProcess->Count = frames;
}

int CHARACTER::PostMoveProcess_Process()
{
    if (!PostMoveProcess)
        return 0;
    if (PostMoveProcess->Count > 0) {
        --PostMoveProcess->Count;
        return 1;
    }
    PostMoveProcess.reset();
    return 0;
}

bool CHARACTER::PostMoveProcess_IsProcessing() const
{
    return PostMoveProcess != nullptr;
}

std::uint32_t CHARACTER::PostMoveProcess_GetCurProcessCount() const
{
    return PostMoveProcess ? PostMoveProcess->Count : 0;
}
