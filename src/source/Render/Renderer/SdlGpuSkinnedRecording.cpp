// Skinned draw recording: every skinned draw, of a cached mesh or of
// vertices handed over for this frame only, becomes one command with its own
// skinning block, the bone rows of its pose, a per-instance colour in the
// arena and, for a projected ground shadow, a shadow block.
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

std::unordered_set<std::uint64_t>& DrawKeys()
{
    static std::unordered_set<std::uint64_t> keys;
    return keys;
}

}  // namespace

void ForgetSkinnedDrawKeys()
{
    DrawKeys().clear();
}

}  // namespace Render::SdlGpu

namespace vaar {
namespace {

using Render::SdlGpu::DrawKeys;
using Render::SdlGpu::SkinnedFrame;
using Render::SdlGpu::State;

// Offsets of the skinning block's members, in floats.
constexpr std::size_t kMvp = 0;
constexpr std::size_t kBodyOriginAndScale = 16;
constexpr std::size_t kBoneScale = 20;
constexpr std::size_t kPalette = 24;
constexpr std::size_t kLightDirection = 28;
constexpr std::size_t kFog = 32;
constexpr std::size_t kTextureCoordinateMode = 36;
constexpr std::size_t kChrome = 40;
constexpr std::size_t kTextureCoordinateParameters = 44;
constexpr std::size_t kEyeAndSpecular = 48;
constexpr std::size_t kVertexToWorldRows = 52;

void PutUint(Render::SdlGpu::SkinningBlock& block, std::size_t at, std::uint32_t value)
{
    std::memcpy(&block.words[at], &value, sizeof value);
}

std::uint64_t DrawKey(const RenderCmd& cmd)
{
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::uint64_t>(FrameProfiler::detail::CurrentState().current));
    mix(reinterpret_cast<std::uintptr_t>(cmd.vertexBuffer));
    mix(cmd.vertexOffset);
    mix(reinterpret_cast<std::uintptr_t>(cmd.texture));
    mix(cmd.pipelineKey);
    return hash;
}

/// The eye in the draw's model space and the model-to-world rows of a lit draw.
void FillLitRows(Render::SdlGpu::SkinningBlock& block, const Matrix4& modelView, float specular)
{
    const glm::mat4 mv = glm::make_mat4(modelView.data());
    const float determinant = glm::determinant(mv);
    glm::vec3 eye(0.0f);
    if (determinant != 0.0f && std::isfinite(determinant))
        eye = glm::vec3(glm::inverse(mv)[3]);
    block.words[kEyeAndSpecular] = eye.x;
    block.words[kEyeAndSpecular + 1] = eye.y;
    block.words[kEyeAndSpecular + 2] = eye.z;
    block.words[kEyeAndSpecular + 3] = specular;
    const glm::mat4 toWorld = glm::make_mat4(Render::SdlGpu::Lighting().sceneViewInverse) * mv;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            block.words[kVertexToWorldRows + static_cast<std::size_t>(row * 4 + column)] = toWorld[column][row];
}

}  // namespace

