#include "Render/Effects/WorldSprites.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Core/Math/LegacyMath.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Cameras/CameraState.h"

namespace {

using Corners = std::array<vaar::Vertex3D, 4>;

std::uint8_t Channel(float value)
{
    if (!(value >= 0.0f))
        return 0;
    if (value > 1.0f)
        return 255;
    return static_cast<std::uint8_t>(value * 255.0f);
}

std::uint32_t Pack(const float light[3], std::uint8_t alpha)
{
    return static_cast<std::uint32_t>(Channel(light[0])) | static_cast<std::uint32_t>(Channel(light[1])) << 8 |
           static_cast<std::uint32_t>(Channel(light[2])) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

/// The sprite's view-space corners, or false when it is at or in front of
/// view depth -1.
bool ViewCorners(const float position[3], float width, float height, float rotation, Corners& corners)
{
    float centre[3];
    VectorTransform(position, g_Camera.viewMatrix, centre);
    if (!(centre[2] < -1.0f))
        return false;
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    float offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    if (rotation != 0.0f) {
        const float r = rotation * 0.017453292f;
        const float c = std::cos(r);
        const float s = std::sin(r);
        for (auto& offset : offsets) {
            const float a = offset[0];
            const float b = offset[1];
            offset[0] = a * c - b * s;
            offset[1] = a * s + b * c;
        }
    }
    for (std::size_t i = 0; i < 4; ++i)
        corners[i] = {centre[0] + offsets[i][0], centre[1] + offsets[i][1], centre[2], 0.0f, 0.0f, 0.0f,
                      0.0f, 0.0f, 0u};
    return true;
}

void Submit(const Corners& corners, int texture)
{
    Render::EffectDrawing::ActiveEffectDrawer().DrawQuads(
        {corners.data(), corners.size(), static_cast<std::uint32_t>(texture), false});
}

std::string NumberCharacters(int number)
{
    std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    if (number < 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace

void RenderSprite(int texture, const float position[3], float width, float height, const float light[3],
                  float rotation, float u, float v, float uWidth, float vHeight)
{
    BindTexture(texture);
    Corners corners;
    if (!ViewCorners(position, width, height, rotation, corners))
        return;
    const float uvs[4][2] = {{u, v + vHeight}, {u + uWidth, v + vHeight}, {u + uWidth, v}, {u, v}};
    const bool opaque = texture == kHitMarkBitmap || texture == kBloodBitmap ||
                        Bitmaps.GetTexture(static_cast<std::uint32_t>(texture))->Components == 3;
    const std::uint32_t color = Pack(light, opaque ? 255 : Channel(light[0]));
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i].u = uvs[i][0];
        corners[i].v = uvs[i][1];
        corners[i].color = color;
    }
    Submit(corners, texture);
}

void RenderSpriteUV(int texture, const float position[3], float width, float height, const float uvs[4][2],
                    const float lights[4][3], float alpha)
{
    BindTexture(texture);
    Corners corners;
    if (!ViewCorners(position, width, height, 0.0f, corners))
        return;
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i].u = uvs[i][0];
        corners[i].v = uvs[i][1];
        corners[i].color = Pack(lights[i], Channel(alpha));
    }
    Submit(corners, texture);
}

void RenderNumber(const float position[3], int number, const float color[3], float alpha, float scale)
{
    const float lights[4][3] = {{color[0], color[1], color[2]},
                                {color[0], color[1], color[2]},
                                {color[0], color[1], color[2]},
                                {color[0], color[1], color[2]}};
    if (number == -1) {
        const float uvs[4][2] = {{0.0f, 1.0f}, {0.125f, 1.0f}, {0.125f, 0.53125f}, {0.0f, 0.53125f}};
        RenderSpriteUV(kDigitSheetBitmap, position, 45.0f, 20.0f, uvs, lights, alpha);
        return;
    }
    if (number == -2) {
        RenderSprite(kHitMarkBitmap, position, 32.0f * scale, 20.0f * scale, color, 0.0f, 0.0f, 0.0f, 0.84375f,
                     0.9375f);
        return;
    }
    const std::string characters = NumberCharacters(number);
    const auto count = static_cast<float>(characters.size());
    float p[3] = {position[0], position[1], position[2]};
    p[0] -= count * 5.0f;
    p[0] -= count * scale * 0.125f;
    p[1] -= count * scale * 0.125f;
    for (const char c : characters) {
        const float u = static_cast<float>(c - '0') / 16.0f;
        const float uvs[4][2] = {{u, 0.5f}, {u + 0.0625f, 0.5f}, {u + 0.0625f, 0.0f}, {u, 0.0f}};
        RenderSpriteUV(kDigitSheetBitmap, p, scale, scale, uvs, lights, alpha);
        p[0] += scale * 0.5f;
        p[1] += scale * 0.5f;
    }
}
