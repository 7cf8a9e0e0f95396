#include "UI/Windows/WindowDrawing.h"

#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {
namespace {

struct TextureSize {
    float width = 0.0f;
    float height = 0.0f;
};

// An unloaded slot reads as 1 x 1 so that nothing divides by zero; the
// draw then binds the table's placeholder.
TextureSize SizeOf(int texture)
{
    const BITMAP_t* bitmap = Bitmaps.FindTexture(static_cast<std::uint32_t>(texture));
    if (bitmap == nullptr || !(bitmap->Width > 0.0f) || !(bitmap->Height > 0.0f))
        return {1.0f, 1.0f};
    return {bitmap->Width, bitmap->Height};
}

}  // namespace

TexelRect ImageTexels(float tw, float th, float width, float height, float su, float sv)
{
    return {(su + 0.5f) / tw, (sv + 0.5f) / th, (width - 0.5f) / tw - 0.5f / tw, (height - 0.5f) / th - 0.5f / th};
}

TexelRect StretchTexels(float tw, float th, float su, float sv, float sw, float sh)
{
    return {(su + 0.5f) / tw, (sv + 0.5f) / th, (sw - 1.0f) / tw, (sh - 1.0f) / th};
}

void RenderImage(int texture, float x, float y, float width, float height)
{
    RenderImage(texture, x, y, width, height, 0.0f, 0.0f);
}

void RenderImage(int texture, float x, float y, float width, float height, float su, float sv)
{
    const TextureSize size = SizeOf(texture);
    const TexelRect t = ImageTexels(size.width, size.height, width, height, su, sv);
    RenderBitmap(texture, x, y, width, height, t.u, t.v, t.uWidth, t.vHeight, true, true, 0.0f);
}

void RenderImage(int texture, float x, float y, float width, float height, float su, float sv,
                 std::uint32_t colour)
{
    const TextureSize size = SizeOf(texture);
    const TexelRect t = ImageTexels(size.width, size.height, width, height, su, sv);
    RenderColorBitmap(texture, x, y, width, height, t.u, t.v, t.uWidth, t.vHeight, colour);
}

void RenderImageStretch(int texture, float x, float y, float width, float height, float su, float sv, float sw,
                        float sh, std::uint32_t colour)
{
    const TextureSize size = SizeOf(texture);
    const TexelRect t = StretchTexels(size.width, size.height, su, sv, sw, sh);
    RenderColorBitmap(texture, x, y, width, height, t.u, t.v, t.uWidth, t.vHeight, colour);
}

void RenderImage(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                 float vHeight, std::uint32_t colour)
{
    RenderColorBitmap(texture, x, y, width, height, u, v, uWidth, vHeight, colour);
}

CRenderNumber& CRenderNumber::GetInstance()
{
    static CRenderNumber renderer;
    return renderer;
}

float CRenderNumber::RenderNumber(float x, float /*y*/, int /*number*/, float /*scale*/)
{
    return x;
}

float RenderNumber(float x, float y, int number, float scale)
{
    return CRenderNumber::GetInstance().RenderNumber(x, y, number, scale);
}

void RenderTextWithColors(const wchar_t* text, int x, int y, int width, int height, HFONT__* font,
                          unsigned textColour, unsigned backgroundColour, int alignment)
{
    CUIRenderText& renderer = CUIRenderText::GetInstance();
    renderer.SetFont(font);
    const std::uint32_t savedText = renderer.GetTextColor();
    const std::uint32_t savedBackground = renderer.GetBgColor();
    renderer.SetTextColor(textColour);
    renderer.SetBgColor(backgroundColour);
    renderer.RenderText(x, y, text, width, height, alignment);
    renderer.SetTextColor(savedText);
    renderer.SetBgColor(savedBackground);
}

int IsPurchaseShop()
{
    const CSystem& system = CSystem::GetInstance();
    if (system.IsVisible(16))
        return 1;
    if (system.IsVisible(17))
        return 2;
    return -1;
}

}  // namespace vaar::ui::window
