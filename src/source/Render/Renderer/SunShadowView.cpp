#include "Render/Renderer/SunShadowView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace vaar {
namespace {

// Views whose far plane lies at infinity would make an endless box; the
// shadow covers at most this much of the world around the view.
constexpr float kMaxExtent = 20000.0f;

void Store(const glm::mat4& m, float (&out)[16])
{
    std::memcpy(out, glm::value_ptr(m), sizeof out);
}

}  // namespace

std::optional<SunShadowView> BuildSunShadowView(const float (&towardsSun)[3], const float (&sceneViewProjection)[16],
                                                float lowestZ, float highestZ, std::uint32_t resolution)
{
    const glm::vec3 sun(towardsSun[0], towardsSun[1], towardsSun[2]);
    if (!(glm::length(sun) > 0.0f) || resolution == 0)
        return std::nullopt;
    const glm::vec3 toSun = glm::normalize(sun);
    const glm::mat4 scene = glm::make_mat4(sceneViewProjection);
    if (std::fabs(glm::determinant(scene)) < 1e-20f)
        return std::nullopt;
    const glm::mat4 sceneInverse = glm::inverse(scene);

    // The world-space footprint of the view's corners, limited to the slice.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 ndc((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : 0.0f, 1.0f);
        glm::vec4 world = sceneInverse * ndc;
        if (std::fabs(world.w) < 1e-12f)
            continue;
        world /= world.w;
        low = glm::min(low, glm::vec2(world));
        high = glm::max(high, glm::vec2(world));
    }
    if (low.x > high.x)
        return std::nullopt;
    const glm::vec2 centre2 = (low + high) * 0.5f;
    const glm::vec2 half = glm::min((high - low) * 0.5f, glm::vec2(kMaxExtent * 0.5f));
    const float bottom = std::min(lowestZ, highestZ);
    const float top = std::max(lowestZ, highestZ);
    const glm::vec3 centre(centre2, (bottom + top) * 0.5f);

    const glm::vec3 up = std::fabs(toSun.z) > 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::mat4 view = glm::lookAt(centre + toSun, centre, up);
    glm::vec3 boxLow(std::numeric_limits<float>::max());
    glm::vec3 boxHigh(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 world(centre2.x + ((corner & 1) ? half.x : -half.x),
                              centre2.y + ((corner & 2) ? half.y : -half.y), (corner & 4) ? top : bottom);
        const glm::vec3 v = glm::vec3(view * glm::vec4(world, 1.0f));
        boxLow = glm::min(boxLow, v);
        boxHigh = glm::max(boxHigh, v);
    }
    // Square texels: the map covers the larger side, with a small margin so
    // that casters at the edge still land inside.
    const float extent = std::max(boxHigh.x - boxLow.x, boxHigh.y - boxLow.y) * 1.05f + 1e-3f;
    const glm::vec2 mid((boxLow.x + boxHigh.x) * 0.5f, (boxLow.y + boxHigh.y) * 0.5f);
    const float margin = (boxHigh.z - boxLow.z) * 0.05f + 1.0f;
    // View space looks down -z: near is the largest z.
    const glm::mat4 projection = glm::orthoRH_ZO(mid.x - extent * 0.5f, mid.x + extent * 0.5f, mid.y - extent * 0.5f,
                                                 mid.y + extent * 0.5f, -(boxHigh.z + margin), -(boxLow.z - margin));
    const glm::mat4 sunViewProjection = projection * view;

    SunShadowView result{};
    Store(sunViewProjection, result.sunViewProjection);
    Store(sunViewProjection * sceneInverse, result.sunFromScene);
    result.extent = extent;
    return result;
}

}  // namespace vaar
