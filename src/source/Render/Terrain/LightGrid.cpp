#include "Render/Terrain/LightGrid.h"

#include <algorithm>
#include <cmath>

namespace Render::Terrain::LightGrid {
namespace {

std::uint32_t PackByte(float v)
{
    const float c = v > 0.0f ? (v > 1.0f ? 1.0f : v) : 0.0f;  // NaN packs as 0
    return static_cast<std::uint32_t>(c * 255.0f);
}

void ApplyCall(const FrameLightTarget& target, const Lighting::LightCall& call)
{
    float colour[3] = {call.red, call.green, call.blue};
    for (float& c : colour) {
        if (c > 0.0f) {
            c *= target.dynamicScale;
        }
    }
    const float height = target.height != nullptr ? target.height(call.x, call.y) : 0.0f;
    AddDynamicLight(target.grid, *target.lights, call.x, call.y, colour, call.range, height, call.source != 2);
}

template <typename Corner>
void Bilinear(float x, float y, float out[3], Corner corner)
{
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    const float cx = x / 100.0f;
    const float cy = y / 100.0f;
    if (!(cx > -1.0f && cy > -1.0f && cx < 255.0f && cy < 255.0f)) {
        return;
    }
    const int ix = static_cast<int>(cx);
    const int iy = static_cast<int>(cy);
    if (ix < 0 || iy < 0 || ix > 254 || iy > 254) {
        return;
    }
    const float fx = cx - static_cast<float>(ix);
    const float fy = cy - static_cast<float>(iy);
    float c00[3];
    float c10[3];
    float c01[3];
    float c11[3];
    corner(ix, iy, c00);
    corner(ix, iy + 1, c10);
    corner(ix + 1, iy, c01);
    corner(ix + 1, iy + 1, c11);
    for (int c = 0; c < 3; ++c) {
        const float left = c00[c] + (c10[c] - c00[c]) * fy;
        const float right = c01[c] + (c11[c] - c01[c]) * fy;
        out[c] = left + (right - left) * fx;
    }
}

}  // namespace

float Falloff(float distance, int range)
{
    if (range <= 0) {
        return 0.0f;  // a light without range reaches nothing
    }
    return (static_cast<float>(range) - distance) / static_cast<float>(range);
}

void AddLight(Grid grid, float x, float y, const float colour[3], int range)
{
    if (grid.size() < 65536) {
        return;
    }
    ForEachLitCell(x, y, range, [&](int index, float w) {
        float* cell = grid[static_cast<std::size_t>(index)];
        for (int c = 0; c < 3; ++c) {
            cell[c] = std::max(0.0f, cell[c] + colour[c] * w);
        }
    });
}

Lighting::DynamicLight MakeDynamicLight(float x, float y, const float colour[3], int range, float height)
{
    Lighting::DynamicLight light;
    light.x = x;
    light.y = y;
    light.z = height + 100.0f;
    light.red = colour[0];
    light.green = colour[1];
    light.blue = colour[2];
    light.range = range;
    light.radius = 100.0f * static_cast<float>(range);
    light.flag = true;
    return light;
}

void AddDynamicLight(Grid grid, Lighting::DynamicLightList& list, float x, float y, const float colour[3], int range,
                     float height, bool flag)
{
    AddLight(grid, x, y, colour, range);
    if (range >= 1) {
        Lighting::DynamicLight light = MakeDynamicLight(x, y, colour, range, height);
        light.flag = flag;
        list.Add(light);
    }
}

void RecordFrameLight(const FrameLightTarget& target, const Lighting::LightCall& call)
{
    Lighting::DynamicLightHistory& history = *target.history;
    history.SyncWorld(target.world);
    if (history.Replayed()) {
        const bool darkens = call.red < 0.0f || call.green < 0.0f || call.blue < 0.0f;
        if (darkens || !history.Record(call)) {
            ApplyCall(target, call);
        }
        return;
    }
    if (history.Record(call)) {
        return;
    }
    for (const Lighting::LightCall& drained : history.DrainToClassic()) {
        ApplyCall(target, drained);
    }
    ApplyCall(target, call);
}

void ReplayFrameLights(const FrameLightTarget& target, float seconds, const Lighting::LightHistorySettings& settings)
{
    Lighting::DynamicLightHistory& history = *target.history;
    history.SyncWorld(target.world);
    const std::vector<Lighting::LightCall> lights = history.Take(seconds, settings);
    const std::size_t firstDisplaceable = history.FirstDisplaceable();
    bool marked = false;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (i == firstDisplaceable) {
            target.lights->MarkDisplaceable();
            marked = true;
        }
        ApplyCall(target, lights[i]);
    }
    if (!marked && firstDisplaceable == lights.size()) {
        target.lights->MarkDisplaceable();
    }
    target.lights->EndDisplaceable();
}

