#include "Render/Drawing/BitmapPrimitives.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/Internal/ScreenQuads.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Overlay2DRecorder.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"

namespace {

using Render::Drawing::Internal::FlipHeight;
using Render::Drawing::Internal::ScreenRectangle;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

std::uint32_t TextureId(int texture)
{
    return static_cast<std::uint32_t>(texture);
}

void Draw(int texture, std::span<const vaar::Vertex2D> vertices)
{
    vaar::GetRenderer().RenderQuad2D(vertices, TextureId(texture));
}

/// Rotates (x, y) by the z rotation of AngleMatrix(0, 0, degrees).
void RotateZ(float degrees, float& x, float& y)
{
    const float angles[3] = {0.0f, 0.0f, degrees};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    const float rx = matrix[0][0] * x + matrix[0][1] * y;
    const float ry = matrix[1][0] * x + matrix[1][1] * y;
    x = rx;
    y = ry;
}

void RecordBitmap(Render::Renderer::IOverlay2DRecorder& recorder, int texture, float x, float y, float width,
                  float height, float u, float v, float uWidth, float vHeight, float alpha)
{
    const BITMAP_t* bitmap = Bitmaps.GetTexture(TextureId(texture));
    Render::Renderer::RecordedBitmap record;
    record.fileName = bitmap->FileName;
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    record.sourceX = u * bitmap->Width;
    record.sourceY = v * bitmap->Height;
    record.sourceWidth = uWidth * bitmap->Width;
    record.sourceHeight = vHeight * bitmap->Height;
    record.alpha = alpha > 0.0f && alpha <= 1.0f ? alpha : 1.0f;
    recorder.RecordBitmap(record);
}

}  // namespace

void BeginBitmap()
{
    vaar::GetRenderer().Begin2DPass();
    DisableDepthTest();
}

void EndBitmap()
{
    vaar::GetRenderer().End2DPass();
}

void RenderBitmap(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                  float vHeight, bool scale, bool startScale, float alpha)
{
    if (startScale) {
        x = ConvertPositionX(x);
        y = ConvertPositionY(y);
    }
    if (scale) {
        width = ConvertX(width);
        height = ConvertY(height);
    }
    if (Render::Renderer::IOverlay2DRecorder* recorder = Render::Renderer::ActiveOverlay2DRecorder()) {
        RecordBitmap(*recorder, texture, x, y, width, height, u, v, uWidth, vHeight, alpha);
        return;
    }
    std::uint32_t color = kWhite;
    if (alpha > 0.0f && alpha <= 1.0f)
        color = 0x00FFFFFFu | static_cast<std::uint32_t>(static_cast<std::uint8_t>(alpha * 255.0f)) << 24;
    BindTexture(texture);
    Draw(texture, ScreenRectangle(x, y, width, height, color, u, v, uWidth, vHeight));
}

void RenderColorBitmap(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight, std::uint32_t color)
{
    BindTexture(texture);
    Draw(texture, ScreenRectangle(ConvertPositionX(x), ConvertPositionY(y), ConvertX(width), ConvertY(height), color,
                                  u, v, uWidth, vHeight));
}

void RenderBitmapUV(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                    float vHeight, std::uint32_t color)
{
    BindTexture(texture);
    auto quad = ScreenRectangle(ConvertPositionX(x), ConvertPositionY(y), ConvertX(width), ConvertY(height), color, u,
                                v, uWidth, vHeight);
    quad[0].v = v + 0.25f * vHeight;
    quad[1].v = v + vHeight - 0.25f * vHeight;
    Draw(texture, quad);
}

void RenderBitmapRotate(int texture, float x, float y, float width, float height, float angle, float u, float v,
                        float uWidth, float vHeight, std::uint32_t color)
{
    BindTexture(texture);
    const float cx = ConvertPositionX(x);
    const float cy = FlipHeight() - ConvertPositionY(y);
    const float hw = ConvertX(width) / 2.0f;
    const float hh = ConvertY(height) / 2.0f;
    const float corners[4][2] = {{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}};
    const float uvs[4][2] = {{u, v}, {u, v + vHeight}, {u + uWidth, v + vHeight}, {u + uWidth, v}};
    std::array<vaar::Vertex2D, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        float px = corners[i][0];
        float py = corners[i][1];
        RotateZ(angle, px, py);
        quad[i] = {cx + px, cy + py, uvs[i][0], uvs[i][1], color};
    }
    Draw(texture, quad);
}