bool VaarRendererSDLGpu::RecordSkinnedDraw(const void* vertices, std::uint32_t bonesNeeded,
                                           const CachedSkinnedMesh& mesh, std::uint32_t color,
                                           std::uint32_t textureId, const SkinningParameters& parameters,
                                           const ShadowProjection* projection)
{
    using namespace Render::SdlGpu;
    const std::uint32_t count = mesh.vertexCount;
    if (count == 0 || count % 3 != 0 || !DrawsAllowed() || parameters.bonePaletteFloats == 0 ||
        parameters.bonePaletteFloats % 12 != 0)
        return false;

    std::uint32_t effective = textureId;
    if (effective == 0 && m_state.texture2D)
        effective = static_cast<std::uint32_t>(m_state.boundTexture);
    SDL_GPUTexture* texture = LookupTexture(effective);
    if (texture == nullptr)
        texture = State().whiteTexture;
    if (texture == nullptr)
        return false;

    const int blendSlot = m_state.BlendSlot();
    const bool cull = m_state.cullFace && !State().disableD3D12Culling;
    const bool weighted = mesh.vertexStride == kSkinnedWeightedVertexStride;
    bool litSet = false;
    std::uint16_t pipelineKey = 0;
    if (projection == nullptr) {
        const bool enhanced = EnhancedLightingActive();
        const int set = SkinnedWorldSet(weighted, parameters.lit != 0, enhanced);
        litSet = set == kSetSkinnedLit || set == kSetSkinnedWeightedLit;
        pipelineKey = WorldPipelineKey(set, m_state.depthTest, m_state.depthWrite, cull, blendSlot).Packed();
    } else {
        if (!TerrainHeightsValid() || (m_state.depthTest && m_state.depthWrite))
            return false;
        pipelineKey = ProjectedShadowPipelineKey(weighted, m_state.depthTest, blendSlot).Packed();
    }

    auto& rec = State().recording;
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::SkinnedMesh;
    cmd.pipelineKey = pipelineKey;
    cmd.vertexStride = mesh.vertexStride;
    cmd.vertexCount = count;
    std::uint32_t uploaded = 0;
    std::optional<BonePaletteRows> rows;
    if (vertices != nullptr) {
        rows = BoneRows().Record(parameters, bonesNeeded);
        if (!rows)
            return false;
        uploaded = count * mesh.vertexStride;
        const std::int64_t offset = rec.arena.Upload(vertices, uploaded, mesh.vertexStride);
        if (offset < 0)
            return false;
        cmd.vertexOffset = static_cast<std::uint32_t>(offset);
    } else {
        rows = BoneRows().Record(parameters, mesh.boneCount);
        if (!rows)
            return false;
        cmd.vertexBuffer = SkinnedMeshes().Blocks()[mesh.block].buffer;
        cmd.vertexOffset = mesh.firstUnit * SkinnedMeshCache::kUnitBytes;
    }
    const std::int64_t colourOffset = rec.arena.Upload(&color, 4, 4);
    if (colourOffset < 0)
        return false;
    cmd.firstInstance = static_cast<std::uint32_t>(colourOffset);

    SkinningBlock block;
    std::memcpy(&block.words[kMvp], m_state.modelViewProjection.data(), sizeof(float) * 16);
    for (int k = 0; k < 3; ++k)
        block.words[kBodyOriginAndScale + static_cast<std::size_t>(k)] = parameters.bodyOrigin[k];
    block.words[kBodyOriginAndScale + 3] = parameters.bodyScale;
    block.words[kBoneScale] = parameters.boneScale;
    block.words[kBoneScale + 1] = parameters.restPoseScale;
    PutUint(block, kPalette, rows->firstRow);
    PutUint(block, kPalette + 1, rows->boneCount);
    PutUint(block, kPalette + 2, parameters.applyBodyTransform);
    const std::uint32_t lighting = litSet ? (rec.scopes.screenSpaceSampling > 0 ? 2u : 3u) : parameters.lit;
    PutUint(block, kPalette + 3, lighting);
    for (int k = 0; k < 4; ++k)
        block.words[kLightDirection + static_cast<std::size_t>(k)] = parameters.lightDirection[k];
    block.words[kFog] = m_state.fogParams.start;
    block.words[kFog + 1] = m_state.fogParams.end;
    PutUint(block, kTextureCoordinateMode, static_cast<std::uint32_t>(parameters.textureCoordinateMode));
    for (int k = 0; k < 4; ++k)
        block.words[kChrome + static_cast<std::size_t>(k)] = parameters.chromeParameters[k];
    block.words[kTextureCoordinateParameters] = parameters.textureCoordinateParameters[0];
    block.words[kTextureCoordinateParameters + 1] = parameters.textureCoordinateParameters[1];
    block.words[kTextureCoordinateParameters + 2] = parameters.textureCoordinateParameter2;
    if (litSet) {
        cmd.normalTexture = State().flatNormalTexture;
        cmd.normalSampler = State().defaultSampler;
        if (parameters.normalMapStrength != 0.0f && parameters.normalMapTextureId != 0) {
            SDL_GPUTexture* normal = LookupTexture(parameters.normalMapTextureId);
            if (normal == nullptr)
                normal = State().whiteTexture;
            SDL_GPUSampler* sampler = LookupWorldSampler(parameters.normalMapTextureId);
            cmd.normalTexture = normal;
            cmd.normalSampler = sampler != nullptr ? sampler : State().defaultSampler;
            block.words[kTextureCoordinateParameters + 3] = parameters.normalMapStrength;
        }
        FillLitRows(block, m_state.modelView, parameters.specular);
    }
    cmd.texture = texture;
    cmd.sampler = LookupWorldSampler(effective);
    if (cmd.sampler == nullptr)
        cmd.sampler = State().defaultSampler;

    auto& frame = SkinnedFrame();
    frame.recorded = true;
    cmd.skinningUniformIndex = static_cast<std::uint32_t>(frame.skinning.size());
    frame.skinning.push_back(block);
    cmd.shadowUniformIndex = -1;
    if (projection != nullptr) {
        ShadowBlock shadow;
        for (int k = 0; k < 3; ++k)
            shadow.words[static_cast<std::size_t>(k)] = projection->origin[k];
        shadow.words[3] = projection->fallbackHeight;
        shadow.words[4] = projection->alongOffset;
        shadow.words[5] = projection->lightHeight;
        shadow.words[6] = projection->followTerrain ? 1.0f : 0.0f;
        shadow.words[7] = projection->angle;
        cmd.shadowUniformIndex = static_cast<std::int32_t>(frame.shadows.size());
        frame.shadows.push_back(shadow);
    }

    cmd.fragmentUniforms = m_state.fragmentState;
    cmd.fragmentUniforms.alphaToCoverage = 0;
    cmd.vertexAlpha = (color >> 24) != 0xFFu ? 1 : 0;
    cmd.blendMode = static_cast<std::uint8_t>(m_state.blendMode);
    cmd.blendEnabled = m_state.blendEnabled;
    cmd.depthTest = m_state.depthTest;
    cmd.depthWrite = m_state.depthWrite;
    cmd.cullFace = m_state.cullFace;
    const auto& scopes = rec.scopes;
    cmd.bloomExcluded = scopes.bloomExclusion > 0;
    cmd.groundShadow = scopes.groundShadow > 0 || scopes.lightShadow > 0;
    cmd.lightShadow = scopes.lightShadow > 0;
    cmd.worldLit = scopes.worldLitGeometry > 0;
    cmd.characterDraw = scopes.characterDraws > 0;
    cmd.noSunCaster = scopes.noSunCasters > 0;
    rec.commands.push_back(cmd);
    if (cmd.worldLit)
        rec.frameHasWorldLit = true;

    auto& counters = State().counters;
    ++counters.drawCalls;
    counters.vertexBytes += uploaded + 4;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::DrawCalls);
    FrameProfiler::AddToCounter(FrameProfiler::Counter::VertexBytes, uploaded + 4);
    if (FrameProfiler::g_CountersEnabled && DrawKeys().insert(DrawKey(cmd)).second)
        FrameProfiler::AddToCounter(FrameProfiler::Counter::DistinctSkinnedDraws);
    return true;
}

