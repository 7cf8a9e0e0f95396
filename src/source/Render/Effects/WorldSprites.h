#pragma once
// Camera-facing sprites and floating numbers in the world.
//
// A sprite is built in view space: its centre is transformed by the
// camera's view matrix (g_Camera) and its corners are offset from it to the
// right and up at the centre's depth, so it is right only while the
// model-view matrix is the identity (between BeginSprite and EndSprite).
// The finished quad goes to the active effect drawer (EffectDrawer.h), so a
// deferred recorder captures it. Textures are bitmap slots; lights are RGB
// floats, clamped to 0..1. Main thread only.

/// The hit mark ("Interface\Hit.tga") and the blood texture
/// ("Effect\blood.tga"), drawn opaque whatever their light.
inline constexpr int kHitMarkBitmap = 31755;
inline constexpr int kBloodBitmap = 32084;

/// A sprite of width x height world units, turned by `rotation` degrees
/// about its centre, with texture coordinates (u, v) at its top-left. Its
/// alpha is 255 for RGB bitmaps and the two marks above, else the red light
/// (sprites with an alpha channel fade with their light). Nothing is drawn
/// at or in front of view depth -1.
void RenderSprite(int texture, const float position[3], float width, float height, const float light[3],
                  float rotation = 0.0f, float u = 0.0f, float v = 0.0f, float uWidth = 1.0f, float vHeight = 1.0f);

/// A sprite with given corner texture coordinates and a light per corner;
/// the alpha of every corner is `alpha`. Corners: bottom-left,
/// bottom-right, top-right, top-left.
void RenderSpriteUV(int texture, const float position[3], float width, float height, const float uvs[4][2],
                    const float lights[4][3], float alpha);

/// Floating damage digits from the digit sheet, `scale` units each, along
/// the world diagonal; -1 draws the miss mark, -2 the hit mark.
void RenderNumber(const float position[3], int number, const float color[3], float alpha, float scale);
