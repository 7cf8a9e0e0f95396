// Activating a texture pack for the loads that follow.
#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TexturePack.h"

void CGlobalBitmap::SetTexturePack(const std::wstring& name)
{
    namespace TexturePack = Render::Textures::TexturePack;
    // No decode may still read the index being replaced.
    FlushAllPending();
    m_pack = std::make_shared<const Render::Textures::TexturePackFiles>();
    if (name.empty())
        return;
    const auto log = vaar::log::Get("render");
    if (!TexturePack::IsValidName(name)) {
        SPDLOG_LOGGER_WARN(log, "Texture pack name not valid, using the original textures: {}",
                           Core::Platform::WideToUtf8(name));
        return;
    }
    const std::string folder = Core::Platform::WideToUtf8(TexturePack::PackFolder(name));
    if (Content::Probe(folder) != static_cast<int>(Content::ProbeResult::Folder)) {
        SPDLOG_LOGGER_WARN(log, "Texture pack not found, using the original textures: {}", folder);
        return;
    }
    // The walk goes through the file system: '/' between names.
    std::string walkRoot = folder;
    for (char& c : walkRoot)
        c = c == '\\' ? '/' : c;
    m_pack = std::make_shared<const Render::Textures::TexturePackFiles>(
        Render::Textures::TexturePackFiles::List(walkRoot));
    SPDLOG_LOGGER_INFO(log, "Texture pack: {} ({} files)", Core::Platform::WideToUtf8(name), m_pack->Size());
}
