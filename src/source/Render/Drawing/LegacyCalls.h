#pragma once
// The legacy call codes and the recorder hook.
//
// Every legacy render-state shorthand, the sprite brackets and the terrain
// and water draws can be captured instead of performed: before acting, each
// offers itself as a code and a 32-bit argument to the active legacy call
// recorder (RecordsLegacyCall) and does nothing else when it was recorded.
// Whoever records (the deferred draws of the world pass) replays the codes
// later. Main thread only; the active recorder is one process-wide pointer.

#include <cstdint>

namespace Render::Drawing {

/// One legacy call; the argument that travels with it is noted where it is
/// not 0.
enum class LegacyCall : std::uint8_t {
    BindTexture = 0,  // texture (bitmap slot)
    EnableDepthTest = 1,
    DisableDepthTest = 2,
    EnableDepthMask = 3,
    DisableDepthMask = 4,
    EnableCullFace = 5,
    DisableCullFace = 6,
    DisableTexture = 7,  // alpha test flag
    DisableAlphaBlend = 8,
    EnableAlphaTest = 9,  // depth-write flag
    EnableAlphaBlend = 10,
    EnableAlphaBlendMinus = 11,
    EnableAlphaBlend2 = 12,
    EnableAlphaBlend3 = 13,
    EnableAlphaBlend4 = 14,
    EnableLightMap = 15,
    SetAlphaFuncRef = 16,  // the bit pattern of the float reference
    BeginSprite = 17,
    EndSprite = 18,
    BeginReorderableDraws = 19,
    EndReorderableDraws = 20,
    BeginCharacterDraws = 21,
    EndCharacterDraws = 22,
    BeginNoSunCasters = 23,
    EndNoSunCasters = 24,
    RenderTerrain = 25,  // flag
    RenderWaterTerrain = 26,
};

/// The highest code that means a call; codes above it do nothing.
inline constexpr std::uint8_t kLastLegacyCall = 26;

class LegacyCallRecorder {
public:
    virtual ~LegacyCallRecorder() = default;
    virtual void RecordLegacyCall(LegacyCall call, std::int32_t argument) = 0;
};

/// Makes `recorder` (not owned; null for none) the active recorder.
void SetLegacyCallRecorder(LegacyCallRecorder* recorder);

/// The active recorder, or null.
[[nodiscard]] LegacyCallRecorder* ActiveLegacyCallRecorder();

/// Hands the call to the active recorder and answers true; false, touching
/// nothing, when none is active (the caller then acts itself).
[[nodiscard]] bool RecordsLegacyCall(LegacyCall call, std::int32_t argument);

}  // namespace Render::Drawing
