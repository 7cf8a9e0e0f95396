#pragma once
// The smaller services of a legacy model that work on its CPU-skinned
// vertices: a coin heap drawn in one call, effects spawned at a mesh's
// corners, a line-to-mesh hit test, per-mesh light maps and the bone-box
// debug drawing. They are members of BMD (ZzzBMD.h); this header holds their
// records and the creators that effect spawning calls. Main thread only.

#include <cstdint>

/// A point light for light maps.
struct Light_t {
    float Position[3] = {};
    float Color[3] = {};
    float Range = 0.0f;
};

/// One light map: Width x Height RGB texels, rows of Width; null pixels
/// until lit.
struct LightMap_t {
    std::uint8_t Width = 0;
    std::uint8_t Height = 0;
    std::uint8_t* Pixels = nullptr;
};

/// The spacing in world units between light-map samples.
extern float SubPixel;

/// Sums the eight neighbours of every inner texel (in place, row by row)
/// and shifts right by 3; nothing unless both sides exceed 2.
void SmoothBitmap(int width, int height, std::uint8_t* rgb);

namespace Render::ModelDrawing {

/// The creators mesh effects call, installed by the effect subsystems;
/// a null creator creates nothing.
struct MeshEffectCreators {
    void (*createEffect)(int type, const float position[3], const float angles[3], const float light[3],
                         int subType, void* owner) = nullptr;
    void (*createSprite)(int type, const float position[3], float scale, const float light[3], void* owner) = nullptr;
    void (*createJoint)(int type, const float position[3], const float target[3], const float angles[3],
                        int subType, void* owner, float scale, const float light[3]) = nullptr;
    void (*createParticle)(int type, const float position[3], const float angles[3], const float light[3],
                           int subType, float scale) = nullptr;
    /// The owner object's position (for joints toward it); false when unknown.
    bool (*ownerPosition)(void* owner, float out[3]) = nullptr;
};
void SetMeshEffectCreators(const MeshEffectCreators& creators);

}  // namespace Render::ModelDrawing
