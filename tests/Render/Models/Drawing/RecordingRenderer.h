#pragma once
// A renderer for model drawing tests: it keeps every draw with the state it
// was issued in (bound texture, the legacy blend shorthand, depth writes),
// caches skinned meshes by key like the GPU renderer, and can refuse GPU
// skinning or caching.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"

namespace vaar::test {

class RecordingRenderer : public IVaarRenderer {
public:
    struct Call {
        std::string kind;  // "Triangles", "Cached", "Skinned", "WeightedSkinned", "CachedShadow", "Indexed"
        const void* key = nullptr;
        std::uint32_t color = 0;
        std::int32_t boundTexture = -1;
        std::int32_t blend = 0;  // AlphaBlendType when drawn
        bool depthMask = true;
        bool bloomExcluded = false;
        int groundShadow = -1;  // open ground-shadow bracket source, -1 none
        SkinningParameters parameters;
        ShadowProjection projection;
        std::vector<Vertex3D> vertices;
        std::vector<SkinnedVertex3D> skinned;
        std::vector<SkinnedWeightedVertex3D> weighted;
    };

    std::vector<Call> calls;
    std::map<const void*, std::vector<SkinnedVertex3D>> cache;
    std::map<const void*, std::vector<SkinnedWeightedVertex3D>> weightedCache;
    std::vector<const void*> released;
    std::vector<std::string> brackets;  // "+shadow 0", "-shadow 0", "+bloom", "-bloom"
    int pushes = 0;
    int pops = 0;
    int cacheCalls = 0;
    std::int32_t boundTexture = -1;
    bool gpuSkinning = true;
    bool acceptCaching = true;
    bool acceptDraws = true;
    bool terrainHeights = true;
    int bloomDepth = 0;
    int shadowSource = -1;

    [[nodiscard]] Call Base(const char* kind) const
    {
        Call call;
        call.kind = kind;
        call.boundTexture = boundTexture;
        call.blend = AlphaBlendType;
        call.depthMask = DepthMaskEnable;
        call.bloomExcluded = bloomDepth > 0;
        call.groundShadow = shadowSource;
        return call;
    }

    void RenderQuad2D(std::span<const Vertex2D>, std::uint32_t) override {}
    void RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t) override
    {
        Call call = Base("Triangles");
        call.vertices.assign(vertices.begin(), vertices.end());
        calls.push_back(std::move(call));
    }
    void RenderQuad3D(std::span<const Vertex3D> vertices, std::uint32_t) override
    {
        Call call = Base("Quads");
        call.vertices.assign(vertices.begin(), vertices.end());
        calls.push_back(std::move(call));
    }
    void RenderQuadStrip(std::span<const Vertex3D>, std::uint32_t) override {}
    bool RenderSkinnedTriangles(std::span<const SkinnedVertex3D> vertices, std::uint32_t color, std::uint32_t,
                                const SkinningParameters& parameters) override
    {
        Call call = Base("Skinned");
        call.color = color;
        call.parameters = parameters;
        call.skinned.assign(vertices.begin(), vertices.end());
        calls.push_back(std::move(call));
        return acceptDraws;
    }
    bool RenderWeightedSkinnedTriangles(std::span<const SkinnedWeightedVertex3D> vertices, std::uint32_t color,
                                        std::uint32_t, const SkinningParameters& parameters) override
    {
        Call call = Base("WeightedSkinned");
        call.color = color;
        call.parameters = parameters;
        call.weighted.assign(vertices.begin(), vertices.end());
        calls.push_back(std::move(call));
        return acceptDraws;
    }
    bool UsesGpuSkinning() const override { return gpuSkinning; }
    bool IsSkinnedMeshCached(const void* key) const override
    {
        return cache.contains(key) || weightedCache.contains(key);
    }
    bool CacheSkinnedMesh(const void* key, std::span<const SkinnedVertex3D> vertices) override
    {
        ++cacheCalls;
        if (!acceptCaching || vertices.empty())
            return false;
        cache[key].assign(vertices.begin(), vertices.end());
        return true;
    }
    bool CacheWeightedSkinnedMesh(const void* key, std::span<const SkinnedWeightedVertex3D> vertices) override
    {
        ++cacheCalls;
        if (!acceptCaching || vertices.empty())
            return false;
        weightedCache[key].assign(vertices.begin(), vertices.end());
        return true;
    }
    bool RenderCachedSkinnedMesh(const void* key, std::uint32_t color, std::uint32_t,
                                 const SkinningParameters& parameters) override
    {
        if (!IsSkinnedMeshCached(key))
            return false;
        Call call = Base("Cached");
        call.key = key;
        call.color = color;
        call.parameters = parameters;
        calls.push_back(std::move(call));
        return acceptDraws;
    }
    void ReleaseSkinnedMesh(const void* key) override
    {
        released.push_back(key);
        cache.erase(key);
        weightedCache.erase(key);
    }
    bool RenderCachedSkinnedShadow(const void* key, std::uint32_t color, const SkinningParameters& parameters,
                                   const ShadowProjection& projection) override
    {
        if (!IsSkinnedMeshCached(key))
            return false;
        Call call = Base("CachedShadow");
        call.key = key;
        call.color = color;
        call.parameters = parameters;
        call.projection = projection;
        calls.push_back(std::move(call));
        return acceptDraws;
    }
    bool SetTerrainHeights(std::span<const float>, std::span<const std::uint16_t>, std::uint32_t) override
    {
        return terrainHeights;
    }
    void SetBlendMode(BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const FogParams&) override {}
    void BindTexture(std::int32_t texture) override { boundTexture = texture; }
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
    void BeginBloomExclusion() override
    {
        ++bloomDepth;
        brackets.push_back("+bloom");
    }
    void EndBloomExclusion() override
    {
        --bloomDepth;
        brackets.push_back("-bloom");
    }
    bool IsBloomExcluded() const override { return bloomDepth > 0; }
    void BeginGroundShadow(GroundShadowSource source) override
    {
        shadowSource = static_cast<int>(source);
        brackets.push_back("+shadow " + std::to_string(shadowSource));
    }
    void EndGroundShadow(GroundShadowSource source) override
    {
        brackets.push_back("-shadow " + std::to_string(static_cast<int>(source)));
        shadowSource = -1;
    }
    void ClearScreen() override {}
    void RenderLines(std::span<const Vertex3D>, std::uint32_t) override {}
    void PushMatrix() override { ++pushes; }
    void PopMatrix() override { ++pops; }

    /// The calls of one kind.
    [[nodiscard]] std::vector<const Call*> Of(const std::string& kind) const
    {
        std::vector<const Call*> found;
        for (const Call& call : calls)
            if (call.kind == kind)
                found.push_back(&call);
        return found;
    }
};

}  // namespace vaar::test
