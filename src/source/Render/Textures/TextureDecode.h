#pragma once
// One texture load as the decode step sees it: the request the bitmap table
// builds, and the decoded texture (or the errors) it hands back to be
// committed on the main thread.
//
// DecodeTextureFile runs on a decode worker inside a load batch and on the
// main thread otherwise. It reads the texture pack's copy, an image decoded
// ahead, or the game data file, in that order, decodes it and builds the new
// record; it touches nothing but its arguments and the thread-safe services
// it reads through (the content store, the predecoded image store, the log).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Render/Renderer/MipLevel.h"
#include "Render/Textures/BitmapRecord.h"

namespace Render::Textures {
class TexturePackFiles;
}

namespace Render::Sprites {

/// Called with the requested name when a load fails.
using TextureLoadFailure = std::function<void(const std::wstring&)>;

inline constexpr std::uint32_t kFilterNearest = 9728;  // any other filter is linear
inline constexpr std::uint32_t kWrapRepeat = 10497;    // any other wrap clamps to the edge
inline constexpr std::uint32_t kWrapClamp = 33071;

struct TextureDecodeRequest {
    std::uint32_t index = 0;
    std::wstring name;      // the requested name; becomes FileName
    std::wstring fileName;  // the wrapper file read: name with .OZJ or .OZT
    bool isJpeg = false;    // .jpg / .OZJ / RGB, else .tga / .OZT / RGBA
    std::uint32_t filter = kFilterNearest;
    std::uint32_t wrap = kWrapClamp;
    bool isWorldTexture = false;
    bool keepPadding = true;
    bool premultiplyAlpha = false;
    bool keepPixels = false;
    bool wantMips = false;
    TextureLoadFailure onFailure;
};

/// The mip plan of a texture: CPU-built levels (level 1 first), or a chain
/// the GPU builds at upload.
struct MipLevels {
    std::vector<Render::Textures::MipLevel> levels;
    bool generateOnGpu = false;
};

struct DecodedTexture {
    std::unique_ptr<BITMAP_t> bitmap;
    /// RGBA pixels to upload when they differ from the record's PixelData.
    std::vector<std::uint8_t> pixels;
    std::int32_t width = 0;  // the upload size
    std::int32_t height = 0;
    MipLevels mips;
};

struct TextureDecodeResult {
    std::optional<DecodedTexture> texture;  // none when the load failed
    /// Complete error-report lines, in the order they arose.
    std::vector<std::wstring> errors;
    /// Why the load failed, for the render log (UTF-8); empty on success.
    std::string failure;
    double readSeconds = 0.0;
    double mipSeconds = 0.0;
};

/// Reads and decodes one texture. Safe on a worker thread.
[[nodiscard]] TextureDecodeResult DecodeTextureFile(const Render::Textures::TexturePackFiles& pack,
                                                    const TextureDecodeRequest& request);

/// Bytes a result holds: the record's pixels, the upload pixels, the levels.
[[nodiscard]] std::size_t DecodedBytes(const TextureDecodeResult& result);

/// The UTF-8 file-system path of a bitmap name, resolved whatever the case
/// of its letters; empty when the name holds a surrogate or a value above
/// U+10FFFF.
[[nodiscard]] std::string NarrowBitmapPath(const std::wstring& name);

}  // namespace Render::Sprites
