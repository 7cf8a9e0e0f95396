// Draw recording: every draw copies its vertices into the frame's arena and
// becomes one command carrying the current state, merged into the previous
// command of its family when they may share one GPU draw.
#include <array>
#include <cstring>
#include <optional>

#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/LineQuad.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::kNoAnchor;
using Render::SdlGpu::State;

struct ResolvedTexture {
    SDL_GPUTexture* texture = nullptr;
    SDL_GPUSampler* sampler = nullptr;
};

/// 2D quads look their id up as given; 3D draws use the bound texture for id 0
/// while texturing is on. Unknown ids draw with the white texture.
std::optional<ResolvedTexture> ResolveTexture(std::uint32_t id, const RenderState& state, bool world,
                                              const char* operation)
{
    std::uint32_t effective = id;
    if (world && id == 0 && state.texture2D)
        effective = static_cast<std::uint32_t>(state.boundTexture);
    ResolvedTexture resolved;
    resolved.texture = LookupTexture(effective);
    if (resolved.texture == nullptr)
        resolved.texture = State().whiteTexture;
    if (resolved.texture == nullptr) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu::{} -- unknown textureId {}, skipping", operation, id);
        return std::nullopt;
    }
    resolved.sampler = world ? LookupWorldSampler(effective) : LookupSampler(effective);
    if (resolved.sampler == nullptr)
        resolved.sampler = State().defaultSampler;
    return resolved;
}

int CheckedBlendSlot(const RenderState& state)
{
    if (state.blendEnabled && static_cast<int>(state.blendMode) > 7) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu::GetBlendFactors -- unknown BlendMode {}", static_cast<int>(state.blendMode));
        return 0;
    }
    return state.BlendSlot();
}

/// Plain 3D geometry: "3d", or with enhanced lighting "world-lit" inside a
/// world-lit scope and "3d-enhanced-fog" outside it.
std::uint16_t WorldPipelineKey(const RenderState& state)
{
    using namespace Render::SdlGpu;
    int set = kSet3D;
    if (EnhancedLightingActive())
        set = State().recording.scopes.worldLitGeometry > 0 ? kSetWorldLit : kSet3DEnhancedFog;
    return Render::SdlGpu::WorldPipelineKey(set, state.depthTest, state.depthWrite,
                                            state.cullFace && !State().disableD3D12Culling, CheckedBlendSlot(state))
        .Packed();
}

Matrix4 WindowProjection()
{
    // Inside an offscreen capture with a 2D rectangle, 2D lands on the capture.
    if (const Matrix4* offscreen = Render::SdlGpu::Offscreen2DProjection())
        return *offscreen;
    const auto& state = State();
    const float w = state.cachedWinW > 0 ? static_cast<float>(state.cachedWinW) : 1.0f;
    const float h = state.cachedWinH > 0 ? static_cast<float>(state.cachedWinH) : 1.0f;
    return {2.0f / w, 0, 0, 0, 0, 2.0f / h, 0, 0, 0, 0, -0.5f, 0, -1.0f, -1.0f, 0.5f, 1.0f};
}

void FillCommonState(RenderCmd& cmd, const RenderState& state, bool world)
{
    cmd.shadowUniformIndex = -1;
    cmd.fragmentUniforms = state.fragmentState;
    cmd.blendMode = static_cast<std::uint8_t>(state.blendMode);
    cmd.blendEnabled = state.blendEnabled;
    cmd.depthTest = state.depthTest;
    cmd.depthWrite = state.depthWrite;
    cmd.cullFace = state.cullFace;
    auto& rec = State().recording;
    const auto& scopes = rec.scopes;
    cmd.bloomExcluded = scopes.bloomExclusion > 0;
    cmd.groundShadow = scopes.groundShadow > 0 || scopes.lightShadow > 0;
    cmd.lightShadow = scopes.lightShadow > 0;
    cmd.worldLit = scopes.worldLitGeometry > 0;
    cmd.characterDraw = scopes.characterDraws > 0;
    cmd.noSunCaster = scopes.noSunCasters > 0;
    if (cmd.worldLit)
        rec.frameHasWorldLit = true;
    if (world) {
        cmd.vertexUniforms.transform = state.modelViewProjection;
        cmd.vertexUniforms.fogStart = state.fogParams.start;
        cmd.vertexUniforms.fogEnd = state.fogParams.end;
    } else {
        cmd.vertexUniforms.transform = WindowProjection();
    }
}

