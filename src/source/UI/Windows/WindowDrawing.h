#pragma once
// The window namespace's drawing helpers: images with texel-exact texture
// coordinates, numbers and coloured text, and the shop query.
//
// Texture indices are slots of the global bitmap table; x, y, width and
// height are screen coordinates of the legacy 2D layer. The image helpers
// sample from the centre of the first texel to the centre of the last, so
// no neighbouring texel bleeds in at the edges. Draw between BeginBitmap
// and EndBitmap. Main thread only.

#include <cstdint>

struct HFONT__;

namespace vaar::ui::window {

/// Texture coordinates of a rectangle: top-left (u, v) and extents.
struct TexelRect {
    float u = 0.0f;
    float v = 0.0f;
    float uWidth = 0.0f;
    float vHeight = 0.0f;
};

/// width x height texels at 1:1 from texel (su, sv) of a tw x th texture.
[[nodiscard]] TexelRect ImageTexels(float tw, float th, float width, float height, float su = 0.0f,
                                    float sv = 0.0f);
/// The sw x sh texels at (su, sv) of a tw x th texture, to be stretched.
[[nodiscard]] TexelRect StretchTexels(float tw, float th, float su, float sv, float sw, float sh);

void RenderImage(int texture, float x, float y, float width, float height);
void RenderImage(int texture, float x, float y, float width, float height, float su, float sv);
void RenderImage(int texture, float x, float y, float width, float height, float su, float sv,
                 std::uint32_t colour);
void RenderImageStretch(int texture, float x, float y, float width, float height, float su, float sv, float sw,
                        float sh, std::uint32_t colour);
/// Texture coordinates passed through unchanged.
void RenderImage(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                 float vHeight, std::uint32_t colour);

/// The in-game number renderer, in least form until it lands: it draws
/// nothing and answers the x it was given.
class CRenderNumber {
public:
    static CRenderNumber& GetInstance();
    float RenderNumber(float x, float y, int number, float scale);
};

/// Draws a number through the number renderer; the x after it.
float RenderNumber(float x, float y, int number, float scale);

/// Draws `text` in the box with the font, colours and alignment given and
/// puts the text renderer's colours back after.
void RenderTextWithColors(const wchar_t* text, int x, int y, int width, int height, HFONT__* font,
                          unsigned textColour, unsigned backgroundColour, int alignment);

/// 1 when the own-shop window (16) shows, else 2 when the purchase-shop
/// window (17) shows, else -1.
[[nodiscard]] int IsPurchaseShop();

}  // namespace vaar::ui::window
