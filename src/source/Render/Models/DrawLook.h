#pragma once
// The per-draw look of a model: the values copied from an object before its
// draw hooks run, so that a hook can change how this one draw looks without
// touching the object. Plain data; main thread.

#include <cstdint>

namespace Render {

struct DrawLook {
    float Alpha = 1.0f;
    std::int32_t BlendMesh = -1;
    float BlendMeshLight = 1.0f;
    float TextureScrollU = 0.0f;
    float TextureScrollV = 0.0f;
    /// -1 draws every mesh, -2 none; another value hides that mesh.
    std::int32_t HiddenMesh = -1;
};

}  // namespace Render
