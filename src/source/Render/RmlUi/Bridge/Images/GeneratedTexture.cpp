#include "Render/RmlUi/Bridge/Images/GeneratedTexture.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/Images/PublishedImages.h"
#include "Render/RmlUi/PremultiplyAlpha.h"

namespace UI::RmlBridge {
namespace {

struct Retired {
    std::string name;
    std::uint64_t dueFrame = 0;
};

struct Registry {
    std::unordered_map<std::string, PublishedImage> published;
    std::vector<Retired> retired;
    std::uint64_t frame = 0;
    std::uint64_t nextSerial = 1;
};

Registry& Generated()
{
    static Registry registry;
    return registry;
}

}  // namespace

GeneratedTexture::~GeneratedTexture()
{
    Clear();
}

void GeneratedTexture::Publish(const unsigned char* pixels, int width, int height)
{
    Clear();
    if (pixels == nullptr || width <= 0 || height <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> copy(pixels, pixels + count * 4);
    Render::RmlUi::PremultiplyAlpha(copy.data(), count);
    const std::uint32_t id =
        vaar::GetRenderer().CreateTexture(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), copy.data());

    Registry& registry = Generated();
    source = "gen:" + std::to_string(registry.nextSerial++);
    registry.published[source] = {id, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

void GeneratedTexture::Clear()
{
    if (!source.empty()) {
        Registry& registry = Generated();
        registry.retired.push_back({source, registry.frame + kRetirementFrames});
    }
    source.clear();
}

bool GeneratedTexture::IsSource(const std::string& name)
{
    return name.size() >= 4 && name.compare(0, 4, "gen:") == 0;
}

void* GeneratedTexture::Resolve(const std::string& name, int& width, int& height)
{
    const Registry& registry = Generated();
    const auto found = registry.published.find(name);
    if (found == registry.published.end() || found->second.textureId == 0)
        return nullptr;
    width = static_cast<int>(found->second.width);
    height = static_cast<int>(found->second.height);
    return vaar::GetRenderer().GetRawTexture(found->second.textureId);
}

void GeneratedTexture::CollectRetired()
{
    Registry& registry = Generated();
    ++registry.frame;
    std::vector<Retired> waiting;
    for (Retired& entry : registry.retired) {
        if (entry.dueFrame > registry.frame) {
            waiting.push_back(std::move(entry));
            continue;
        }
        const auto found = registry.published.find(entry.name);
        if (found == registry.published.end())
            continue;
        ForgetLibraryTexture(entry.name);
        if (found->second.textureId != 0)
            vaar::GetRenderer().ReleaseTexture(found->second.textureId);
        registry.published.erase(found);
    }
    registry.retired = std::move(waiting);
}

}  // namespace UI::RmlBridge
