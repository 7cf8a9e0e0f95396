#include "Render/Effects/Pools/Sprites.h"

#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Textures/GlobalBitmap.h"

namespace {

using FrameSprite = Render::EffectPools::QueuedSprite;

std::array<FrameSprite, kMaxSprites> s_sprites;
SpriteDrawnFlags s_spriteDrawn{};

/// The blend of a sprite by its sub-type; 0 keeps the previous draw's blend.
std::int32_t SpriteBlend(std::int32_t subType)
{
    switch (subType) {
    case 0:
        return 4;  // additive
    case 1:
        return 5;  // darkening
    case 2:
        return 2;  // alpha-tested with depth writes
    case 3:
        return 6;  // one minus source colour, one
    default:
        return 0;
    }
}

void DrawSprite(const FrameSprite& sprite)
{
    Render::EffectDrawing::SpriteDraw draw;
    draw.texture = sprite.type;
    float width = 0.0f;
    float height = 0.0f;
    if (const BITMAP_t* bitmap = Bitmaps.FindTexture(static_cast<std::uint32_t>(sprite.type))) {
        width = bitmap->Width;
        height = bitmap->Height;
    }
    for (int i = 0; i < 3; ++i) {
        draw.position[i] = sprite.position[i];
        draw.light[i] = sprite.light[i];
    }
    draw.width = sprite.scale * width;
    draw.height = sprite.scale * height;
    draw.rotation = sprite.rotation;
    Render::EffectDrawing::EffectDrawer& drawer = Render::EffectDrawing::ActiveEffectDrawer();
    Render::EffectDrawing::EffectState state;
    state.blend = SpriteBlend(sprite.subType);
    drawer.SetState(state);
    drawer.DrawSprite(draw);
}

}  // namespace

int CreateSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float rotation,
                 int subType)
{
    for (int slot = 0; slot < kMaxSprites; ++slot) {
        FrameSprite& sprite = s_sprites[static_cast<std::size_t>(slot)];
        if (sprite.live) {
            continue;
        }
        sprite.live = true;
        sprite.type = type;
        sprite.subType = subType;
        sprite.owner = owner;
        sprite.scale = scale;
        sprite.rotation = rotation;
        for (int i = 0; i < 3; ++i) {
            sprite.position[i] = position[i];
            sprite.light[i] = light[i];
        }
        s_spriteDrawn[static_cast<std::size_t>(slot)] = false;
        return slot;
    }
    return 0;
}

void ClearSprites()
{
    for (FrameSprite& sprite : s_sprites) {
        sprite.live = false;
    }
}

void BeginSpriteDraws()
{
    s_spriteDrawn.fill(false);
}

SpriteDrawnFlags SpritesDrawnThisFrame()
{
    return s_spriteDrawn;
}

void SetSpritesDrawnThisFrame(const SpriteDrawnFlags& flags)
{
    s_spriteDrawn = flags;
}

void RenderSprites(std::uint8_t pass)
{
    if (IsSpritesDisabledDebug())
        return;
    for (std::size_t slot = 0; slot < s_sprites.size(); ++slot) {
        const FrameSprite& sprite = s_sprites[slot];
        bool& drawn = s_spriteDrawn[slot];
        switch (pass) {
        case 0:
            if (sprite.live && !drawn) {
                DrawSprite(sprite);
                drawn = true;
            }
            break;
        case 1:
            if (sprite.position[2] <= 350.0f && sprite.live && !drawn) {
                DrawSprite(sprite);
            }
            break;
        case 2:
            if (sprite.position[2] <= 300.0f) {
                drawn = true;
            } else if (sprite.live && !drawn) {
                DrawSprite(sprite);
                drawn = true;
            }
            break;
        default:
            if (sprite.live && !drawn) {
                DrawSprite(sprite);
            }
            break;
        }
    }
}

namespace Render::EffectPools {

int LiveSprites()
{
    int live = 0;
    for (const FrameSprite& sprite : s_sprites) {
        live += sprite.live ? 1 : 0;
    }
    return live;
}

std::span<const QueuedSprite> QueuedSprites()
{
    return s_sprites;
}

}  // namespace Render::EffectPools
