#pragma once
// What the UI runtime needs of its render back end besides the library's
// render interface: the frame it draws into.
//
// The back end on SDL GPU implements it; the runtime makes one through the
// factory the client installs (RmlUiRuntime::SetRenderInterfaceFactory)
// and draws nothing while there is none.

#include <functional>
#include <memory>

#include "RmlUi/Core/RenderInterface.h"

struct SDL_GPUCommandBuffer;
struct SDL_GPUDevice;
struct SDL_GPUTexture;
struct SDL_Window;

class RmlUiFrameRenderer : public Rml::RenderInterface {
public:
    /// Starts drawing into `target` (width x height pixels) on the frame's
    /// command buffer; `targetIsMainColor` when it is the renderer's own
    /// off-screen colour target rather than the swapchain image.
    virtual void BeginFrame(SDL_GPUCommandBuffer* commandBuffer, SDL_GPUTexture* target, int width, int height,
                            bool targetIsMainColor) = 0;
    virtual void EndFrame() = 0;
    /// The hooks' image resolvers, copied in right after construction.
    std::function<bool(const std::string& source, void*& texture, int& width, int& height)> resolveImageSource;
    std::function<std::string(const std::string& source)> resolveTexturePath;
};

/// Makes the back end on the renderer's device and window; null when it
/// cannot.
using RmlUiFrameRendererFactory =
    std::function<std::unique_ptr<RmlUiFrameRenderer>(SDL_GPUDevice* device, SDL_Window* window)>;