std::uint8_t VertexAlphaOf(std::span<const Vertex3D> vertices)
{
    for (const Vertex3D& vertex : vertices) {
        if ((vertex.color >> 24) != 0xFFu)
            return 1;
    }
    return 0;
}

bool SameBlendGroup(const RenderCmd& a, const RenderCmd& b)
{
    return a.blendMode == b.blendMode && a.blendEnabled == b.blendEnabled && a.bloomExcluded == b.bloomExcluded &&
           a.groundShadow == b.groundShadow && a.lightShadow == b.lightShadow && a.characterDraw == b.characterDraw &&
           a.noSunCaster == b.noSunCaster && a.vertexAlpha == b.vertexAlpha;
}

/// Why a draw could not join the anchored command; the profiler counts each
/// reason so that batching losses can be traced to the state that changed.
std::optional<FrameProfiler::Counter> MergeBreak(const RenderCmd& previous, const RenderCmd& candidate,
                                                 bool contiguous, std::size_t anchor)
{
    using FrameProfiler::Counter;
    if (previous.texture != candidate.texture || previous.sampler != candidate.sampler)
        return Counter::BatchBreakTexture;
    if (!SameBlendGroup(previous, candidate))
        return Counter::BatchBreakBlend;
    if (previous.depthTest != candidate.depthTest || previous.depthWrite != candidate.depthWrite ||
        previous.cullFace != candidate.cullFace)
        return Counter::BatchBreakDepth;
    if (previous.pipelineKey != candidate.pipelineKey)
        return Counter::BatchBreakProgram;
    if (std::memcmp(&previous.vertexUniforms.transform, &candidate.vertexUniforms.transform, sizeof(Matrix4)) != 0)
        return Counter::BatchBreakMatrix;
    // Compared as floats: a NaN never matches, so it never merges.
    if (!(previous.vertexUniforms.fogStart == candidate.vertexUniforms.fogStart) ||
        !(previous.vertexUniforms.fogEnd == candidate.vertexUniforms.fogEnd) ||
        std::memcmp(&previous.fragmentUniforms, &candidate.fragmentUniforms, sizeof(FragmentState)) != 0)
        return Counter::BatchBreakUniform;
    if (!contiguous)
        return Counter::BatchBreakDraw;
    const auto& commands = State().recording.commands;
    if (anchor + 1 != commands.size()) {
        for (std::size_t i = anchor + 1; i < commands.size(); ++i) {
            if (static_cast<int>(commands[i].kind) > static_cast<int>(RenderCmdKind::Scissor))
                return Counter::BatchBreakDraw;
        }
        return Counter::BatchBreakOther;
    }
    return std::nullopt;
}

/// Extends the anchored command with `candidate` when both share every state,
/// the candidate's vertices follow the anchored ones in the arena and nothing
/// was recorded in between.
bool MergeIntoAnchor(const RenderCmd& candidate, std::size_t anchor, std::uint32_t stride, bool quads)
{
    auto& commands = State().recording.commands;
    if (anchor == kNoAnchor || anchor >= commands.size())
        return false;
    RenderCmd& previous = commands[anchor];
    bool contiguous = false;
    if (quads) {
        contiguous = previous.indexCount != 0 && previous.indexCount % 6 == 0 && candidate.indexCount != 0 &&
                     candidate.indexCount % 6 == 0 && previous.indexCount + candidate.indexCount <= kQuadIndexCount &&
                     previous.vertexOffset + previous.indexCount / 6 * 4 * stride == candidate.vertexOffset;
    } else {
        contiguous = previous.vertexCount != 0 &&
                     previous.vertexOffset + previous.vertexCount * stride == candidate.vertexOffset;
    }
    if (const auto reason = MergeBreak(previous, candidate, contiguous, anchor)) {
        FrameProfiler::AddToCounter(*reason);
        return false;
    }
    if (quads)
        previous.indexCount += candidate.indexCount;
    else
        previous.vertexCount += candidate.vertexCount;
    return true;
}

