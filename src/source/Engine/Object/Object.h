#pragma once
// The legacy world's object record. Anything that stands, moves or is drawn in
// the 3D world is an OBJECT: world objects of a map, ground items, effects,
// sprites, boids and fish, mounts, pets, attachments and every character's
// body (CHARACTER embeds one). Pools are arrays or lists of it, and the engine
// functions take pointers to it.
//
// The record is a plain, copyable value; all behaviour lives in free
// functions over its fields. Many fields are general-purpose: per-type code
// may use LifeTime, Timer, Gravity, Distance or the spare vectors as its own
// counters; the comments give the system-wide meanings.
//
// Lifetime: whoever makes a record live calls Initialize first (or constructs
// it fresh) and then sets what its kind needs. The destructor frees the buff
// set and the key-frame lists but not BoneTransform or Cloth: their owners
// (the pose service, the cloth code) release those before.
//
// Main thread only.

#include <cstdint>

#include "Engine/Object/Buff.h"
#include "Engine/Object/InterpolateContainer.h"
#include "Render/Drawing/Picking.h"

class CPhysicsCloth;

/// What an object's own pose buffer was computed for. The pose service tells
/// a current pose from a stale one by these values; Type -1 means nothing is
/// recorded.
struct ObjectPoseCache {
    std::int32_t Type = -1;
    std::int32_t CurrentAction = 0;
    std::uint16_t PriorAction = 0;
    float AnimationFrame = 0.0f;
    float PriorAnimationFrame = 0.0f;
    float Angle[3] = {};
    float HeadAngle[3] = {};
    bool WorldSpace = false;
    float BodyOrigin[3] = {};  // the model origin used
    float BodyScale = 0.0f;    // the model scale used
    float ModelParameter = 0.0f;
    float HeightOffset = 0.0f; // the model's display height offset used
    float MoveKey[9] = {};     // the character movement pose key
    std::int32_t MoveKeyIndex = 0;
};

