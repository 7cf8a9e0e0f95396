#pragma once
// Texture filtering modes and the way texture loading errors are reported.
//
// Classic: every texture samples through its own plain sampler. Enhanced:
// world textures (IsWorldTexturePath) sample through a mip chain and a shared
// filtered sampler with anisotropy; screen-space textures stay plain. The
// bitmap table holds the state below and switches between the modes
// (CGlobalBitmap::SetTextureFiltering, UpdateTextureFiltering).
//
// Loading errors meant for the player go through DispatchTextureError: a
// collector installed with SetTextureErrorCollector takes them instead of
// the error dialog.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BITMAP_t;
struct SDL_GPUSampler;

namespace Render::Textures {

struct TextureFilteringState {
    bool enhancedFiltering = false;
    bool requestedEnhancedFiltering = false;
    bool filteringSwitchPending = false;
    std::int32_t requestedAnisotropy = 8;
    std::int32_t appliedAnisotropy = 0;  // 0 until the first switch
    bool anisotropyClampLogged = false;
    /// The shared filtered samplers in use: [0] clamps to the edge, [1]
    /// repeats. Borrowed from the renderer's filtered sampler cache.
    std::array<SDL_GPUSampler*, 2> filteredSamplers = {};
    /// Bitmap indices whose mip chain the renderer asked for, oldest first.
    std::vector<std::uint32_t> mipChainRequests;
};

/// Nanoseconds of mip-chain building per frame before the rest waits.
inline constexpr std::int64_t kMipChainBudgetNanoseconds = 3999999;

/// The bytes a bitmap holds on the GPU with its mip levels, as the summary
/// line counts them: from its size times its upscale factor, each level
/// halving a side of more than 3 and making a smaller one 1.
[[nodiscard]] std::uint64_t SummaryGpuBytes(const BITMAP_t& bitmap);

struct ClampedAnisotropy {
    std::int32_t level = 1;
    bool lowered = false;
};

/// Below 2 gives 1; 2 to 16 stay; above 16 gives 16, lowered.
[[nodiscard]] ClampedAnisotropy ClampAnisotropy(std::int32_t level);

/// What a loading error may do: show it (title, message, fatal) and answer
/// whether the game may go on, or ask the program to quit.
struct TextureErrorActions {
    std::function<bool(const std::string& title, const std::string& message, bool fatal)> show;
    std::function<void()> quit;
};

/// Takes loading error messages (UTF-8) instead of the error dialog.
using TextureErrorCollector = void (*)(const std::string& message);

void SetTextureErrorCollector(TextureErrorCollector collector);
[[nodiscard]] TextureErrorCollector GetTextureErrorCollector();

/// True when the game goes on: the error is not fatal and the answer was yes.
[[nodiscard]] bool ContinueAfterTextureError(bool fatal, bool answer);

/// Shows the error (also a fatal one), then quits unless the game goes on.
void DispatchTextureError(const std::string& title, const std::string& message, bool fatal,
                          const TextureErrorActions& actions);

}  // namespace Render::Textures
