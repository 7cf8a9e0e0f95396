#include "Render/Sprite2D/Sprite.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"
#include "UI/Scaling/Transform.h"

namespace {

constexpr int kTopLeft = 0;
constexpr int kBottomLeft = 1;
constexpr int kBottomRight = 2;
constexpr int kTopRight = 3;

bool Has(CHANGE_PRAM what, CHANGE_PRAM part)
{
    return (static_cast<std::int32_t>(what) & static_cast<std::int32_t>(part)) != 0;
}

/// Truncated toward zero, kept inside the range of an int.
std::int32_t Truncated(float value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(value, -2.0e9f, 2.0e9f));
}

}  // namespace

CSprite::CSprite() = default;

CSprite::~CSprite()
{
    Release();
}

bool CSprite::Textured() const
{
    return bitmapIndex >= 0 && bitmap != nullptr && bitmap->Width > 0.0f && bitmap->Height > 0.0f;
}

void CSprite::Create(int w, int h, int index, int count, const SFrameCoord* frameList, int ox, int oy, bool tiled,
                     int anchor, float sx, float sy)
{
    Release();
    if (frameList != nullptr && count <= 0) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"),
                           "CSprite::Create -- bitmap {}: a frame list of {} frames; the sprite is left empty", index,
                           count);
        visible = false;
        return;
    }
    bitmapIndex = index;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    bitmap = index >= 0 ? Bitmaps.FindTexture(static_cast<std::uint32_t>(index)) : nullptr;
    // A scale of 0 would put the sprite at infinity.
    screenHeight = static_cast<float>(WindowHeight) / (sy != 0.0f ? sy : 1.0f);
    corners[kTopLeft][0] = 0.0f;
    corners[kTopLeft][1] = screenHeight;
    corners[kBottomLeft][0] = 0.0f;
    corners[kBottomLeft][1] = screenHeight - height;
    corners[kBottomRight][0] = width;
    corners[kBottomRight][1] = screenHeight - height;
    corners[kTopRight][0] = width;
    corners[kTopRight][1] = screenHeight;
    currentFrame = -1;
    frameCount = 0;
    firstFrame = -1;
    lastFrame = -1;
    tile = false;
    for (auto& coordinate : texCoords)
        coordinate[0] = coordinate[1] = 0.0f;

    if (Textured()) {
        const float bw = bitmap->Width;
        const float bh = bitmap->Height;
        texCoords[kTopLeft][0] = 0.5f / bw;
        texCoords[kTopLeft][1] = 0.5f / bh;
        texCoords[kBottomLeft][0] = 0.5f / bw;
        texCoords[kBottomLeft][1] = (height - 0.5f) / bh;
        texCoords[kBottomRight][0] = (width - 0.5f) / bw;
        texCoords[kBottomRight][1] = (height - 0.5f) / bh;
        texCoords[kTopRight][0] = (width - 0.5f) / bw;
        texCoords[kTopRight][1] = 0.5f / bh;
        if (frameList != nullptr) {
            frameCount = count;
            frames = std::make_unique<float[][2]>(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                frames[i][0] = (static_cast<float>(frameList[i].x) + 0.5f) / bw;
                frames[i][1] = (static_cast<float>(frameList[i].y) + 0.5f) / bh;
            }
            firstFrame = 0;
            lastFrame = 0;
            SetNowFrame(0);
        } else {
            tile = tiled;
        }
    }
    color = Color{};
    loop = false;
    offsetX = static_cast<float>(ox);
    offsetY = static_cast<float>(oy);
    align = anchor;
    scaleX = sx;
    scaleY = sy;
    visible = false;
    frameTime = 0.0;
    elapsed = 0.0;
}

void CSprite::Create(const SImgInfo& info, int ox, int oy, bool tiled, int anchor, float sx, float sy)
{
    const bool oneFrame = info.frame.x != 0 || info.frame.y != 0;
    Create(info.width, info.height, info.bitmapIndex, oneFrame ? 1 : 0, oneFrame ? &info.frame : nullptr, ox, oy,
           tiled, anchor, sx, sy);
}

void CSprite::Release()
{
    bitmap = nullptr;
    frames.reset();
    frameCount = 0;
}

CSprite& CSprite::SetPosition(int x, int y, CHANGE_PRAM what)
{
    if (Has(what, CHANGE_PRAM::X)) {
        const float currentWidth = corners[kTopRight][0] - corners[kTopLeft][0];
        float left = static_cast<float>(x) - offsetX;
        float right = left + currentWidth;
        if ((align & 2) != 0) {
            right = static_cast<float>(x) + width - offsetX;
            left = right - currentWidth;
        }
        corners[kTopLeft][0] = corners[kBottomLeft][0] = left;
        corners[kTopRight][0] = corners[kBottomRight][0] = right;
    }
    if (Has(what, CHANGE_PRAM::Y)) {
        const float currentHeight = corners[kTopLeft][1] - corners[kBottomLeft][1];
        const float base = screenHeight - static_cast<float>(y);
        float top = base + offsetY;
        float bottom = top - currentHeight;
        if ((align & 1) != 0) {
            bottom = base - height + offsetY;
            top = bottom + currentHeight;
        }
        corners[kTopLeft][1] = corners[kTopRight][1] = top;
        corners[kBottomLeft][1] = corners[kBottomRight][1] = bottom;
    }
    return *this;
}

