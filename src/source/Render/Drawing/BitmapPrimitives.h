#pragma once
// Legacy 2D bitmaps and number strips on the virtual 640 x 480 screen.
//
// The texture argument is a bitmap slot of the bitmap table; each function
// binds it and draws one or more 2D quads with it as the texture id.
// Positions and sizes are legacy UI units unless a function says otherwise,
// flipped in y for the renderer. Texture coordinates (u, v) are those of
// the rectangle's top-left corner, (u + uWidth, v + vHeight) those of its
// bottom-right. Draw between BeginBitmap and EndBitmap. Main thread only.

#include <cstdint>

/// The digit sheet of the number strips ("Interface\FontTest.tga").
inline constexpr int kDigitSheetBitmap = 30003;

/// Opens the 2D pass and turns the depth test off.
void BeginBitmap();
void EndBitmap();

/// A bitmap rectangle, white with alpha * 255 when 0 < alpha <= 1, else
/// opaque. The position is converted only with `startScale`, the size only
/// with `scale` (otherwise they are window pixels). With a 2D overlay
/// recorder active it becomes a record and nothing is bound or drawn.
void RenderBitmap(int texture, float x, float y, float width, float height, float u = 0.0f, float v = 0.0f,
                  float uWidth = 1.0f, float vHeight = 1.0f, bool scale = true, bool startScale = true,
                  float alpha = 0.0f);

/// A bitmap rectangle in one packed colour.
void RenderColorBitmap(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight, std::uint32_t color);

/// As RenderColorBitmap, but the left edge samples the band a quarter of
/// vHeight narrower at each end (a trapezoid mapping).
void RenderBitmapUV(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                    float vHeight, std::uint32_t color);

/// A rectangle centred on (x, y), turned by `angle` degrees
/// (counter-clockwise on screen).
void RenderBitmapRotate(int texture, float x, float y, float width, float height, float angle, float u, float v,
                        float uWidth, float vHeight, std::uint32_t color);

/// The diamond through the edge midpoints of the rectangle centred on
/// (x, y), turned by `angle` radians; white.
void RenderBitmapLocalRotate(int texture, float x, float y, float width, float height, float angle, float u,
                             float v, float uWidth, float vHeight);

/// A rectangle whose converted top-right corner is (x, y) measured from the
/// window centre, turned by `angle` degrees about that centre; white.
void RenderBitRotate(int texture, float x, float y, float width, float height, float angle);

/// The bitmap over a window-pixel rectangle as a 4 x 4 grid, fading to
/// transparent at its border; alpha-tested.
void RenderBitmapAlpha(int texture, float x, float y, float width, float height);

/// The number's digits (a '-' before a negative one) from the digit sheet,
/// centred on x, each `width` wide and 0.7 * width apart. Returns the x
/// after the last one.
float RenderNumber2D(float x, float y, int number, float width, float height, std::uint32_t color);
