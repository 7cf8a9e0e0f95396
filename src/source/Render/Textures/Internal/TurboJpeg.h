#pragma once
// A TurboJPEG decompressor or compressor for one call: the handle is made on
// construction and destroyed with the object, so that every path out of a
// decode releases it. Each object belongs to one thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Render::Textures::Internal {

struct JpegSize {
    int width = 0;
    int height = 0;
};

class JpegDecompressor {
public:
    JpegDecompressor();
    ~JpegDecompressor();
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    /// False when the library could not make a handle.
    [[nodiscard]] bool Valid() const { return m_handle != nullptr; }
    /// The picture's size from the stream's header; none on a header error.
    [[nodiscard]] std::optional<JpegSize> ReadHeader(std::span<const std::uint8_t> jpeg);
    /// Decodes to RGB rows `pitch` bytes apart (0: packed, width x 3) into
    /// `out`, which must hold them all; first row on top unless `bottomUp`.
    /// Uses the fast integer transform.
    [[nodiscard]] bool DecodeRgb(std::span<const std::uint8_t> jpeg, JpegSize size, bool bottomUp, int pitch,
                                 std::span<std::uint8_t> out);
    /// The library's last error text, or "Unknown TurboJPEG error".
    [[nodiscard]] std::string ErrorText() const;

private:
    void* m_handle = nullptr;
};

/// Compresses packed RGB rows (4:4:4, the given quality); the first row of
/// `rgb` becomes the image's bottom row when `bottomUp`. None on failure.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> CompressRgb(std::span<const std::uint8_t> rgb, int width,
                                                                   int height, int quality, bool bottomUp);

}  // namespace Render::Textures::Internal