/// The part of OBJECT that Initialize resets (every field before Buff).
struct ObjectFields {
    bool Live = false;            // in use; pools look for records without it
    bool RenderShadow = false;    // the part models draw a body shadow
    bool ForceShadow = false;     // draws take the shadow path whatever the pass
    bool LightEnable = false;     // lit by the full terrain light (else a tenth of it) plus Light
    bool OneShot = false;         // falling mark and once-only marker
    bool LateDraw = false;        // belongs to its pool's late draw pass
    bool Visible = false;         // in view this frame (culling)
    bool AlphaEnable = false;     // Alpha moves by 0.05 a step (else 10% of the difference)
    bool PoseCached = false;      // keeps its own pose buffer in BoneTransform
    bool OwnsBoneBuffer = false;  // BoneTransform was allocated for this object
    bool PoseInUse = false;       // BoneTransform holds this frame's pose for drawing
    bool ModelDrawFlag = false;   // copied into the model's flag of the same role before each draw
    std::uint8_t AIState = 0;     // small behaviour state; 33 and 34 mark destroyed defence objects
    std::uint16_t CurrentAction = 0;
    std::uint16_t PriorAction = 0;
    std::uint8_t EffectStep = 0;
    std::uint8_t TeleportState = 0;  // 1 teleport begins, 3 ends, 2 set by the attack code
    std::uint8_t Kind = 0;           // characters: 1 player, 2 monster, 4 NPC
    std::uint16_t Skill = 0;         // skill an effect belongs to
    std::uint8_t ClothCount = 0;     // entries of Cloth
    float DelayTime = 0.0f;          // countdown that character movement lowers
    std::uint8_t EffectCounter = 0;
    std::uint8_t EffectStage = 0;
    std::uint8_t MonsterState = 0;   // 3-bit state the server sends with a monster
    std::uint8_t ShadowState = 0;    // 3 turns off the part objects' body shadow
    std::uint8_t SkillSerial = 0;    // serial of the skill request that made an effect
    std::uint8_t Block = 0;          // object block 0..255 that holds a world object
    CPhysicsCloth* Cloth = nullptr;  // ClothCount simulations, owned by the object
    std::int16_t ScreenX = 0;        // label position of a ground item
    std::int16_t ScreenY = 0;
    std::int16_t AttackSerial = 0;
    std::int32_t Type = 0;           // model type: index into the model table
    std::int32_t SubType = 0;
    std::int32_t Animation = 0;      // free-running counter of per-type code
    std::int32_t HiddenMesh = 0;     // mesh not drawn; -1 none; -2 the whole object
    float LifeTime = 0.0f;
    std::int32_t BlendMesh = 0;      // mesh drawn additively; -1 none
    std::int32_t StateTimer = 0;
    std::int32_t RenderType = 0;     // 0 normal, 3 alpha-blend-minus, 128 dark
    std::int32_t CreateTime = 0;     // world time (ms) a character's body was set up
    std::int32_t StartTime = 0;      // clock (ms) at which a timed state began
    float Scale = 0.0f;
    float BouncePhase = 0.0f;        // bounce phase; a pulse scale that one item look keeps between frames
    float BlendMeshLight = 0.0f;
    float BlendMeshTexCoordU = 0.0f;
    float BlendMeshTexCoordV = 0.0f;
    float Timer = 0.0f;
    float OutlineScale = 0.0f;
    float Velocity = 0.0f;           // animation speed (frames per step) or speed
    float CollisionRange = 0.0f;     // effects: radius; world objects: culling margin
    float Gravity = 0.0f;
    float Distance = 0.0f;
    float AnimationFrame = 0.0f;
    float PriorAnimationFrame = 0.0f;
    float AlphaTarget = 0.0f;
    float Alpha = 0.0f;              // 0..1; below 0.01 neither picked nor drawn
    float EffectTime = 0.0f;         // world time (ms) of the last periodic effect
    float PKKey = 0.0f;              // key of the character hits are attributed to; gates: 4 is open
    float Light[3] = {};             // red, green, blue; 1 is full
    float Direction[3] = {};
    float BonePosition[3] = {};
    float StartPosition[3] = {};
    float BoundingBoxMin[3] = {};    // model space
    float BoundingBoxMax[3] = {};
    float FallAngle[3] = {};
    float DeadPosition[3] = {};
    float Position[3] = {};          // world units, 100 per tile; [2] the height
    float Angle[3] = {};             // degrees about x, y, z; [2] the heading
    float HeadAngle[3] = {};
    float HeadTargetAngle[3] = {};
    float EyeLeft[3] = {};
    float EyeRight[3] = {};
    float EyeLeft2[3] = {};
    float EyeRight2[3] = {};
    float EyeLeft3[3] = {};
    float EyeRight3[3] = {};
    float ExtraPosition1[3] = {};
    float ExtraPosition2[3] = {};
    float Matrix[3][4] = {};                 // rotation built from Angle
    float (*BoneTransform)[3][4] = nullptr;  // own pose buffer of 200 bones, or borrowed; may be null
    ObjectPoseCache PoseCache;
    std::int32_t DrawnCullFrame = 0;  // cull frame in which the object was last marked drawn
    std::int16_t SkillTargetIndex = 0;  // target slot a skill keeps; negative while none
    std::int32_t CreateClock = 0;       // steady-clock ms at which a mirror character was made
    std::int32_t StateValue = 0;        // per-kind value: a step counter, or a stop request above 0
    OBB_t OBB = {};                   // world-space box for picking
    struct OBJECT* Owner = nullptr;
    struct OBJECT* Prev = nullptr;    // object block list links
    struct OBJECT* Next = nullptr;
};

struct OBJECT : ObjectFields {
    OBJECT() { Initialize(); }
    OBJECT(const OBJECT&) = default;
    OBJECT& operator=(const OBJECT&) = default;
    virtual ~OBJECT() { Destroy(); }

    /// Back to the defaults: every field before Buff, and HelperPlate;
    /// Buff, LinkedCharacter and Interpolation stay.
    void Initialize()
    {
        static_cast<ObjectFields&>(*this) = ObjectFields{};
        HelperPlate = 0;
    }
    /// Nothing to release: the destructor's members free themselves.
    void Destroy() {}

    ::Buff Buff;                       // active buff states with counts
    std::int16_t LinkedCharacter = 0;  // character whose skill effects this follows
    std::int32_t HelperPlate = 0;      // 1: body parts of model 5311 take the helper plate look
    CInterpolateContainer Interpolation;
};