bool VaarRendererSDLGpu::RenderCachedSkinnedMesh(const void* meshKey, std::uint32_t color, std::uint32_t textureId,
                                                 const SkinningParameters& parameters)
{
    const CachedSkinnedMesh* mesh = Render::SdlGpu::SkinnedMeshes().Find(meshKey);
    if (mesh == nullptr)
        return false;
    return RecordSkinnedDraw(nullptr, 0, *mesh, color, textureId, parameters, nullptr);
}

bool VaarRendererSDLGpu::RenderCachedSkinnedShadow(const void* meshKey, std::uint32_t color,
                                                   const SkinningParameters& parameters,
                                                   const ShadowProjection& projection)
{
    const CachedSkinnedMesh* mesh = Render::SdlGpu::SkinnedMeshes().Find(meshKey);
    if (mesh == nullptr)
        return false;
    return RecordSkinnedDraw(nullptr, 0, *mesh, color, 0, parameters, &projection);
}

bool VaarRendererSDLGpu::RenderSkinnedTriangles(std::span<const SkinnedVertex3D> vertices, std::uint32_t color,
                                                std::uint32_t textureId, const SkinningParameters& parameters)
{
    if (vertices.empty() || vertices.size() > 107374182u)
        return false;
    CachedSkinnedMesh mesh;
    mesh.vertexCount = static_cast<std::uint32_t>(vertices.size());
    mesh.vertexStride = kSkinnedVertexStride;
    return RecordSkinnedDraw(vertices.data(), Render::BonesNeeded(vertices), mesh, color, textureId, parameters,
                             nullptr);
}

bool VaarRendererSDLGpu::RenderWeightedSkinnedTriangles(std::span<const SkinnedWeightedVertex3D> vertices,
                                                        std::uint32_t color, std::uint32_t textureId,
                                                        const SkinningParameters& parameters)
{
    if (vertices.empty() || vertices.size() > 76695844u)
        return false;
    CachedSkinnedMesh mesh;
    mesh.vertexCount = static_cast<std::uint32_t>(vertices.size());
    mesh.vertexStride = kSkinnedWeightedVertexStride;
    return RecordSkinnedDraw(vertices.data(), Render::BonesIndexed(vertices), mesh, color, textureId, parameters,
                             nullptr);
}

}  // namespace vaar
