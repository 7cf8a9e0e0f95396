#pragma once
// What the browser page asks of the GLES3 back end through its query string
// (the skinning mode, whether skinned rest poses are kept), and the context
// it requests for its canvas.
//
// The query string comes from outside: any text is accepted, and a missing
// or malformed parameter means its default. Pure; any thread.

#include <cstdint>
#include <string_view>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

/// The value of the first parameter called `name` ("?" skipped, "&"
/// between parameters, parameters without "=" ignored); empty when absent.
/// The view points into `query`.
[[nodiscard]] std::string_view Gles3QueryValue(std::string_view query, std::string_view name);

enum class Gles3SkinningMode : std::int32_t { Gpu = 0, Cpu = 1 };

struct Gles3SkinningChoice {
    Gles3SkinningMode mode = Gles3SkinningMode::Gpu;
    /// Where the choice came from: "?skinning=cpu", "?skinning=gpu" or "default".
    std::string_view source = "default";
};

/// The skinning mode that "skinning" asks for ("cpu" or "gpu" in any case);
/// GPU skinning otherwise. The first text is not consulted.
[[nodiscard]] Gles3SkinningChoice ChooseGles3SkinningMode(std::string_view unused, std::string_view query);

/// False only when "keptSkin" is exactly "0".
[[nodiscard]] bool Gles3KeepsSkinnedRestPoses(std::string_view query);

[[nodiscard]] Gles3ContextRequest Gles3CanvasContextRequest();

}  // namespace vaar
