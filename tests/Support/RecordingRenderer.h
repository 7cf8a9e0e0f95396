#pragma once
// A renderer that writes every call it receives as one line ("SetBlendMode
// 6", "SetDepthMask 0") and keeps the vertices of the draws, for tests of
// the code that drives the renderer. Install it with
// vaar::SetRendererOverride. Header only: link Render::Renderer.

#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"

namespace vaar::test {

class RecordingRenderer final : public IVaarRenderer {
public:
    template <typename Vertex>
    struct Draw {
        std::vector<Vertex> vertices;
        std::uint32_t texture = 0;
    };

    std::vector<std::string> calls;
    std::vector<Draw<Vertex2D>> quads2D;
    std::vector<Draw<Vertex3D>> quads3D;
    std::vector<Draw<Vertex3D>> triangles;
    std::vector<Draw<Vertex3D>> lines;
    std::vector<Draw<Vertex3D>> quadStrips;
    std::vector<Draw<Vertex2D>> text;
    std::vector<FogParams> fogs;
    std::vector<std::vector<float>> multiplied;
    std::vector<std::vector<std::uint8_t>> textureUpdates;
    std::set<std::uint32_t> registered;
    std::vector<SceneLighting> sceneLighting;
    std::vector<DynamicLightsUniform> dynamicLights;
    int cachedWindowHeight = 0;
    TTF_TextEngine* textEngine = nullptr;
    TTF_Font* fonts[4] = {};
    bool vsyncResult = true;
    // What the device and frame questions answer; the pre-submit callback
    // last set is kept, not run.
    SDL_GPUDevice* device = nullptr;
    SDL_Window* window = nullptr;
    FrameGpuContext frame;
    FrameCallback preSubmit;

    void Clear()
    {
        calls.clear();
        quads2D.clear();
        quads3D.clear();
        triangles.clear();
        lines.clear();
        quadStrips.clear();
        text.clear();
        fogs.clear();
        multiplied.clear();
        textureUpdates.clear();
    }

    void RenderQuad2D(std::span<const Vertex2D> vertices, std::uint32_t texture) override
    {
        Call("RenderQuad2D", vertices.size(), texture);
        quads2D.push_back({{vertices.begin(), vertices.end()}, texture});
    }
    void RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t texture) override
    {
        Call("RenderTriangles", vertices.size(), texture);
        triangles.push_back({{vertices.begin(), vertices.end()}, texture});
    }
    void RenderQuad3D(std::span<const Vertex3D> vertices, std::uint32_t texture) override
    {
        Call("RenderQuad3D", vertices.size(), texture);
        quads3D.push_back({{vertices.begin(), vertices.end()}, texture});
    }
    void RenderQuadStrip(std::span<const Vertex3D> vertices, std::uint32_t texture) override
    {
        Call("RenderQuadStrip", vertices.size(), texture);
        quadStrips.push_back({{vertices.begin(), vertices.end()}, texture});
    }
    void RenderLines(std::span<const Vertex3D> vertices, std::uint32_t texture) override
    {
        Call("RenderLines", vertices.size(), texture);
        lines.push_back({{vertices.begin(), vertices.end()}, texture});
    }
    void SubmitTextTriangles(std::span<const Vertex2D> vertices, void* atlas, void*) override
    {
        Call("SubmitTextTriangles", vertices.size());
        text.push_back({{vertices.begin(), vertices.end()}, atlas != nullptr ? 1u : 0u});
    }