void CountDraw(std::uint32_t bytes)
{
    auto& counters = State().counters;
    ++counters.drawCalls;
    counters.vertexBytes += bytes;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::VertexBytes, bytes);
}

// Records `cmd` as a GPU draw of its own; its index in the frame's commands.
std::size_t PushDraw(const RenderCmd& cmd)
{
    auto& rec = State().recording;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::DrawCalls);
    FrameProfiler::AddToCounter(FrameProfiler::Counter::BatchDraws);
    rec.commands.push_back(cmd);
    return rec.commands.size() - 1;
}

void AppendOrMerge(const RenderCmd& cmd, Render::SdlGpu::MergeAnchor anchorKind, bool quads, bool screenSpace)
{
    auto& rec = State().recording;
    std::size_t& anchor = rec.anchors[anchorKind];
    FrameProfiler::AddToCounter(FrameProfiler::Counter::BatchVertices, quads ? cmd.indexCount / 6 * 4 : cmd.vertexCount);
    if (MergeIntoAnchor(cmd, anchor, cmd.vertexStride, quads)) {
        auto& counters = State().counters;
        ++counters.mergedDraws;
        FrameProfiler::AddToCounter(FrameProfiler::Counter::MergedDraws);
        if (screenSpace) {
            ++counters.merged2DDraws;
            FrameProfiler::AddToCounter(FrameProfiler::Counter::Merged2DDraws);
        }
        return;
    }
    anchor = PushDraw(cmd);
}

}  // namespace

bool VaarRendererSDLGpu::DrawsAllowed() const
{
    return State().frameActive && m_state.colorWrites && !m_state.stencilTest;
}

void VaarRendererSDLGpu::RecordQuads(std::span<const std::uint8_t> bytes, std::uint32_t count, std::uint32_t stride,
                                     std::uint32_t textureId, QuadSpace space, std::uint8_t vertexAlpha)
{
    const bool world = space == QuadSpace::World;
    const char* operation = world ? "RenderQuad3D" : "RenderQuad2D";
    if (count % 4 != 0) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu::{} -- vertex count {} not divisible by 4", operation, count);
        return;
    }
    std::uint32_t quads = count / 4;
    if (quads > kMaxQuadsPerDraw) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu::{} -- numQuads {} exceeds k_MaxQuads {}; clamping draw", operation, quads,
                           kMaxQuadsPerDraw);
        quads = kMaxQuadsPerDraw;
    }
    const auto resolved = ResolveTexture(textureId, m_state, world, operation);
    if (!resolved)
        return;
    const std::uint32_t byteCount = quads * 4 * stride;
    const std::int64_t offset = State().recording.arena.Upload(bytes.data(), byteCount, stride);
    if (offset < 0)
        return;
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::QuadList;
    cmd.pipelineKey = world ? WorldPipelineKey(m_state)
                            : Render::SdlGpu::Screen2DPipelineKey(CheckedBlendSlot(m_state)).Packed();
    cmd.texture = resolved->texture;
    cmd.sampler = resolved->sampler;
    cmd.vertexOffset = static_cast<std::uint32_t>(offset);
    cmd.vertexStride = stride;
    cmd.indexCount = quads * 6;
    FillCommonState(cmd, m_state, world);
    cmd.vertexAlpha = vertexAlpha;
    CountDraw(byteCount);
    AppendOrMerge(cmd, world ? Render::SdlGpu::kAnchorQuads3D : Render::SdlGpu::kAnchorQuads2D, true, !world);
}

