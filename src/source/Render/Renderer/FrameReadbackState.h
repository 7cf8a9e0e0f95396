#pragma once
// Frame read-back request state and the conversion of downloaded pixels.
//
// A request is pending from RequestFramePixels until the frame that fulfils
// it is converted (ready) or the request fails (idle); a ready frame is
// handed over once.

#include <cstdint>
#include <optional>
#include <span>

#include "Render/Renderer/RendererTypes.h"

namespace vaar {

/// Byte order of a downloaded 8-bit four-channel texel.
enum class PixelChannelOrder : std::uint8_t { Rgba = 0, Bgra = 1 };

struct FrameReadbackState {
    enum class State : std::uint8_t { Idle = 0, Pending = 1, Ready = 2 };

    State state = State::Idle;
    FramePixels pixels;

    /// From idle becomes pending and answers true; otherwise changes nothing.
    [[nodiscard]] bool Request();
    [[nodiscard]] bool IsPending() const { return state == State::Pending; }
    /// Takes the pixels over and becomes ready, only while pending and only
    /// when they hold at least one byte.
    void Complete(FramePixels frame);
    /// While ready moves the pixels out and becomes idle; else empty pixels.
    [[nodiscard]] FramePixels Consume();
    void Reset();
    void Fail() { Reset(); }
};

/// The channel order of an SDL GPU texture format: RGBA for R8G8B8A8 (and its
/// sRGB form), BGRA for B8G8R8A8 (and its sRGB form), none otherwise.
[[nodiscard]] std::optional<PixelChannelOrder> GetSdlGpuPixelChannelOrder(std::uint32_t sdlTextureFormat);

/// Converts `height` rows of `pitch` bytes of four-channel texels into packed
/// top-down RGB (rows reversed when `flipRows`). False, `out` untouched, when
/// a side is 0, the pitch is below width x 4, the bytes are too few or the
/// size does not fit.
[[nodiscard]] bool ConvertToTopDownRgb(std::span<const std::uint8_t> bytes, std::uint32_t width,
                                       std::uint32_t height, std::uint32_t pitch,
                                       PixelChannelOrder order, bool flipRows, FramePixels& out);

/// Bytes per row of a read-back download: width x 4 rounded up to 256; none
/// when a side is 0 or the whole download would not fit in 32 bits.
[[nodiscard]] std::optional<std::uint32_t> FrameReadbackPitch(std::uint32_t width, std::uint32_t height);

}  // namespace vaar
