#include "Render/Lighting/ShadowCasters.h"

#include <algorithm>
#include <cmath>

#include "Render/Look/LookValue.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace Render::Lighting {

bool SunlightActive()
{
    return false;
}

const FrameSunState& FrameSun()
{
    static const FrameSunState none;
    return none;
}

std::pair<float, float> FlatShadowFromSun(const std::array<float, 3>& direction, float maxLength)
{
    const float horizontal = std::hypot(direction[0], direction[1]);
    if (!(horizontal > 0.0f))
        return {0.0f, 0.0f};
    const float angle = std::atan2(direction[1], direction[0]);
    const float length = direction[2] > 0.0f ? std::min(maxLength, horizontal / direction[2]) : maxLength;
    return {angle, length};
}

float SunShadowShare()
{
    if (!FrameSun().active || !vaar::GetRenderer().SunShadowsAvailable())
        return 0.0f;
    return Render::Look::Value(Data::Maps::LookValue::SunShadow);
}

std::vector<std::pair<float, float>> SelectLightShadowCasters(std::span<const DynamicLight> lights,
                                                              const float point[3], int count)
{
    constexpr std::size_t kMaxLights = 32;
    struct Candidate {
        float weight;
        float angle;
    };
    std::vector<Candidate> candidates;
    float total = 0.0f;
    for (std::size_t i = 0; i < lights.size() && i < kMaxLights; ++i) {
        const DynamicLight& light = lights[i];
        const float d = std::hypot(point[0] - light.x, point[1] - light.y);
        const float r = light.radius;
        if (!(r > 0.0f) || !(d < r))
            continue;
        const float weight = (light.red + light.green + light.blue) * (r - d) / r;
        total += weight;
        if (d >= 50.0f && light.flag && candidates.size() < kMaxLights)
            candidates.push_back({weight, std::atan2(point[1] - light.y, point[0] - light.x)});
    }
    std::vector<std::pair<float, float>> result;
    if (!(total > 0.0f))
        return result;
    const auto k = static_cast<std::size_t>(std::clamp(count, 0, 4));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
    for (std::size_t i = 0; i < std::min(k, candidates.size()); ++i) {
        const float share = candidates[i].weight / total;
        if (share >= 0.05f)
            result.emplace_back(candidates[i].angle, share);
    }
    return result;
}

}  // namespace Render::Lighting
