#include "Client/ItemTextStartup.h"

#include "Engine/Items/ItemDescriptionRows.h"
#include "Engine/Items/ItemTooltipRows.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Object/ShopWindowServices.h"
#include "GameLogic/Siege/SenatusInfo.h"
#include "Gameplay/CharacterStats/GuildMarks.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Guild/GuildCache.h"

namespace vaar::client {

namespace {

Gameplay::CharacterStats::MarkTexture FindMarkTexture(int bitmap)
{
    Gameplay::CharacterStats::MarkTexture texture{static_cast<std::uint32_t>(bitmap), 0, 0, nullptr};
    BITMAP_t* record = Bitmaps.FindTexture(static_cast<std::uint32_t>(bitmap));
    if (record == nullptr)
        return texture;
    const int width = static_cast<int>(record->Width);
    const int height = static_cast<int>(record->Height);
    const std::size_t bytes = static_cast<std::size_t>(width > 0 ? width : 0) *
                              static_cast<std::size_t>(height > 0 ? height : 0) * 4;
    // Only a texture that keeps its CPU copy at full size can be painted.
    if (bytes == 0 || record->PixelData.size() < bytes)
        return texture;
    texture.width = width;
    texture.height = height;
    texture.pixels = record->PixelData.data();
    return texture;
}

}  // namespace

void InstallItemTexts()
{
    Engine::Items::ItemTooltipServices& tooltips = Engine::Items::GetItemTooltipServices();
    tooltips.buildTooltipLines = [](const tagITEM& item, bool purchase, int kind, bool noSetAndSocketRows) {
        std::vector<Engine::Items::TooltipLine> lines;
        for (Engine::Items::ItemTooltipRow& row :
             Engine::Items::BuildItemTooltipLines(item, purchase, kind, noSetAndSocketRows))
            lines.push_back({std::move(row.text), row.color, row.bold});
        return lines;
    };
    Engine::Items::SetItemTooltipTextMeasure([](const wchar_t* text, int count) {
        return static_cast<int>(CUIRenderText::GetInstance().MeasureText(text, count).cx);
    });

    Gameplay::CharacterStats::MarkTextureServices& marks = Gameplay::CharacterStats::GetMarkTextureServices();
    marks.findTexture = &FindMarkTexture;
    marks.commit = [](const Gameplay::CharacterStats::MarkTexture& texture) {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        renderer.QueueTextureUpdate(texture.index, texture.pixels, static_cast<std::uint32_t>(texture.width),
                                    static_cast<std::uint32_t>(texture.height));
        renderer.BindTexture(static_cast<std::int32_t>(texture.index));
    };
    marks.guildMark = [](int index) -> const Gameplay::CharacterStats::MarkIndices* {
        if (index < 0 || static_cast<std::size_t>(index) >= GuildMark.size())
            return nullptr;
        return &GuildMark[static_cast<std::size_t>(index)].mark;
    };

    Engine::Object::GetShopWindowServices().chaosTaxRate = [] { return static_cast<int>(g_nChaosTaxRate); };
}

}  // namespace vaar::client
