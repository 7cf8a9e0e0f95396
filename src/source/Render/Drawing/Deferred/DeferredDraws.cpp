#include "Render/Drawing/Deferred/DeferredDraws.h"

#include <algorithm>
#include <cstring>

#include "Render/Drawing/Deferred/MakeLegacyCall.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace Render::Drawing {
namespace {

/// The floats of the model code's bone palette: 200 matrices of 3 x 4.
constexpr std::size_t kPaletteFloats = 2400;
/// A stored quads count meaning "to the end of the kept vertices".
constexpr std::size_t kToTheEnd = static_cast<std::size_t>(-1);

// Opens a bloom exclusion around a replayed record that was made inside one.
class ReplayBloomScope {
public:
    explicit ReplayBloomScope(bool open) : m_open(open)
    {
        if (m_open)
            vaar::GetRenderer().BeginBloomExclusion();
    }
    ~ReplayBloomScope()
    {
        if (m_open)
            vaar::GetRenderer().EndBloomExclusion();
    }
    ReplayBloomScope(const ReplayBloomScope&) = delete;
    ReplayBloomScope& operator=(const ReplayBloomScope&) = delete;

private:
    bool m_open;
};

}  // namespace

DeferredDraws::DeferredDraws()
    : m_previousModelDrawer(&ModelDrawing::ActiveModelDrawer()),
      m_previousEffectDrawer(&EffectDrawing::ActiveEffectDrawer()),
      m_previousRecorder(ActiveLegacyCallRecorder())
{
    ModelDrawing::SetModelDrawer(this);
    EffectDrawing::SetEffectDrawer(this);
    SetLegacyCallRecorder(this);
}

DeferredDraws::~DeferredDraws()
{
    Flush();
}

void DeferredDraws::Append(DeferredOp op)
{
    op.bloomExcluded = vaar::GetRenderer().IsBloomExcluded();
    m_ops.push_back(op);
}

const float* DeferredDraws::Keep(const float* source, std::size_t count)
{
    auto copy = std::make_unique<float[]>(count == 0 ? 1 : count);
    if (source != nullptr && count != 0)
        std::memcpy(copy.get(), source, count * sizeof(float));
    const float* kept = copy.get();
    m_keptArrays.push_back(std::move(copy));
    return kept;
}

void DeferredDraws::KeepBones(ModelDrawing::ModelSkin& skin)
{
    if (skin.bones == nullptr)
        return;
    const std::pair<const void*, std::uint32_t> key{skin.bones, skin.boneVersion};
    const auto found = m_keptBones.find(key);
    const float* copy = nullptr;
    if (found != m_keptBones.end()) {
        copy = found->second;
    } else {
        copy = Keep(&skin.bones[0][0][0], kPaletteFloats);
        m_keptBones.emplace(key, copy);
    }
    skin.bones = reinterpret_cast<const float (*)[3][4]>(copy);
}

void DeferredDraws::DrawMesh(const ModelDrawing::MeshDraw& draw)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Mesh;
    op.mesh = draw;
    KeepBones(op.mesh.skin);
    if (op.mesh.vertices != nullptr)
        op.mesh.vertices = Keep(op.mesh.vertices, static_cast<std::size_t>(std::max(op.mesh.vertexCount, 0)) * 3);
    if (op.mesh.normals != nullptr) {
        const auto normals = static_cast<std::size_t>(std::max(op.mesh.normalCount, 0));
        op.mesh.normals = Keep(op.mesh.normals, normals * 3);
        op.mesh.intensities = op.mesh.intensities != nullptr ? Keep(op.mesh.intensities, normals) : nullptr;
    }
    Append(op);
}

void DeferredDraws::DrawShadow(const ModelDrawing::ShadowDraw& draw)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Shadow;
    op.shadow = draw;
    KeepBones(op.shadow.skin);
    if (draw.meshes != nullptr && draw.meshCount > 0) {
        const auto count = static_cast<std::size_t>(draw.meshCount);
        auto list = std::make_unique<ModelDrawing::CpuShadowMesh[]>(count);
        for (std::size_t i = 0; i < count; ++i) {
            list[i] = draw.meshes[i];
            if (list[i].vertices != nullptr)
                list[i].vertices =
                    Keep(list[i].vertices, static_cast<std::size_t>(std::max(list[i].vertexCount, 0)) * 3);
        }
        op.shadow.meshes = list.get();
        m_keptMeshLists.push_back(std::move(list));
    }
    if (draw.clothes != nullptr && draw.clothCount > 0) {
        const auto count = static_cast<std::size_t>(draw.clothCount);
        auto list = std::make_unique<ModelDrawing::ClothShadow[]>(count);
        for (std::size_t i = 0; i < count; ++i) {
            list[i] = draw.clothes[i];
            const auto cells = static_cast<std::size_t>(std::max(list[i].rows, 0)) *
                               static_cast<std::size_t>(std::max(list[i].columns, 0));
            list[i].vertices = Keep(list[i].vertices, cells * 3);
        }
        op.shadow.clothes = list.get();
        m_keptClothGrids.push_back(std::move(list));
    }
    Append(op);
}