void VaarRendererSDLGpu::RenderQuad2D(std::span<const Vertex2D> vertices, std::uint32_t textureId)
{
    if (vertices.empty() || !DrawsAllowed())
        return;
    // 2D vertices carry no per-vertex alpha flag: they never take part in depth passes.
    RecordQuads(std::span(reinterpret_cast<const std::uint8_t*>(vertices.data()), vertices.size_bytes()),
                static_cast<std::uint32_t>(vertices.size()), sizeof(Vertex2D), textureId, QuadSpace::Screen, 0);
}

void VaarRendererSDLGpu::RenderQuad3D(std::span<const Vertex3D> vertices, std::uint32_t textureId)
{
    if (vertices.empty() || !DrawsAllowed())
        return;
    RecordQuads(std::span(reinterpret_cast<const std::uint8_t*>(vertices.data()), vertices.size_bytes()),
                static_cast<std::uint32_t>(vertices.size()), sizeof(Vertex3D), textureId, QuadSpace::World,
                VertexAlphaOf(vertices));
}

void VaarRendererSDLGpu::RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t textureId)
{
    RecordTriangles(vertices, {}, textureId);
}

void VaarRendererSDLGpu::RenderIndexedTriangles(std::span<const Vertex3D> vertices,
                                                std::span<const std::uint16_t> indices, std::uint32_t textureId)
{
    if (indices.empty() || indices.size() % 3 != 0)
        return;
    for (std::uint16_t index : indices) {
        if (index >= vertices.size())
            return;
    }
    RecordTriangles(vertices, indices, textureId);
}

void VaarRendererSDLGpu::RecordTriangles(std::span<const Vertex3D> vertices, std::span<const std::uint16_t> indices,
                                         std::uint32_t textureId)
{
    if (vertices.empty() || !DrawsAllowed())
        return;
    if (indices.empty() && vertices.size() % 3 != 0) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu::RenderTriangles -- vertex count {} not divisible by 3", vertices.size());
        return;
    }
    const auto resolved = ResolveTexture(textureId, m_state, true, "RenderTriangles");
    if (!resolved)
        return;
    auto& rec = State().recording;
    const auto byteCount = static_cast<std::uint32_t>(vertices.size_bytes());
    const std::int64_t offset = rec.arena.Upload(vertices.data(), byteCount, sizeof(Vertex3D));
    if (offset < 0)
        return;
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::TriangleList;
    cmd.pipelineKey = WorldPipelineKey(m_state);
    cmd.texture = resolved->texture;
    cmd.sampler = resolved->sampler;
    cmd.vertexOffset = static_cast<std::uint32_t>(offset);
    cmd.vertexStride = sizeof(Vertex3D);
    cmd.vertexCount = static_cast<std::uint32_t>(vertices.size());
    FillCommonState(cmd, m_state, true);
    cmd.vertexAlpha = VertexAlphaOf(vertices);
    CountDraw(byteCount);
    if (!indices.empty()) {
        cmd.indexed = true;
        cmd.indexCount = static_cast<std::uint32_t>(indices.size());
        cmd.firstIndexByteOffset = static_cast<std::uint32_t>(rec.stripIndices.size() * 2);
        rec.stripIndices.insert(rec.stripIndices.end(), indices.begin(), indices.end());
        FrameProfiler::AddToCounter(FrameProfiler::Counter::BatchVertices, cmd.vertexCount);
        (void)PushDraw(cmd);
        rec.anchors[Render::SdlGpu::kAnchorTriangles] = kNoAnchor;
        return;
    }
    if (State().disableD3D12TriangleMerging) {
        FrameProfiler::AddToCounter(FrameProfiler::Counter::BatchVertices, cmd.vertexCount);
        rec.anchors[Render::SdlGpu::kAnchorTriangles] = PushDraw(cmd);
        return;
    }
    AppendOrMerge(cmd, Render::SdlGpu::kAnchorTriangles, false, false);
}

