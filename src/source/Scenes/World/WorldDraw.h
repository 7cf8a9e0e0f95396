#pragma once
// The world scene's world draw and world pass.
//
// RenderGameWorld is the world draw of one frame: it takes a pending draw
// parity request (Render/Drawing/DrawParity.h) and, when there is one, first
// draws the world twice into fresh draw call logs installed as the renderer
// override (directly, then through a deferred recorder when the request asks
// for it), puts back the deferred-draw switch, the legacy render state and
// the sprite drawn flags, and reports the two logs; then it draws the world
// once the ordinary way. It is the only caller of TakeDrawParityRequest,
// SetDrawsWorldLater, ReportDrawParity and SetRendererOverride.
//
// RenderGameWorldPass fixes the draw order of what exists of the world:
// terrain (or, on water maps, the water stage after the rest), world objects
// inside a reorderable scope, the character scope, the sprite block. Its
// scope calls go through MakeLegacyCall so that an open deferred recorder
// keeps them in sequence with the draws. Boids, fish, mounts, items, effects,
// trails, particles, floating numbers and leaves join here as their pools do.
//
// The draw-stage byte is 0 for the ordinary stage and 2 over a water surface;
// width and height are the world viewport's in pixels. Main thread only,
// inside the frame's 3D drawing.

#include <cstdint>

/// Draws the world of this frame once (after a parity check when one is
/// pending).
void RenderGameWorld(std::uint8_t& drawStage, std::int32_t width, std::int32_t height);

/// Draws the whole world once through vaar::GetRenderer(); through a
/// deferred recorder when Render::Drawing::DrawsWorldLater() is on.
void RenderGameWorldPass(std::uint8_t& drawStage, std::int32_t width, std::int32_t height);
