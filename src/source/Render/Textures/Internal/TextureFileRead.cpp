#include "Render/Textures/Internal/TextureFileRead.h"

#include "Data/Content/Content.h"
#include "Render/Textures/TexturePack.h"
#include "Text/Utf8.h"

namespace Render::Textures::Internal {

std::optional<TextureFileBytes> ReadTextureFile(const std::filesystem::path& path, const std::wstring& displayName,
                                                bool fromPack)
{
    auto bytes = Content::ReadFile(path);
    if (!bytes)
        return std::nullopt;
    return TextureFileBytes{std::vector<std::uint8_t>(bytes->begin(), bytes->end()), displayName, fromPack};
}

std::optional<TextureFileBytes> ReadPackCopy(const TexturePackFiles& pack, const std::wstring& path)
{
    const auto copy = pack.Find(path);
    if (!copy)
        return std::nullopt;
    const std::wstring displayName = ::Text::Unicode::DecodeUtf8(*copy);
    return ReadTextureFile(*copy, displayName, true);
}

}  // namespace Render::Textures::Internal