void RemovePinnedLights(Grid grid, const Lighting::PinnedWorldLights& pinned)
{
    if (grid.size() < 65536) {
        return;
    }
    for (const Lighting::DynamicLight& light : pinned.lights) {
        const int r = static_cast<int>(std::lround(light.radius / 100.0f));
        const float colour[3] = {light.red, light.green, light.blue};
        ForEachLitCell(light.x, light.y, r, [&](int index, float w) {
            float* cell = grid[static_cast<std::size_t>(index)];
            for (int c = 0; c < 3; ++c) {
                cell[c] -= colour[c] * w;
            }
        });
    }
}

EncodedLight EncodeGroundLight(const float colour[3], float alpha)
{
    EncodedLight encoded{};
    // The normal slot carries the darkening part of a light below zero;
    // ordinary light leaves it (0, 0, 1).
    encoded.normal[0] = std::min(colour[0], 0.0f);
    encoded.normal[1] = std::min(colour[1], 0.0f);
    encoded.normal[2] = 1.0f + std::min(colour[2], 0.0f);
    encoded.color = PackByte(colour[0]) | (PackByte(colour[1]) << 8u) | (PackByte(colour[2]) << 16u) |
                    (PackByte(alpha) << 24u);
    return encoded;
}

void Sample(ConstGrid grid, float x, float y, float out[3])
{
    Bilinear(x, y, out, [&](int column, int row, float c[3]) {
        const float* cell = grid[static_cast<std::size_t>(row * 256 + column)];
        c[0] = cell[0];
        c[1] = cell[1];
        c[2] = cell[2];
    });
}

void SampleStatic(ConstGrid grid, std::span<const Lighting::DynamicLight> lights, float x, float y, float out[3])
{
    Bilinear(x, y, out, [&](int column, int row, float c[3]) {
        const float* cell = grid[static_cast<std::size_t>(row * 256 + column)];
        c[0] = cell[0];
        c[1] = cell[1];
        c[2] = cell[2];
        for (const Lighting::DynamicLight& light : lights) {
            const float colour[3] = {light.red, light.green, light.blue};
            if (colour[0] >= 0.0f && colour[1] >= 0.0f && colour[2] >= 0.0f) {
                continue;
            }
            const float dx = light.x / 100.0f - static_cast<float>(column);
            const float dy = light.y / 100.0f - static_cast<float>(row);
            const float w = Falloff(std::sqrt(dx * dx + dy * dy), light.range);
            if (w > 0.0f) {
                for (int k = 0; k < 3; ++k) {
                    c[k] = std::max(0.0f, c[k] + std::min(colour[k], 0.0f) * w);
                }
            }
        }
    });
}

void SampleBrightening(std::span<const Lighting::DynamicLight> lights, float x, float y, float out[3])
{
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    for (const Lighting::DynamicLight& light : lights) {
        const float dx = (light.x - x) / 100.0f;
        const float dy = (light.y - y) / 100.0f;
        const float w = Falloff(std::sqrt(dx * dx + dy * dy), light.range);
        if (w <= 0.0f) {
            continue;
        }
        out[0] += std::max(light.red, 0.0f) * w;
        out[1] += std::max(light.green, 0.0f) * w;
        out[2] += std::max(light.blue, 0.0f) * w;
    }
}

}  // namespace Render::Terrain::LightGrid
