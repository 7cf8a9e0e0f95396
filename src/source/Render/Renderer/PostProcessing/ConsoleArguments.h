#pragma once
// The arguments of the debug console's image commands: "$fxaa", "$renderscale"
// and "$sharpness". Each parser answers the value it understood, or nothing
// for anything else; the console logs and ignores what gives nothing.
//
// Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Render::PostProcessing {

/// "on" gives true, "off" false (trimmed, any letter case); else nothing.
[[nodiscard]] std::optional<bool> ParseEdgeSmoothingCommand(std::wstring_view text);
/// A whole number from 50 to 100 (trimmed); else nothing.
[[nodiscard]] std::optional<std::int32_t> ParseRenderScaleCommand(std::wstring_view text);
/// A whole number from 0 to 100 (trimmed); else nothing.
[[nodiscard]] std::optional<std::int32_t> ParseSharpnessCommand(std::wstring_view text);

}  // namespace Render::PostProcessing
