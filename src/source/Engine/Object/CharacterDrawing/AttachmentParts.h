#pragma once
// Attachment parts: small models or sprites that follow one bone of a
// character while the character keeps its reason for them: the game-master
// sign, the castle-siege formation marks and the glowing model of one player
// body variant. A character has two slots (CHARACTER::HeadMark, the first,
// whose kind is HeadMarkType; CHARACTER::SecondPartObject, the second), both
// owning the part they hold.
//
// InstallAttachmentParts puts UpdateParts, RenderParts, the second slot's
// creation and DeleteParts into the character services; the character
// effects update and the character draw call them from there. Main thread
// only.

#include <functional>

#include "Engine/Object/Object.h"

class CHARACTER;

/// One attachment part: an object placed on a bone of its character.
class CSIPartsMDL {
public:
    CSIPartsMDL() = default;
    CSIPartsMDL(const CSIPartsMDL&) = delete;
    CSIPartsMDL& operator=(const CSIPartsMDL&) = delete;
    virtual ~CSIPartsMDL() = default;
    virtual void IUpdate(CHARACTER* c) = 0;
    virtual void IRender(const CHARACTER* c) = 0;

    [[nodiscard]] OBJECT& Object() { return m_object; }
    [[nodiscard]] const OBJECT& Object() const { return m_object; }
    [[nodiscard]] int Bone() const { return m_bone; }

protected:
    CSIPartsMDL(int bone, float x, float y, float z);
    /// The point of the part's bone in world space, or the character's
    /// position without a model or pose.
    void BonePoint(const CHARACTER& c, float out[3]) const;

    OBJECT m_object;
    int m_bone = 0;
    float m_offset[3] = {};
};

/// A model on a bone.
class CSParts : public CSIPartsMDL {
public:
    CSParts(int modelType, int bone, bool keepOwnAngles, float x = 0.0f, float y = 0.0f, float z = 0.0f,
            float angleX = 0.0f, float angleY = 0.0f, float angleZ = 0.0f);
    void IUpdate(CHARACTER* c) override;
    void IRender(const CHARACTER* c) override;

private:
    bool m_keepOwnAngles = false;
};

/// A sprite on a bone, queued in the sprite pool every update.
class CSParts2D : public CSIPartsMDL {
public:
    CSParts2D(int spriteType, int subType, int bone, float x = 0.0f, float y = 0.0f, float z = 0.0f);
    void IUpdate(CHARACTER* c) override;
    void IRender(const CHARACTER* c) override;
};

inline constexpr int kGameMasterSignModel = 350;
inline constexpr int kGlowingPartModel = 200;
inline constexpr int kFormationMarkSprite = 32241;

/// Fills the first slot from the character's kind (a game master always
/// gets the sign), then moves both slots' parts.
void UpdateParts(CHARACTER* c);
/// Draws both slots' parts.
void RenderParts(const CHARACTER* c);
/// Empties both slots; the kind goes back to 0 when the first held a part.
void DeleteParts(CHARACTER* c);
/// Fills the first slot from the character's kind.
void CreatePartsFactory(CHARACTER* c);
/// A new part for `kind`, or null for a kind without one (owned by the caller).
[[nodiscard]] CSIPartsMDL* CreatePartsByType(int kind);
/// The glow sprites and sparks of the glowing part model.
void SpawnPartLights(OBJECT* object);

namespace Engine::Object {

/// What the parts ask of the guild windows: whether the guild entry at
/// `guildMarkIndex` is the master guild of its union or in no union. Least
/// form: true (no guild belongs to a union).
struct AttachmentPartServices {
    std::function<bool(int guildMarkIndex)> isUnionMasterGuild;
};
[[nodiscard]] AttachmentPartServices& GetAttachmentPartServices();
void ResetAttachmentPartServices();

/// Puts the parts into the character services.
void InstallAttachmentParts();

}  // namespace Engine::Object
