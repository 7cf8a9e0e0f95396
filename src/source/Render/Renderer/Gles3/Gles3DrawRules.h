#pragma once
// Blend factors, draw state and the recording gate in GL terms, as the GPU
// renderer's recording rules decide them. Pure functions.

#include <array>
#include <cstdint>
#include <optional>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

/// GL blend factors of a legacy blend mode; unknown modes blend as mode 0.
[[nodiscard]] Gles3BlendFactors ResolveGles3BlendFactors(BlendMode mode);
/// The factors when blending, else (ZERO, ZERO, ZERO, ONE), so that every
/// unblended key compares equal.
[[nodiscard]] Gles3BatchBlend ResolveGles3BatchBlend(bool enabled, const Gles3BlendFactors& factors);
/// Depth, cull and winding of a draw; screen-space draws never test depth.
[[nodiscard]] Gles3DrawState ResolveGles3DrawState(const Gles3DepthCullFlags& flags, Gles3DrawSpace space);
/// The depth test, the depth test again and the cull flag.
[[nodiscard]] std::array<std::uint8_t, 3> Gles3ObservedFields(const Gles3DrawState& state);
/// A depth-writing state as the bloom source draws it: no write, LEQUAL, no cull.
[[nodiscard]] Gles3DrawState Gles3BloomSourceDrawState(const Gles3DrawState& state);
/// The state of a ground shadow over the given flags; none when shadows are
/// off or the flags both test and write depth.
[[nodiscard]] std::optional<Gles3DrawState> ResolveGles3ShadowDepthCull(const Gles3DepthCullFlags& flags, bool enabled);
/// The draw's own texture, else the bound one under 2D texturing, else 0.
[[nodiscard]] std::uint32_t ResolveGles3DrawTexture(std::uint32_t textureId, bool texture2D, std::uint32_t boundTexture);
[[nodiscard]] bool Gles3ColorWritesEnabled(bool red, bool green, bool blue, bool alpha);
/// 0 admits the draw; 1 no frame, 2 colour writes off, 3 stencil test on.
[[nodiscard]] std::int32_t AdmitGles3Draw(const Gles3DrawGate& gate);
/// 0 for the kind's accepted value, else 1 or 2 as the kind's class.
[[nodiscard]] std::int32_t ClassifyGles3StateRequest(Gles3StateRequest kind, std::int32_t value);
/// Every key field equal; the transform and fragment blocks bit for bit.
[[nodiscard]] bool Gles3SameBatch(const Gles3BatchKey& a, const Gles3BatchKey& b);

}  // namespace vaar
