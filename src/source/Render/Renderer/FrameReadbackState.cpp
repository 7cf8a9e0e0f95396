#include "Render/Renderer/FrameReadbackState.h"

#include <limits>
#include <utility>

#include <SDL3/SDL_gpu.h>

namespace vaar {

bool FrameReadbackState::Request()
{
    if (state != State::Idle)
        return false;
    state = State::Pending;
    return true;
}

void FrameReadbackState::Complete(FramePixels frame)
{
    if (state != State::Pending || frame.rgb.empty())
        return;
    pixels = std::move(frame);
    state = State::Ready;
}

FramePixels FrameReadbackState::Consume()
{
    if (state != State::Ready)
        return {};
    FramePixels out = std::move(pixels);
    Reset();
    return out;
}

void FrameReadbackState::Reset()
{
    pixels = FramePixels{};
    state = State::Idle;
}

std::optional<PixelChannelOrder> GetSdlGpuPixelChannelOrder(std::uint32_t sdlTextureFormat)
{
    switch (static_cast<SDL_GPUTextureFormat>(sdlTextureFormat)) {
    case SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM:
    case SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM_SRGB:
        return PixelChannelOrder::Rgba;
    case SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM:
    case SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM_SRGB:
        return PixelChannelOrder::Bgra;
    default:
        return std::nullopt;
    }
}

bool ConvertToTopDownRgb(std::span<const std::uint8_t> bytes, std::uint32_t width, std::uint32_t height,
                         std::uint32_t pitch, PixelChannelOrder order, bool flipRows, FramePixels& out)
{
    if (width == 0 || height == 0)
        return false;
    const std::uint64_t rowBytes = std::uint64_t{width} * 4u;
    if (pitch < rowBytes)
        return false;
    if (bytes.size() / pitch < height)
        return false;
    // width * 3 * height always fits 64 bits for 32-bit sides; what must fit
    // is the allocation.
    const std::uint64_t outBytes = std::uint64_t{width} * 3u * height;
    if (outBytes > std::numeric_limits<std::size_t>::max())
        return false;
    if (order != PixelChannelOrder::Rgba && order != PixelChannelOrder::Bgra)
        return false;

    const std::size_t red = order == PixelChannelOrder::Rgba ? 0 : 2;
    const std::size_t blue = 2 - red;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(outBytes));
    std::uint8_t* dst = rgb.data();
    for (std::uint32_t row = 0; row < height; ++row) {
        const std::uint32_t sourceRow = flipRows ? height - 1 - row : row;
        const std::uint8_t* src = bytes.data() + std::size_t{sourceRow} * pitch;
        for (std::uint32_t x = 0; x < width; ++x, src += 4, dst += 3) {
            dst[0] = src[red];
            dst[1] = src[1];
            dst[2] = src[blue];
        }
    }
    out.width = width;
    out.height = height;
    out.rgb = std::move(rgb);
    return true;
}

std::optional<std::uint32_t> FrameReadbackPitch(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0)
        return std::nullopt;
    const std::uint64_t pitch = (std::uint64_t{width} * 4u + 255u) / 256u * 256u;
    if (pitch * height > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(pitch);
}

}  // namespace vaar