void RenderBitmapLocalRotate(int texture, float x, float y, float width, float height, float angle, float u,
                             float v, float uWidth, float vHeight)
{
    BindTexture(texture);
    const float px = ConvertPositionX(x);
    const float py = FlipHeight() - ConvertPositionY(y);
    const float w = ConvertX(width) / 2.0f;
    const float h = ConvertY(height) / 2.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const std::array<vaar::Vertex2D, 4> quad = {{{px + w * c, py - h * s, u, v, kWhite},
                                                 {px + w * s, py + h * c, u, v + vHeight, kWhite},
                                                 {px - w * c, py + h * s, u + uWidth, v + vHeight, kWhite},
                                                 {px - w * s, py - h * c, u + uWidth, v, kWhite}}};
    Draw(texture, quad);
}

void RenderBitRotate(int texture, float x, float y, float width, float height, float angle)
{
    BindTexture(texture);
    const float px = ConvertX(x);
    const float py = ConvertY(y);
    const float pw = ConvertX(width);
    const float ph = ConvertY(height);
    const float corners[4][2] = {{px - pw, ph - py}, {px - pw, -py}, {px, -py}, {px, ph - py}};
    const float uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const float centreX = static_cast<float>(WindowWidth) / 2.0f;
    const float centreY = static_cast<float>(WindowHeight) / 2.0f;
    std::array<vaar::Vertex2D, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        float cx = corners[i][0];
        float cy = corners[i][1];
        RotateZ(angle, cx, cy);
        quad[i] = {cx + centreX, cy + centreY, uvs[i][0], uvs[i][1], kWhite};
    }
    Draw(texture, quad);
}

void RenderBitmapAlpha(int texture, float x, float y, float width, float height)
{
    BindTexture(texture);
    EnableAlphaTest(true);
    const auto colorAt = [](int column, int row) {
        const bool border = column == 0 || column == 4 || row == 0 || row == 4;
        return border ? 0x00FFFFFFu : kWhite;
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const float x0 = x + width * static_cast<float>(column) / 4.0f;
            const float x1 = x + width * static_cast<float>(column + 1) / 4.0f;
            const float y0 = y + height * static_cast<float>(row) / 4.0f;
            const float y1 = y + height * static_cast<float>(row + 1) / 4.0f;
            const float u0 = static_cast<float>(column) / 4.0f;
            const float u1 = static_cast<float>(column + 1) / 4.0f;
            const float v0 = static_cast<float>(row) / 4.0f;
            const float v1 = static_cast<float>(row + 1) / 4.0f;
            const float top = FlipHeight() - y0;
            const float bottom = FlipHeight() - y1;
            const std::array<vaar::Vertex2D, 4> cell = {{{x0, top, u0, v0, colorAt(column, row)},
                                                         {x0, bottom, u0, v1, colorAt(column, row + 1)},
                                                         {x1, bottom, u1, v1, colorAt(column + 1, row + 1)},
                                                         {x1, top, u1, v0, colorAt(column + 1, row)}}};
            Draw(texture, cell);
        }
    }
}

float RenderNumber2D(float x, float y, int number, float width, float height, std::uint32_t color)
{
    std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    if (number < 0)
        digits.insert(digits.begin(), '-');
    x -= static_cast<float>(digits.size()) * width * 0.5f;
    for (const char c : digits) {
        const float u = static_cast<float>(c - '0') / 16.0f;
        RenderColorBitmap(kDigitSheetBitmap, x, y, width, height, u, 0.0f, 0.0625f, 0.5f, color);
        x += 0.7f * width;
    }
    return x;
}
