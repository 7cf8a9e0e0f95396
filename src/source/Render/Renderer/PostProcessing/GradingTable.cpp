#include "Render/Renderer/PostProcessing/GradingTable.h"

#include <cstring>
#include <memory>
#include <string>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include "Data/Content/Content.h"

namespace Render::PostProcessing {
namespace {

constexpr std::size_t kRowBytes = static_cast<std::size_t>(kGradingTableWidth) * 4;

GradingTableResult Invalid(std::string message)
{
    GradingTableResult result;
    result.status = GradingTableStatus::Invalid;
    result.message = std::move(message);
    return result;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_DestroySurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

GradingTableResult LoadGradingTable(const std::string& path)
{
    if (Content::Probe(path) != static_cast<int>(Content::ProbeResult::File))
        return {};
    std::string error;
    Content::Stream stream = Content::OpenIO(path, &error);
    if (!stream)
        return Invalid("not a readable PNG: " + error);
    return DecodeGradingTable(std::move(stream));
}

GradingTableResult DecodeGradingTable(Content::Stream stream)
{
    if (!stream)
        return Invalid("not a readable PNG: no data");
    const Surface picture(IMG_LoadPNG_IO(stream.get()));
    stream.reset();
    if (!picture)
        return Invalid(std::string("not a readable PNG: ") + SDL_GetError());
    if (picture->w != kGradingTableWidth || picture->h != kGradingTableHeight) {
        return Invalid("size " + std::to_string(picture->w) + "x" + std::to_string(picture->h) + ", expected " +
                       std::to_string(kGradingTableWidth) + "x" + std::to_string(kGradingTableHeight));
    }
    const Surface rgba(SDL_ConvertSurface(picture.get(), SDL_PIXELFORMAT_ABGR8888));
    if (!rgba || !SDL_LockSurface(rgba.get()))
        return Invalid(std::string("cannot convert to RGBA: ") + SDL_GetError());
    GradingTableResult result;
    result.status = GradingTableStatus::Loaded;
    result.pixels.resize(kGradingTableBytes);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t y = 0; y < static_cast<std::size_t>(kGradingTableHeight); ++y)
        std::memcpy(result.pixels.data() + y * kRowBytes, rows + y * static_cast<std::size_t>(rgba->pitch), kRowBytes);
    SDL_UnlockSurface(rgba.get());
    return result;
}

std::string GetGradingTablePath(std::int32_t mapNumber)
{
    return "Data/Grading/World" + std::to_string(static_cast<std::int64_t>(mapNumber) + 1) + ".png";
}

}  // namespace Render::PostProcessing
