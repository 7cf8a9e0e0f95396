#pragma once
// A renderer that draws nothing and writes every call as a line of text.
//
// The draw call log stands in for the GPU renderer while it is installed as
// the renderer override (vaar::SetRendererOverride): each draw becomes one
// line naming the call, its texture, a hash of its vertex data and the whole
// render state in force (blend, depth, cull, alpha test, texture and fog
// switches, the nesting of the draw scopes and a text history of the current
// transform). The same draws issued in the same state give the same lines,
// so two logs of one world frame can be compared line by line
// (DrawParity.h). It keeps one transform text whatever the matrix mode and
// never multiplies matrices. Calls it does not override keep the interface's
// defaults, so lighting, stencil, viewport and post-processing calls leave no
// trace, and indexed draws arrive as expanded "Triangles" lines.
// Made fresh for one diagnostic pass; main thread only; reports no errors.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"

namespace Render::Drawing {

class DrawCallLog : public vaar::IVaarRenderer {
public:
    DrawCallLog() = default;
    ~DrawCallLog() override;

    /// One line per recorded call, in call order; the creator reads it and
    /// may append lines of its own.
    std::vector<std::string> lines;

    /// The state text that ends every line: " | blend ..." up to " matrix"
    /// and the current transform text.
    [[nodiscard]] std::string State() const;
    /// Appends a plain draw line: name, texture, vertex hash, state.
    void Note(std::string_view name, std::int64_t textureId, std::uint64_t hash);
    /// Appends a skinned draw line: name, texture, colour, mesh hash, the
    /// parameter hash of `parameters`, state.
    void Skinned(std::string_view name, std::uint64_t meshHash, std::uint32_t color, std::uint32_t textureId,
                 const vaar::SkinningParameters& parameters);

    void RenderQuad2D(std::span<const vaar::Vertex2D> vertices, std::uint32_t textureId) override;
    void RenderTriangles(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId) override;
    void RenderQuad3D(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId) override;
    bool RenderSkinnedTriangles(std::span<const vaar::SkinnedVertex3D> vertices, std::uint32_t color,
                                std::uint32_t textureId, const vaar::SkinningParameters& parameters) override;
    bool RenderWeightedSkinnedTriangles(std::span<const vaar::SkinnedWeightedVertex3D> vertices, std::uint32_t color,
                                        std::uint32_t textureId, const vaar::SkinningParameters& parameters) override;
    bool IsSkinnedMeshCached(const void* meshKey) const override;
    bool CacheSkinnedMesh(const void* meshKey, std::span<const vaar::SkinnedVertex3D> vertices) override;
    bool CacheWeightedSkinnedMesh(const void* meshKey, std::span<const vaar::SkinnedWeightedVertex3D> vertices) override;
    bool RenderCachedSkinnedMesh(const void* meshKey, std::uint32_t color, std::uint32_t textureId,
                                 const vaar::SkinningParameters& parameters) override;
    bool RenderCachedSkinnedShadow(const void* meshKey, std::uint32_t color, const vaar::SkinningParameters& parameters,
                                   const vaar::ShadowProjection& projection) override;
    bool SetTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                           std::uint32_t version) override;
    void RenderQuadStrip(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId) override;

    void SetBlendMode(vaar::BlendMode mode) override;
    void DisableBlend() override;
    void SetDepthTest(bool on) override;
    void SetDepthMask(bool on) override;
    void SetCullFace(bool on) override;
    void SetAlphaTest(bool on) override;
    void SetTexture2D(bool on) override;
    void SetFogEnabled(bool on) override;
    void BindTexture(std::int32_t textureId) override;
    void SetFog(const vaar::FogParams& fog) override;

    void BeginScene(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void EndScene() override;
    void Begin2DPass() override;
    void End2DPass() override;
    void BeginBloomExclusion() override;
    void EndBloomExclusion() override;
    void BeginWorldLitGeometry() override;
    void EndWorldLitGeometry() override;
    void BeginGroundShadow(vaar::GroundShadowSource source) override;
    void EndGroundShadow(vaar::GroundShadowSource source) override;
    void BeginCharacterDraws() override;
    void BeginNoSunCasters() override;
    void EndNoSunCasters() override;
    void EndCharacterDraws() override;
    bool IsBloomExcluded() const override;
    void ClearScreen() override;
    void RenderLines(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId) override;

    std::size_t BeginReorderableDraws() override;
    void EndReorderableDraws(std::size_t token) override;

    void PushMatrix() override;
    void PopMatrix() override;
    void LoadIdentity() override;
    void Translate(float x, float y, float z) override;
    void Rotate(float degrees, float x, float y, float z) override;
    void Scale(float x, float y, float z) override;
    void MultMatrix(const float* matrix16) override;
    void LoadMatrix(const float* matrix16) override;

    void SetAlphaFunc(std::int32_t func, float reference) override;
    void SetTexEnv(std::int32_t target, std::int32_t name, std::int32_t value) override;

private:
    std::map<const void*, std::uint64_t> m_meshHashes;
    std::int32_t m_blendMode = 0;
    bool m_depthTest = true;
    bool m_depthMask = true;
    bool m_cullFace = true;
    bool m_alphaTest = false;
    float m_alphaRef = 0.25f;
    bool m_texture2D = true;
    bool m_fogEnabled = false;
    std::int32_t m_boundTexture = -1;
    std::int32_t m_texEnvMode = 0;
    std::int32_t m_bloomExclusionDepth = 0;
    std::int32_t m_worldLitDepth = 0;
    std::array<std::int32_t, 2> m_groundShadowDepth = {0, 0};  // by GroundShadowSource
    std::int32_t m_characterDrawDepth = 0;
    std::int32_t m_noSunCasterDepth = 0;
    std::uint64_t m_reorderableDepth = 0;
    std::vector<std::string> m_matrixText{" camera"};  // never empty; the last entry is current
};

/// The parameter hash of skinned lines: the palette's floats, then every
/// field from bodyOrigin to normalMapStrength by its own bytes (the palette
/// version is left out).
[[nodiscard]] std::uint64_t HashOf(const vaar::SkinningParameters& parameters);

}  // namespace Render::Drawing
