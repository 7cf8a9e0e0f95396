#pragma once
// The frame sprite queue, in least form: camera-facing billboards that code
// queues for one frame (CreateSprite) and the world pass draws together
// (RenderSprites). Each of the 1000 slots has a drawn flag, so that a sprite
// is drawn once per frame even when the world is drawn in several passes;
// the world scene's draw parity check copies the flags out and puts them
// back around its extra passes (SpritesDrawnThisFrame,
// SetSpritesDrawnThisFrame).
//
// A frame: ClearSprites at the start of the update, CreateSprite during
// update and drawing, BeginSpriteDraws before the frame is drawn,
// RenderSprites inside each world drawing pass. The option and debug
// switches and the formation-mark sheet join here later. Main thread only.

#include <array>
#include <cstdint>
#include <span>

struct OBJECT;

inline constexpr int kMaxSprites = 1000;

/// One flag per sprite slot: drawn (or passed over for good) this frame.
using SpriteDrawnFlags = std::array<bool, kMaxSprites>;

/// Queues a sprite of bitmap `type` at `position` for this frame; the slot
/// used, 0 when all slots are live. `subType` chooses the blend.
int CreateSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner = nullptr,
                 float rotation = 0.0f, int subType = 0);
/// Every slot free again; the drawn flags stay.
void ClearSprites();
/// Clears every drawn flag (the start of a frame's drawing).
void BeginSpriteDraws();

/// A copy of this frame's drawn flags.
[[nodiscard]] SpriteDrawnFlags SpritesDrawnThisFrame();
/// Replaces this frame's drawn flags.
void SetSpritesDrawnThisFrame(const SpriteDrawnFlags& flags);

/// Draws the queued sprites of one pass through the active effect drawer:
/// pass 0 draws every live sprite not yet drawn and marks it; pass 2 (over a
/// water surface) marks the slots at height 300 or below without drawing
/// them and draws and marks the others; pass 1 skips sprites above height
/// 350 and marks nothing; any other pass draws without marking.
void RenderSprites(std::uint8_t pass);

namespace Render::EffectPools {

/// One queued sprite as it was asked for.
struct QueuedSprite {
    bool live = false;
    std::int32_t type = 0;
    std::int32_t subType = 0;
    OBJECT* owner = nullptr;
    float scale = 1.0f;
    float position[3] = {};
    float light[3] = {};
    float rotation = 0.0f;  // degrees
};

/// Number of live sprites (tests, diagnostics).
[[nodiscard]] int LiveSprites();
/// The sprite slots; after ClearSprites they fill in creation order.
[[nodiscard]] std::span<const QueuedSprite> QueuedSprites();

}  // namespace Render::EffectPools
