#pragma once
// The legacy world's object record, in least form: the fields that the
// scenes and cameras read and write so far. The full record joins here as
// the world objects are built; the names and meanings below are its own.

#include <cstdint>

struct OBJECT {
    OBJECT() = default;
    OBJECT(const OBJECT&) = default;
    OBJECT& operator=(const OBJECT&) = default;
    virtual ~OBJECT() = default;

    bool Live = false;      // the record is in use
    bool Visible = false;   // in view this frame
    bool OneShot = false;   // falling mark: set while the object is thrown or falls
    std::uint8_t Kind = 0;  // 1 player, 2 monster, 4 NPC
    std::int32_t Type = 0;  // model type
    std::int32_t SubType = 0;
    float Position[3] = {};  // world units, 100 per tile; [2] the height
    float Angle[3] = {};     // degrees; [2] the heading
    float Scale = 1.0f;
    float HeadAngle[2] = {};  // degrees: yaw, pitch
    float (*BoneTransform)[3][4] = nullptr;  // the model's bone matrices, borrowed; may be null
    std::uint16_t CurrentAction = 0;  // the action being played
    std::uint16_t PriorAction = 0;
    float AnimationFrame = 0.0f;
    float PriorAnimationFrame = 0.0f;
};
