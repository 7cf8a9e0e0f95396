#pragma once
// One texture of the bitmap table (BITMAP_t): what the game knows of it,
// its CPU copy while one is kept, and its GPU texture.
//
// A record belongs to the table that files it. Pixels points into
// PixelData, so a record moves but never copies.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_GPUTexture;
struct SDL_GPUSampler;

struct BITMAP_t {
    static constexpr std::size_t kFileNameChars = 256;  // 255 and the terminator

    BITMAP_t() = default;
    BITMAP_t(const BITMAP_t&) = delete;
    BITMAP_t& operator=(const BITMAP_t&) = delete;
    BITMAP_t(BITMAP_t&&) noexcept = default;
    BITMAP_t& operator=(BITMAP_t&&) noexcept = default;

    std::uint32_t Index = 0;
    /// The name the load asked for ("Data\..."), never the wrapper file's.
    wchar_t FileName[kFileNameChars] = {};
    /// Size as the game sees it: padded unless cropped, divided by the upscale factor.
    float Width = 0.0f;
    float Height = 0.0f;
    std::uint8_t Components = 0;  // 3 RGB, 4 RGBA
    std::uint32_t TextureId = 0;
    /// Loads of the same file into this slot; saturates at 255.
    std::uint8_t RefCount = 0;
    bool SkinMark = false;
    bool HairMark = false;
    /// The kept CPU copy (into PixelData), or null once on the GPU.
    std::uint8_t* Pixels = nullptr;
    std::vector<std::uint8_t> PixelData;
    std::int32_t CacheUses = 0;
    SDL_GPUTexture* GpuTexture = nullptr;
    SDL_GPUSampler* GpuSampler = nullptr;
    /// Bytes of mip level 0 as uploaded (width x height x 4).
    std::int32_t GpuBytes = 0;
    bool IsWorldTexture = false;
    bool RepeatWrap = false;
    std::uint8_t MipLevelCount = 1;
    std::uint8_t UpscaleFactor = 1;
    bool FromTexturePack = false;
    bool HasAlphaTestHoles = false;

    /// Sets FileName, cut to 255 characters.
    void SetFileName(std::wstring_view name);
    [[nodiscard]] std::wstring_view FileNameView() const;
};