void VaarRendererSDLGpu::RenderQuadStrip(std::span<const Vertex3D> vertices, std::uint32_t textureId)
{
    if (vertices.size() < 2 || !DrawsAllowed())
        return;
    const auto resolved = ResolveTexture(textureId, m_state, true, "RenderQuadStrip");
    if (!resolved)
        return;
    const std::size_t quads = vertices.size() >= 4 ? (vertices.size() - 2) / 2 : 0;
    if (quads == 0)
        return;
    auto& rec = State().recording;
    const auto byteCount = static_cast<std::uint32_t>(vertices.size_bytes());
    const std::int64_t offset = rec.arena.Upload(vertices.data(), byteCount, sizeof(Vertex3D));
    if (offset < 0)
        return;
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::QuadStrip;
    cmd.pipelineKey = WorldPipelineKey(m_state);
    cmd.texture = resolved->texture;
    cmd.sampler = resolved->sampler;
    cmd.vertexOffset = static_cast<std::uint32_t>(offset);
    cmd.vertexStride = sizeof(Vertex3D);
    cmd.indexCount = static_cast<std::uint32_t>(quads * 6);
    cmd.firstIndexByteOffset = static_cast<std::uint32_t>(rec.stripIndices.size() * 2);
    FillCommonState(cmd, m_state, true);
    cmd.vertexAlpha = VertexAlphaOf(vertices);
    for (std::size_t i = 0; i < quads; ++i) {
        const auto base = static_cast<std::uint16_t>(2 * i);
        const std::uint16_t strip[6] = {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                        static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3),
                                        static_cast<std::uint16_t>(base + 2)};
        rec.stripIndices.insert(rec.stripIndices.end(), std::begin(strip), std::end(strip));
    }
    CountDraw(byteCount);
    FrameProfiler::AddToCounter(FrameProfiler::Counter::DrawCalls);
    rec.commands.push_back(cmd);
}

void VaarRendererSDLGpu::SubmitTextTriangles(std::span<const Vertex2D> vertices, void* atlasTexture, void* sampler)
{
    auto& state = State();
    if (vertices.empty() || !state.frameActive || atlasTexture == nullptr)
        return;
    auto& rec = state.recording;
    const auto byteCount = static_cast<std::uint32_t>(vertices.size_bytes());
    const std::int64_t offset = rec.arena.Upload(vertices.data(), byteCount, sizeof(Vertex2D));
    if (offset < 0)
        return;
    RenderCmd cmd;
    cmd.kind = RenderCmdKind::TextTriangles;
    cmd.pipelineKey = Render::SdlGpu::Screen2DPipelineKey(0).Packed();
    cmd.texture = static_cast<SDL_GPUTexture*>(atlasTexture);
    cmd.sampler = sampler != nullptr ? static_cast<SDL_GPUSampler*>(sampler) : state.defaultSampler;
    cmd.vertexOffset = static_cast<std::uint32_t>(offset);
    cmd.vertexStride = sizeof(Vertex2D);
    cmd.vertexCount = static_cast<std::uint32_t>(vertices.size());
    cmd.shadowUniformIndex = -1;
    cmd.vertexUniforms.transform = WindowProjection();
    cmd.fragmentUniforms = m_state.fragmentState;
    // Text always blends as alpha and takes no depth, cull or pass marks.
    cmd.blendEnabled = true;
    CountDraw(byteCount);
    AppendOrMerge(cmd, Render::SdlGpu::kAnchorText, false, true);
}

void VaarRendererSDLGpu::RenderLines(std::span<const Vertex3D> vertices, std::uint32_t textureId)
{
    if (vertices.size() < 2 || !State().frameActive)
        return;
    std::array<Vertex3D, 4> quad;
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        if (BuildLineQuad(vertices[i], vertices[i + 1], quad))
            RenderQuad3D(quad, textureId);
    }
}

}  // namespace vaar
