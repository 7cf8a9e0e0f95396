#pragma once
// The working state of one row of the hand-made weapon and body looks: the
// point being placed (a bone of a posed model plus an offset in the bone's
// frame) and the creations at it, with the rows' default owners and angles.
// A point at a bone the pose does not have is invalid: the creations at it
// are skipped, so that random draws still come in the rows' order.

#include <array>

class BMD;
struct OBJECT;

namespace Engine::Object::Internal {

using Rgb = std::array<float, 3>;

class EffectRow {
public:
    /// Rows over `bones` (`boneCount` of them) placed by `model`'s body scale
    /// and origin; sprites belong to `spriteOwner`, particles and effects
    /// take `angle` unless told otherwise.
    EffectRow(const BMD* model, const float (*bones)[3][4], int boneCount, OBJECT* spriteOwner, const float* angle);

    /// Places the point at bone k + (x, y, z); false when there is no such bone.
    bool At(int bone, float x = 0.0f, float y = 0.0f, float z = 0.0f);
    void SetPoint(const float* p);
    [[nodiscard]] float* Point() { return m_point; }
    [[nodiscard]] bool Valid() const { return m_valid; }

    void Sprite(int id, float scale, const Rgb& light, float rotation = 0.0f, int subType = 0);
    void SpriteOwned(int id, float scale, const Rgb& light, OBJECT* owner, float rotation = 0.0f, int subType = 0);
    void Particle(int id, const Rgb& light, int subType, float scale, const float* angle = nullptr,
                  OBJECT* owner = nullptr);
    void Effect(int id, const Rgb& light, int subType, OBJECT* owner, float scale = 1.0f, const float* at = nullptr);
    /// A joint from the point to `target` (the point itself when null).
    void Joint(int id, int subType, OBJECT* owner, float scale, const float* angle = nullptr,
               const float* target = nullptr);

    /// The sprites' owner for the following creations.
    void OwnSpritesBy(OBJECT* owner) { m_spriteOwner = owner; }

private:
    const BMD* m_model;
    const float (*m_bones)[3][4];
    int m_boneCount;
    OBJECT* m_spriteOwner;
    const float* m_angle;
    float m_point[3] = {};
    bool m_valid = false;
};

/// R(n): a fresh draw of the legacy stream modulo n.
[[nodiscard]] int R(int n);
/// sin of world time times `k`.
[[nodiscard]] float SinT(double k);
/// The world clock in milliseconds.
[[nodiscard]] double T();

}  // namespace Engine::Object::Internal
