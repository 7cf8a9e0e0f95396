#include "Render/Textures/Internal/TurboJpeg.h"

#include <turbojpeg.h>

namespace Render::Textures::Internal {

JpegDecompressor::JpegDecompressor() : m_handle(tjInitDecompress()) {}

JpegDecompressor::~JpegDecompressor()
{
    if (m_handle != nullptr)
        tjDestroy(static_cast<tjhandle>(m_handle));
}

std::optional<JpegSize> JpegDecompressor::ReadHeader(std::span<const std::uint8_t> jpeg)
{
    if (m_handle == nullptr || jpeg.empty())
        return std::nullopt;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(static_cast<tjhandle>(m_handle), jpeg.data(), static_cast<unsigned long>(jpeg.size()),
                            &width, &height, &subsampling, &colorspace) != 0)
        return std::nullopt;
    return JpegSize{width, height};
}

bool JpegDecompressor::DecodeRgb(std::span<const std::uint8_t> jpeg, JpegSize size, bool bottomUp, int pitch,
                                 std::span<std::uint8_t> out)
{
    if (m_handle == nullptr || jpeg.empty() || size.width < 1 || size.height < 1)
        return false;
    const auto rowBytes = static_cast<std::size_t>(size.width) * 3u;
    const std::size_t stride = pitch == 0 ? rowBytes : static_cast<std::size_t>(pitch);
    if (pitch < 0 || stride < rowBytes ||
        out.size() < stride * static_cast<std::size_t>(size.height - 1) + rowBytes)
        return false;
    const int flags = TJFLAG_FASTDCT | (bottomUp ? TJFLAG_BOTTOMUP : 0);
    return tjDecompress2(static_cast<tjhandle>(m_handle), jpeg.data(), static_cast<unsigned long>(jpeg.size()),
                         out.data(), size.width, pitch, size.height, TJPF_RGB, flags) == 0;
}

std::string JpegDecompressor::ErrorText() const
{
    const char* text = m_handle != nullptr ? tjGetErrorStr2(static_cast<tjhandle>(m_handle)) : tjGetErrorStr2(nullptr);
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Unknown TurboJPEG error");
}

std::optional<std::vector<std::uint8_t>> CompressRgb(std::span<const std::uint8_t> rgb, int width, int height,
                                                     int quality, bool bottomUp)
{
    if (width < 1 || height < 1 ||
        rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u)
        return std::nullopt;
    tjhandle handle = tjInitCompress();
    if (handle == nullptr)
        return std::nullopt;
    const unsigned long capacity = tjBufSize(width, height, TJSAMP_444);
    std::vector<std::uint8_t> out(capacity);
    unsigned char* buffer = out.data();
    unsigned long size = capacity;
    const int flags = TJFLAG_NOREALLOC | (bottomUp ? TJFLAG_BOTTOMUP : 0);
    const int result =
        tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &buffer, &size, TJSAMP_444, quality, flags);
    tjDestroy(handle);
    if (result != 0 || size > capacity)
        return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace Render::Textures::Internal
