// Render state setters, pass calls and the matrix stacks of the GPU renderer.
// State calls never reach the GPU: draws copy the state into their commands,
// and viewport and scissor changes are recorded as commands themselves.
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::State;

/// Window units to swapchain pixels; 1 while the window size is unknown.
void WindowToSwapchainScale(float& sx, float& sy)
{
    const auto& state = State();
    sx = state.cachedWinW > 0 ? static_cast<float>(state.swapW) / static_cast<float>(state.cachedWinW) : 1.0f;
    sy = state.cachedWinH > 0 ? static_cast<float>(state.swapH) / static_cast<float>(state.cachedWinH) : 1.0f;
}

}  // namespace

void VaarRendererSDLGpu::SetBlendMode(BlendMode mode) { m_state.SetBlendMode(mode); }
void VaarRendererSDLGpu::DisableBlend() { m_state.blendEnabled = false; }
void VaarRendererSDLGpu::SetDepthTest(bool on) { m_state.depthTest = on; }
void VaarRendererSDLGpu::SetDepthMask(bool on) { m_state.depthWrite = on; }
void VaarRendererSDLGpu::SetCullFace(bool on) { m_state.cullFace = on; }
void VaarRendererSDLGpu::SetAlphaTest(bool on) { m_state.SetAlphaTest(on); }
void VaarRendererSDLGpu::SetAlphaFunc(std::int32_t /*func*/, float reference) { m_state.SetAlphaReference(reference); }
void VaarRendererSDLGpu::SetTexture2D(bool on) { m_state.texture2D = on; }
void VaarRendererSDLGpu::SetFogEnabled(bool on) { m_state.SetFogEnabled(on); }
void VaarRendererSDLGpu::SetFog(const FogParams& fog) { m_state.SetFog(fog); }
void VaarRendererSDLGpu::BindTexture(std::int32_t textureId) { m_state.boundTexture = textureId; }
void VaarRendererSDLGpu::SetColorMask(bool r, bool g, bool b, bool a) { m_state.SetColorMask(r, g, b, a); }
void VaarRendererSDLGpu::SetStencilTest(bool on) { m_state.stencilTest = on; }

void VaarRendererSDLGpu::SetMatrixMode(std::int32_t mode) { m_state.matrixMode = mode; }
void VaarRendererSDLGpu::PushMatrix() { m_state.PushMatrix(); }
void VaarRendererSDLGpu::PopMatrix() { m_state.PopMatrix(); }
void VaarRendererSDLGpu::LoadIdentity() { m_state.LoadIdentity(); }
void VaarRendererSDLGpu::Translate(float x, float y, float z) { m_state.Translate(x, y, z); }
void VaarRendererSDLGpu::Rotate(float degrees, float x, float y, float z) { m_state.Rotate(degrees, x, y, z); }
void VaarRendererSDLGpu::Scale(float x, float y, float z) { m_state.Scale(x, y, z); }
void VaarRendererSDLGpu::MultMatrix(const float* matrix16) { m_state.MultMatrix(matrix16); }
void VaarRendererSDLGpu::LoadMatrix(const float* matrix16) { m_state.LoadMatrix(matrix16); }
void VaarRendererSDLGpu::GetMatrix(std::int32_t name, float* out16) { m_state.GetMatrix(name, out16); }

void VaarRendererSDLGpu::RecordViewport(float x, float y, float width, float height)
{
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::Viewport;
    cmd.viewport[0] = x;
    cmd.viewport[1] = y;
    cmd.viewport[2] = width;
    cmd.viewport[3] = height;
    cmd.viewport[4] = 0.0f;
    cmd.viewport[5] = 1.0f;
    State().recording.commands.push_back(cmd);
}

void VaarRendererSDLGpu::RecordScissor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::Scissor;
    cmd.scissor[0] = x;
    cmd.scissor[1] = y;
    cmd.scissor[2] = width;
    cmd.scissor[3] = height;
    State().recording.commands.push_back(cmd);
}

void VaarRendererSDLGpu::BeginScene(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    const auto& state = State();
    if (!state.frameActive || state.window == nullptr)
        return;
    // The legacy scene code speaks a 640 x 480 reference screen.
    const float sx = static_cast<float>(state.swapW) / 640.0f;
    const float sy = static_cast<float>(state.swapH) / 480.0f;
    RecordViewport(static_cast<float>(x) * sx, static_cast<float>(y) * sy, static_cast<float>(width) * sx,
                   static_cast<float>(height) * sy);
}

void VaarRendererSDLGpu::EndScene()
{
    const auto& state = State();
    if (!state.frameActive)
        return;
    RecordViewport(0.0f, 0.0f, static_cast<float>(state.swapW), static_cast<float>(state.swapH));
}

void VaarRendererSDLGpu::Begin2DPass()
{
    const auto& state = State();
    RecordViewport(0.0f, 0.0f, static_cast<float>(state.swapW), static_cast<float>(state.swapH));
    RecordScissor(0, 0, static_cast<std::int32_t>(state.swapW), static_cast<std::int32_t>(state.swapH));
}

void VaarRendererSDLGpu::SetViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    if (!State().frameActive)
        return;
    float sx = 1.0f;
    float sy = 1.0f;
    WindowToSwapchainScale(sx, sy);
    RecordViewport(static_cast<float>(x) * sx, static_cast<float>(y) * sy, static_cast<float>(width) * sx,
                   static_cast<float>(height) * sy);
}

void VaarRendererSDLGpu::SetScissor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    if (!State().frameActive)
        return;
    float sx = 1.0f;
    float sy = 1.0f;
    WindowToSwapchainScale(sx, sy);
    RecordScissor(static_cast<std::int32_t>(static_cast<float>(x) * sx), static_cast<std::int32_t>(static_cast<float>(y) * sy),
                  static_cast<std::int32_t>(static_cast<float>(width) * sx),
                  static_cast<std::int32_t>(static_cast<float>(height) * sy));
}

}  // namespace vaar
