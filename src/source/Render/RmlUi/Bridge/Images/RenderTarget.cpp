#include "Render/RmlUi/Bridge/Images/RenderTarget.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/Images/PublishedImages.h"

namespace UI::RmlBridge {
namespace {

struct Retired {
    std::string name;  // empty for a target never published
    std::uint32_t textureId = 0;
    std::uint64_t dueFrame = 0;
};

struct Registry {
    std::unordered_map<std::string, PublishedImage> published;
    std::vector<Retired> retired;
    std::vector<RenderTarget*> targets;  // every live target, in construction order
    std::uint64_t frame = 0;
    std::uint64_t nextSerial = 1;
};

// Never destroyed: windows that own a target (the HUD portrait) may be
// destroyed by other statics at exit, after a static registry would be gone.
Registry& Targets()
{
    static Registry* const registry = new Registry;
    return *registry;
}

/// Ends screen-space sampling and the capture, also when the callback throws.
class CaptureScope {
public:
    CaptureScope() { vaar::GetRenderer().BeginScreenSpaceSampling(); }
    ~CaptureScope()
    {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        renderer.EndScreenSpaceSampling();
        renderer.EndOffscreenCapture();
    }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;
};

}  // namespace

RenderTarget::RenderTarget(DrawCallback callback) : draw(std::move(callback))
{
    Targets().targets.push_back(this);
}

RenderTarget::~RenderTarget()
{
    auto& targets = Targets().targets;
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
    Retire(pendingId, {});
    Retire(publishedId, source);
}

void RenderTarget::Retire(std::uint32_t id, const std::string& name)
{
    if (id == 0)
        return;
    Registry& registry = Targets();
    registry.retired.push_back({name, id, registry.frame + kRetirementFrames});
}

void RenderTarget::Resize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0)
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    if (pendingId != 0) {
        if (pendingWidth == width && pendingHeight == height)
            return;
        // The library never saw it: it goes at once.
        renderer.ReleaseRenderTarget(pendingId);
        pendingId = 0;
        pendingWidth = 0;
        pendingHeight = 0;
    }
    if (publishedId != 0 && publishedWidth == width && publishedHeight == height)
        return;
    const std::uint32_t id = renderer.CreateRenderTarget(width, height);
    if (id == 0)
        return;
    pendingId = id;
    pendingWidth = width;
    pendingHeight = height;
}

void RenderTarget::Draw()
{
    if (!active || !draw)
        return;
    const bool pending = pendingId != 0;
    if (!pending) {
        if (publishedId == 0)
            return;
        if (redrawOnChange && drawn && drawnKey == contentKey)
            return;
    }
    const std::uint32_t id = pending ? pendingId : publishedId;
    const std::uint32_t width = pending ? pendingWidth : publishedWidth;
    const std::uint32_t height = pending ? pendingHeight : publishedHeight;
    if (vaar::GetRenderer().BeginOffscreenCapture(id, width, height) == 0)
        return;
    {
        const CaptureScope capture;
        draw(width, height);
    }
    drawn = true;
    drawnKey = contentKey;
    if (!pending)
        return;

    Retire(publishedId, source);
    publishedId = pendingId;
    publishedWidth = pendingWidth;
    publishedHeight = pendingHeight;
    pendingId = 0;
    pendingWidth = 0;
    pendingHeight = 0;
    Registry& registry = Targets();
    source = "rtt:" + std::to_string(registry.nextSerial++);
    registry.published[source] = {publishedId, publishedWidth, publishedHeight};
}

void RenderTarget::RenderAll()
{
    Registry& registry = Targets();
    ++registry.frame;
    std::vector<Retired> waiting;
    std::vector<Retired> due;
    for (Retired& entry : registry.retired)
        (entry.dueFrame <= registry.frame ? due : waiting).push_back(std::move(entry));
    registry.retired = std::move(waiting);
    for (const Retired& entry : due) {
        if (!entry.name.empty()) {
            registry.published.erase(entry.name);
            ForgetLibraryTexture(entry.name);
        }
        vaar::GetRenderer().ReleaseRenderTarget(entry.textureId);
    }

    const std::vector<RenderTarget*> pass = registry.targets;
    for (RenderTarget* target : pass) {
        const auto& live = registry.targets;
        if (std::find(live.begin(), live.end(), target) != live.end())
            target->Draw();
    }
}

void RenderTarget::RedrawAll()
{
    for (RenderTarget* target : Targets().targets)
        target->drawn = false;
}

bool RenderTarget::IsSource(const std::string& name)
{
    return name.size() >= 4 && name.compare(0, 4, "rtt:") == 0;
}

void* RenderTarget::Resolve(const std::string& name, int& width, int& height)
{
    const Registry& registry = Targets();
    const auto found = registry.published.find(name);
    if (found == registry.published.end())
        return nullptr;
    width = static_cast<int>(found->second.width);
    height = static_cast<int>(found->second.height);
    return vaar::GetRenderer().GetRawTexture(found->second.textureId);
}

}  // namespace UI::RmlBridge
