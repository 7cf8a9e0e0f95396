#pragma once
// Performing legacy call codes, and the switch that tells the world scene
// to draw its world pass through a deferred recorder.
//
// MakeLegacyCall is how the world pass issues its scope calls (reorderable
// draws, character draws, no-sun casters) and how DeferredDraws::Flush
// replays a recorded call: codes 0 to 18, 25 and 26 call their shorthand
// (which offers itself to the active recorder first); codes 19 to 24 are
// offered to the recorder here and performed only when nobody recorded
// them. Codes above 26 do nothing. Main thread only.

#include <cstdint>

#include "Render/Drawing/LegacyCalls.h"

namespace Render::Drawing {

void MakeLegacyCall(LegacyCall call, std::int32_t argument);

/// Whether the world scene draws its world pass through a DeferredDraws.
[[nodiscard]] bool DrawsWorldLater();
void SetDrawsWorldLater(bool on);

}  // namespace Render::Drawing
