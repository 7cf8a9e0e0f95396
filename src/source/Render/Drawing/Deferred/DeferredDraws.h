#pragma once
// The deferred draw recorder: one object that is at once the model drawer,
// the effect drawer and the legacy call recorder. While it is installed it
// records every mesh, shadow, effect draw and legacy state call in arrival
// order, with private copies of the vertex, normal, intensity and bone data
// they point to (the legacy code reuses its scratch long before the frame
// ends). Flush puts back the channels that were active when it was created
// and replays the records through them in exactly the recorded order.
//
// Lifetime: created on the stack of a pass (it installs itself), flushed at
// the end of that pass or by its destructor. Recorders nest: one created
// inside another replays into the outer one, and must be flushed first.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Render/Drawing/LegacyCalls.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Renderer/RendererTypes.h"

namespace Render::Drawing {

enum class DeferredOpKind : std::uint8_t {
    Mesh = 0,
    Shadow = 1,
    State = 2,
    Sprite = 3,
    Quads = 4,
    Decal = 5,
    Circle = 6,
    Plane = 7,
    LegacyCall = 8,
};

/// A quads draw whose vertices were copied: `first` indexes the kept vertices.
struct KeptQuads {
    std::size_t first = 0;
    std::size_t count = 0;
    std::uint32_t texture = 0;
    bool triangles = false;
};

struct LegacyCallOp {
    LegacyCall call = LegacyCall::BindTexture;
    std::int32_t argument = 0;
};

/// One record: the tag selects the member that holds the payload.
struct DeferredOp {
    DeferredOpKind kind = DeferredOpKind::LegacyCall;
    bool bloomExcluded = false;
    union {
        ModelDrawing::MeshDraw mesh;
        ModelDrawing::ShadowDraw shadow;
        EffectDrawing::EffectState state;
        EffectDrawing::SpriteDraw sprite;
        KeptQuads quads;
        EffectDrawing::DecalDraw decal;
        EffectDrawing::CircleDraw circle;
        EffectDrawing::PlaneDraw plane;
        LegacyCallOp legacyCall;
    };
    DeferredOp() : legacyCall() {}
};

class DeferredDraws final : public ModelDrawing::ModelDrawer,
                            public EffectDrawing::EffectDrawer,
                            public LegacyCallRecorder {
public:
    DeferredDraws();
    ~DeferredDraws() override;
    DeferredDraws(const DeferredDraws&) = delete;
    DeferredDraws& operator=(const DeferredDraws&) = delete;

    [[nodiscard]] bool DrawsLater() const override { return true; }
    void DrawMesh(const ModelDrawing::MeshDraw& draw) override;
    void DrawShadow(const ModelDrawing::ShadowDraw& draw) override;
    void SetState(const EffectDrawing::EffectState& state) override;
    void DrawSprite(const EffectDrawing::SpriteDraw& sprite) override;
    void DrawQuads(const EffectDrawing::QuadsDraw& quads) override;
    void DrawDecal(const EffectDrawing::DecalDraw& decal) override;
    void DrawCircle(const EffectDrawing::CircleDraw& circle) override;
    void DrawPlane(const EffectDrawing::PlaneDraw& plane) override;
    void RecordLegacyCall(LegacyCall call, std::int32_t argument) override;

    /// A copy of `count` floats, alive until the flush.
    [[nodiscard]] const float* Keep(const float* source, std::size_t count);
    /// Points the skin at a kept copy of its palette (one per palette and version).
    void KeepBones(ModelDrawing::ModelSkin& skin);
    /// Puts the previous channels back and replays the records in order;
    /// only the first call does anything.
    void Flush();

    [[nodiscard]] const std::vector<DeferredOp>& Ops() const { return m_ops; }
    [[nodiscard]] std::size_t KeptBoneCopies() const { return m_keptBones.size(); }

private:
    void Append(DeferredOp op);

    std::vector<DeferredOp> m_ops;
    std::vector<vaar::Vertex3D> m_quadVertices;
    std::vector<std::unique_ptr<float[]>> m_keptArrays;
    std::map<std::pair<const void*, std::uint32_t>, const float*> m_keptBones;
    std::vector<std::unique_ptr<ModelDrawing::CpuShadowMesh[]>> m_keptMeshLists;
    std::vector<std::unique_ptr<ModelDrawing::ClothShadow[]>> m_keptClothGrids;
    ModelDrawing::ModelDrawer* m_previousModelDrawer = nullptr;
    EffectDrawing::EffectDrawer* m_previousEffectDrawer = nullptr;
    LegacyCallRecorder* m_previousRecorder = nullptr;
    bool m_flushed = false;
};

}  // namespace Render::Drawing
