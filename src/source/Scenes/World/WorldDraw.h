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
// terrain (none in worlds 10 and -1; on water maps the water stage after the
// rest; on the PK field and Zivudezevizo map 2 the objects before it), world
// objects inside a reorderable scope, the character scope, the editor
// overlay, the pets outside the bloom, the effects (unless the effects
// switch is set), the sprite block. Each block is a frame-profiler pass
// ("Terrain", "Objects", "Chars", "Items", "Effects", "Sprites"). Its scope
// calls go through MakeLegacyCall so that an open deferred recorder keeps
// them in sequence with the draws. Boids, fish, mounts, ground items,
// trails, particles, floating numbers and leaves join here as their pools
// do; pets and effects come through WorldPassHooks until then.
//
// The draw-stage byte is 0 for the ordinary stage and 2 over a water surface;
// width and height are the world viewport's in pixels. Main thread only,
// inside the frame's 3D drawing.

#include <cstdint>
#include <functional>

/// The draws of the world pass whose owners have not landed; unset ones
/// draw nothing.
struct WorldPassHooks {
    std::function<void()> renderPets;
    /// The live effects: false those drawn with the world, true those of the
    /// stage over the water surface.
    std::function<void(bool overWater)> renderEffects;
    /// Whether the Revuzuz boss scene is on (world 39 then draws no terrain).
    std::function<bool()> revuzuzBossScene;
};
[[nodiscard]] WorldPassHooks& GetWorldPassHooks();

/// Draws the world of this frame once (after a parity check when one is
/// pending).
void RenderGameWorld(std::uint8_t& drawStage, std::int32_t width, std::int32_t height);

/// Draws the whole world once through vaar::GetRenderer(); through a
/// deferred recorder when Render::Drawing::DrawsWorldLater() is on.
void RenderGameWorldPass(std::uint8_t& drawStage, std::int32_t width, std::int32_t height);
