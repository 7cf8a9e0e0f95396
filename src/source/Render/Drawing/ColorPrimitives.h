#pragma once
// Legacy 2D colour fills, frames and lines on the virtual 640 x 480 screen.
//
// Positions and sizes are legacy UI units, converted to window pixels by
// the active UI transform and flipped in y for the renderer (whose 2D
// origin is the bottom-left). They expect to run between BeginBitmap and
// EndBitmap (BitmapPrimitives.h). Colours named ARGB are 0xAARRGGBB; the
// others are packed as the renderer takes them (bytes R, G, B, A). Main
// thread only.

#include <cstdint>

/// One flat quad of a quad list: corners in legacy UI units, emitted in the
/// order given.
struct ColorQuad2D {
    float x[4];
    float y[4];
    std::uint32_t color;  // ARGB
};

/// One quad with a colour per corner.
struct GradientQuad2D {
    float x[4];
    float y[4];
    std::uint32_t colors[4];  // ARGB
};

/// The colour of RenderColor fills without an alpha of their own.
void SetRenderColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255);

/// Texturing off, then one flat rectangle: white (black when `black`) at
/// the alpha when it is above 0, else the SetRenderColor colour.
void RenderColor(float x, float y, float width, float height, float alpha = 0.0f, int black = 0);

/// Texturing back on in the renderer only (the legacy cache is left).
void EndRenderColor();

/// A flat rectangle, or a record of it when a 2D overlay recorder is active.
void RenderColorQuadARGB(float x, float y, float width, float height, std::uint32_t argb);

/// A line `width` units thick drawn as a quad; nothing when its ends meet.
void RenderColorLineARGB(float x1, float y1, float x2, float y2, float width, std::uint32_t argb);

/// One draw of `count` quads; nothing for a null list or a count below 1.
void RenderColorQuadsARGB(const ColorQuad2D* quads, int count);
void RenderGradientQuadsARGB(const GradientQuad2D* quads, int count);

/// The blend code of recorded quads and texts: 1 after the additive
/// EnableAlphaBlend, 2 with blending off, 0 otherwise.
[[nodiscard]] std::int32_t CurrentRecordedBlend();

namespace Render::Drawing {

/// The fill colour back to opaque white: for tests.
void ResetRenderColorForTests();

}  // namespace Render::Drawing