void DeferredDraws::SetState(const EffectDrawing::EffectState& state)
{
    DeferredOp op;
    op.kind = DeferredOpKind::State;
    op.state = state;
    Append(op);
}

void DeferredDraws::DrawSprite(const EffectDrawing::SpriteDraw& sprite)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Sprite;
    op.sprite = sprite;
    Append(op);
}

void DeferredDraws::DrawQuads(const EffectDrawing::QuadsDraw& quads)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Quads;
    op.quads = {m_quadVertices.size(), quads.vertexCount, quads.texture, quads.triangles};
    if (quads.vertices != nullptr)
        m_quadVertices.insert(m_quadVertices.end(), quads.vertices, quads.vertices + quads.vertexCount);
    else
        op.quads.count = 0;
    Append(op);
}

void DeferredDraws::DrawDecal(const EffectDrawing::DecalDraw& decal)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Decal;
    op.decal = decal;
    Append(op);
}

void DeferredDraws::DrawCircle(const EffectDrawing::CircleDraw& circle)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Circle;
    op.circle = circle;
    Append(op);
}

void DeferredDraws::DrawPlane(const EffectDrawing::PlaneDraw& plane)
{
    DeferredOp op;
    op.kind = DeferredOpKind::Plane;
    op.plane = plane;
    Append(op);
}

void DeferredDraws::RecordLegacyCall(LegacyCall call, std::int32_t argument)
{
    DeferredOp op;
    op.kind = DeferredOpKind::LegacyCall;
    op.legacyCall = {call, argument};
    Append(op);
}

void DeferredDraws::Flush()
{
    if (m_flushed)
        return;
    m_flushed = true;
    ModelDrawing::SetModelDrawer(m_previousModelDrawer);
    EffectDrawing::SetEffectDrawer(m_previousEffectDrawer);
    SetLegacyCallRecorder(m_previousRecorder);
    for (const DeferredOp& op : m_ops) {
        ReplayBloomScope bloom(op.bloomExcluded && !vaar::GetRenderer().IsBloomExcluded());
        switch (op.kind) {
        case DeferredOpKind::Mesh: m_previousModelDrawer->DrawMesh(op.mesh); break;
        case DeferredOpKind::Shadow: m_previousModelDrawer->DrawShadow(op.shadow); break;
        case DeferredOpKind::State: m_previousEffectDrawer->SetState(op.state); break;
        case DeferredOpKind::Sprite: m_previousEffectDrawer->DrawSprite(op.sprite); break;
        case DeferredOpKind::Quads: {
            const std::size_t first = std::min(op.quads.first, m_quadVertices.size());
            const std::size_t count =
                op.quads.count == kToTheEnd ? m_quadVertices.size() - first
                                            : std::min(op.quads.count, m_quadVertices.size() - first);
            EffectDrawing::QuadsDraw quads;
            quads.vertices = m_quadVertices.data() + first;
            quads.vertexCount = count;
            quads.texture = op.quads.texture;
            quads.triangles = op.quads.triangles;
            m_previousEffectDrawer->DrawQuads(quads);
            break;
        }
        case DeferredOpKind::Decal: m_previousEffectDrawer->DrawDecal(op.decal); break;
        case DeferredOpKind::Circle: m_previousEffectDrawer->DrawCircle(op.circle); break;
        case DeferredOpKind::Plane: m_previousEffectDrawer->DrawPlane(op.plane); break;
        case DeferredOpKind::LegacyCall: MakeLegacyCall(op.legacyCall.call, op.legacyCall.argument); break;
        }
    }
    m_ops.clear();
    m_quadVertices.clear();
    m_keptArrays.clear();
    m_keptMeshLists.clear();
    m_keptClothGrids.clear();
    m_keptBones.clear();
}

}  // namespace Render::Drawing
