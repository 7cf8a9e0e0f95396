#include "Gameplay/CharacterStats/CastleMark.h"

#include <span>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Gameplay/CharacterStats/GuildMarks.h"

namespace Gameplay::CharacterStats {
namespace {

CastleMarkRequest& Held()
{
    static CastleMarkRequest request;
    return request;
}

}  // namespace

void CreateCastleMark(int bitmap, const std::array<std::uint8_t, 64>& colours, bool flag)
{
    CastleMarkRequest& held = Held();
    held.bitmap = bitmap;
    held.colours = colours;
    held.flag = flag;
    ++held.builds;

    MarkTextureServices& services = GetMarkTextureServices();
    const MarkTexture texture = services.findTexture(bitmap);
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("gameplay"), "[CreateCastleMark] bitmap {} not loaded (BitmapIndex={})",
                            bitmap, texture.index);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (PaintCastleMark(colours, flag, std::span(texture.pixels, bytes), texture.width, texture.height))
        services.commit(texture);
}

const CastleMarkRequest& LastCastleMark()
{
    return Held();
}

void ResetCastleMark()
{
    Held() = CastleMarkRequest{};
}

}  // namespace Gameplay::CharacterStats