    void SetBlendMode(BlendMode mode) override { Call("SetBlendMode", static_cast<int>(mode)); }
    void DisableBlend() override { Call("DisableBlend"); }
    void SetDepthTest(bool on) override { Call("SetDepthTest", on); }
    void SetDepthMask(bool on) override { Call("SetDepthMask", on); }
    void SetCullFace(bool on) override { Call("SetCullFace", on); }
    void SetAlphaTest(bool on) override { Call("SetAlphaTest", on); }
    void SetTexture2D(bool on) override { Call("SetTexture2D", on); }
    void SetFogEnabled(bool on) override { Call("SetFogEnabled", on); }
    void BindTexture(std::int32_t texture) override { Call("BindTexture", texture); }
    void SetFog(const FogParams& fog) override
    {
        Call("SetFog", fog.mode);
        fogs.push_back(fog);
    }
    void SetAlphaFunc(std::int32_t function, float reference) override
    {
        calls.push_back("SetAlphaFunc " + std::to_string(function) + " " + std::to_string(reference));
    }
    void SetDepthFunc(std::int32_t function) override { Call("SetDepthFunc", function); }
    void SetStencilTest(bool on) override { Call("SetStencilTest", on); }
    void SetClearColor(float, float, float, float) override { Call("SetClearColor"); }
    void SetTexEnv(std::int32_t target, std::int32_t name, std::int32_t value) override
    {
        Call("SetTexEnv", target, name, value);
    }

    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Call("BeginScene"); }
    void EndScene() override { Call("EndScene"); }
    void Begin2DPass() override { Call("Begin2DPass"); }
    void End2DPass() override { Call("End2DPass"); }
    void ClearScreen() override { Call("ClearScreen"); }
    void SetSceneLighting(const SceneLighting& lighting) override
    {
        Call("SetSceneLighting");
        sceneLighting.push_back(lighting);
    }
    void SetDynamicLights(const DynamicLightsUniform& block) override
    {
        Call("SetDynamicLights", block.dynamicLightCount);
        dynamicLights.push_back(block);
    }
    // The scale in hundredths.
    void BeginWorldPass(float scale) override { Call("BeginWorldPass", static_cast<int>(scale * 100.0f + 0.5f)); }
    void EndWorldPass() override { Call("EndWorldPass"); }
    void EndSceneGeometry() override { Call("EndSceneGeometry"); }

    void ClearDepthBuffer() override { Call("ClearDepthBuffer"); }

    void SetMatrixMode(std::int32_t mode) override { Call("SetMatrixMode", mode); }
    void PushMatrix() override { Call("PushMatrix"); }
    void PopMatrix() override { Call("PopMatrix"); }
    void LoadIdentity() override { Call("LoadIdentity"); }
    void Translate(float x, float y, float z) override
    {
        calls.push_back("Translate " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
    }
    void MultMatrix(const float* matrix) override
    {
        Call("MultMatrix");
        multiplied.emplace_back(matrix, matrix + 16);
    }
    void LoadMatrix(const float*) override { Call("LoadMatrix"); }
    void GetMatrix(std::int32_t name, float* out) override
    {
        Call("GetMatrix", name);
        for (int i = 0; i < 16; ++i)
            out[i] = static_cast<float>(i);
    }
    void SetViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override
    {
        Call("SetViewport", x, y, width, height);
    }
    void SetScissor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override
    {
        Call("SetScissor", x, y, width, height);
    }

    bool SetVSyncEnabled(bool on) override
    {
        Call("SetVSyncEnabled", on);
        return vsyncResult;
    }

    void EnsureTexture(std::uint32_t id, std::uint32_t width, std::uint32_t height) override
    {
        Call("EnsureTexture", id, width, height);
    }
    void QueueTextureUpdate(std::uint32_t id, const std::uint8_t* rgba, std::uint32_t width,
                            std::uint32_t height) override
    {
        Call("QueueTextureUpdate", id, width, height);
        const std::size_t bytes = rgba != nullptr ? static_cast<std::size_t>(width) * height * 4 : 0;
        textureUpdates.emplace_back(rgba, rgba + bytes);
    }
    void ReleaseTexture(std::uint32_t id) override { Call("ReleaseTexture", id); }
    bool IsTextureRegistered(std::uint32_t id) const override { return registered.count(id) != 0; }

    TTF_TextEngine* GetTextEngine() override { return textEngine; }
    TTF_Font* GetTtfFont() override { return fonts[0]; }
    TTF_Font* GetTtfFontBold() override { return fonts[1]; }
    TTF_Font* GetTtfFontBig() override { return fonts[2]; }
    TTF_Font* GetTtfFontFixed() override { return fonts[3]; }
    int GetCachedWindowHeight() override { return cachedWindowHeight; }
    SDL_GPUDevice* GetDevice() override { return device; }
    SDL_Window* GetWindow() override { return window; }
    FrameGpuContext GetFrameGpuContext() override { return frame; }
    void SetPreSubmitCallback(FrameCallback callback) override { preSubmit = std::move(callback); }

    /// The calls whose line starts with `prefix`.
    [[nodiscard]] std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        }
        return found;
    }

private:
    template <typename... Values>
    void Call(const char* name, Values... values)
    {
        std::string line = name;
        ((line += " " + std::to_string(static_cast<long long>(values))), ...);
        calls.push_back(std::move(line));
    }
};

}  // namespace vaar::test