CSprite& CSprite::SetSize(int w, int h, CHANGE_PRAM what)
{
    const bool tiled = tile && Textured();
    if (Has(what, CHANGE_PRAM::X)) {
        const auto newWidth = static_cast<float>(w);
        if ((align & 2) != 0) {
            corners[kTopLeft][0] = corners[kBottomLeft][0] = corners[kTopRight][0] - newWidth;
            if (tiled)
                texCoords[kTopLeft][0] = texCoords[kBottomLeft][0] = texCoords[kTopRight][0] - newWidth / bitmap->Width;
        } else {
            corners[kTopRight][0] = corners[kBottomRight][0] = corners[kTopLeft][0] + newWidth;
            if (tiled)
                texCoords[kTopRight][0] = texCoords[kBottomRight][0] = newWidth / bitmap->Width;
        }
    }
    if (Has(what, CHANGE_PRAM::Y)) {
        const auto newHeight = static_cast<float>(h);
        if ((align & 1) != 0) {
            corners[kTopLeft][1] = corners[kTopRight][1] = corners[kBottomLeft][1] + newHeight;
            if (tiled)
                texCoords[kTopLeft][1] = texCoords[kTopRight][1] = texCoords[kBottomLeft][1] - newHeight / bitmap->Height;
        } else {
            corners[kBottomLeft][1] = corners[kBottomRight][1] = corners[kTopLeft][1] - newHeight;
            if (tiled)
                texCoords[kBottomLeft][1] = texCoords[kBottomRight][1] = newHeight / bitmap->Height;
        }
    }
    return *this;
}

void CSprite::SetAction(int first, int last, double time, bool loops)
{
    if (frameCount <= 1)
        return;
    lastFrame = last;
    loop = loops;
    currentFrame = firstFrame = first;
    frameTime = time;
}

void CSprite::SetNowFrame(int frame)
{
    // A frame outside the list (a range set past its end) is not shown.
    if (frames == nullptr || frame == currentFrame || frame < firstFrame || frame > lastFrame || frame < 0 ||
        frame >= frameCount)
        return;
    currentFrame = frame;
    const float u = frames[frame][0];
    const float v = frames[frame][1];
    const float du = texCoords[kTopRight][0] - texCoords[kTopLeft][0];
    const float dv = texCoords[kBottomLeft][1] - texCoords[kTopLeft][1];
    texCoords[kTopLeft][0] = u;
    texCoords[kTopLeft][1] = v;
    texCoords[kTopRight][0] = u + du;
    texCoords[kTopRight][1] = v;
    texCoords[kBottomLeft][0] = u;
    texCoords[kBottomLeft][1] = v + dv;
    texCoords[kBottomRight][0] = u + du;
    texCoords[kBottomRight][1] = v + dv;
}

void CSprite::Update(double elapsedTime)
{
    if (!visible || frameCount <= 1)
        return;
    elapsed += elapsedTime;
    if (elapsed < frameTime)
        return;
    int next = currentFrame + 1;
    if (next > lastFrame)
        next = loop ? firstFrame : lastFrame;
    SetNowFrame(next);
    elapsed = 0.0;
}

void CSprite::Render()
{
    if (!visible)
        return;
    const std::uint32_t packed = static_cast<std::uint32_t>(color.red) | static_cast<std::uint32_t>(color.green) << 8 |
                                 static_cast<std::uint32_t>(color.blue) << 16 |
                                 static_cast<std::uint32_t>(color.alpha) << 24;
    const bool textured = Textured();
    vaar::Vertex2D vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = corners[i][0] * scaleX + g_fScreenOffset_x;
        vertices[i].y = corners[i][1] * scaleY - g_fScreenOffset_y;
        vertices[i].u = textured ? texCoords[i][0] : 0.0f;
        vertices[i].v = textured ? texCoords[i][1] : 0.0f;
        vertices[i].color = packed;
    }
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    if (!textured) {
        if (TextureEnable) {
            TextureEnable = false;
            renderer.SetTexture2D(false);
        }
        renderer.RenderQuad2D(vertices, 0);
        return;
    }
    if (!TextureEnable) {
        TextureEnable = true;
        renderer.SetTexture2D(true);
    }
    BindTexture(bitmapIndex);
    renderer.RenderQuad2D(vertices, static_cast<std::uint32_t>(bitmapIndex));
}

bool CSprite::PtInSprite(int x, int y) const
{
    if (!visible)
        return false;
    const std::int32_t left = Truncated(corners[kTopLeft][0] * scaleX);
    const std::int32_t right = Truncated(corners[kBottomRight][0] * scaleX);
    const std::int32_t top = Truncated((screenHeight - corners[kTopLeft][1]) * scaleY);
    const std::int32_t bottom = Truncated((screenHeight - corners[kBottomRight][1]) * scaleY);
    return left <= x && x < right && top <= y && y < bottom;
}

bool CSprite::CursorInObject() const
{
    const CInput& input = CInput::Instance();
    return PtInSprite(input.GetCursorX(), input.GetCursorY());
}

SpritePoint CSprite::GetWindowCenter() const
{
    const float left = corners[kTopLeft][0] * scaleX;
    const float right = corners[kBottomRight][0] * scaleX;
    const float top = (screenHeight - corners[kTopLeft][1]) * scaleY;
    const float bottom = (screenHeight - corners[kBottomRight][1]) * scaleY;
    return {Truncated((left + right) / 2.0f), Truncated((top + bottom) / 2.0f)};
}
