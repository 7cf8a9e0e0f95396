// Model drawing: whole-model and scripted draws, request packing, the mesh
// and material choice and the render state of one mesh draw; the GPU and
// CPU halves are MeshDrawGpu.cpp and MeshDrawCpu.cpp.
#include "Render/Models/Drawing/ModelDraw.h"

#include <optional>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Drawing/Internal/MeshDrawPaths.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererScopes.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TextureScript.h"

using namespace Render::ModelDrawing;

namespace Render::ModelDrawing {

MaterialKind ResolveMaterial(int flags, int blendMesh, const _Mesh_t* mesh, const BITMAP_t* bitmap, int& cornerMode)
{
    if (flags & MESH_FLAT_COLOR) {
        cornerMode = 1;
        return MaterialKind::FlatColor;
    }
    if (flags & MESH_SHINE_MASK) {
        const bool noBlend = mesh != nullptr && ((mesh->Script != nullptr && mesh->Script->noBlend) || mesh->NoneBlend);
        if (noBlend)
            return MaterialKind::None;
        cornerMode = (flags & MESH_OIL_SHEEN) ? 0x8000 : (flags & MESH_SWIRL) ? 0x1000 : 4;
        return MaterialKind::Shine;
    }
    if (blendMesh < -1 || (mesh != nullptr && blendMesh == mesh->Texture)) {
        cornerMode = 2;
        return MaterialKind::BlendMesh;
    }
    if (flags & MESH_TEXTURE) {
        cornerMode = 2;
        return MaterialKind::Textured;
    }
    if (flags & MESH_GLOW) {
        if (bitmap != nullptr && bitmap->Components == 4)
            return MaterialKind::None;
        cornerMode = 64;
        return MaterialKind::GlowOnly;
    }
    cornerMode = 2;
    return MaterialKind::Plain;
}

}  // namespace Render::ModelDrawing

namespace {

bool IsRgba(const BITMAP_t* bitmap)
{
    return bitmap != nullptr && bitmap->Components == 4;
}

void ApplyState(const MeshDraw& draw, MaterialKind kind, int bitmapIndex, const BITMAP_t* bitmap)
{
    const int flags = draw.flags;
    switch (kind) {
    case MaterialKind::FlatColor:
        if (flags & MESH_GLOW)
            EnableAlphaBlend();
        else if (flags & MESH_DARKEN)
            EnableAlphaBlendMinus();
        else
            DisableAlphaBlend();
        if (flags & MESH_NO_DEPTH_TEST)
            DisableDepthTest();
        DisableTexture(false);
        if (draw.alpha < 0.99f)
            EnableAlphaTest(true);
        break;
    case MaterialKind::Shine:
        if (flags & MESH_ADDITIVE_SHINE_MASK)
            EnableAlphaBlend();
        else if (flags & MESH_DARKEN)
            EnableAlphaBlendMinus();
        else if (flags & MESH_LIGHT_MAP)
            EnableLightMap();
        else if (draw.alpha >= 0.99f)
            DisableAlphaBlend();
        else
            EnableAlphaTest(true);
        if (flags & MESH_NO_DEPTH_TEST)
            DisableDepthTest();
        if (draw.texture != -1)
            BindTexture(bitmapIndex);
        else if (flags & (MESH_FAST_SWEEP | MESH_FOLLOWS_LIGHT | MESH_SWIRL))
            BindTexture(kChrome02Bitmap);
        else if (flags & MESH_STRIPES)
            BindTexture(kChrome06Bitmap);
        else if (flags & MESH_SLOW_DRIFT)
            BindTexture(kChrome01Bitmap);
        else if (flags & MESH_STILL_SHINE)
            BindTexture(kShiny01Bitmap);
        break;
    case MaterialKind::BlendMesh:
        BindTexture(bitmapIndex);
        if (flags & MESH_DARKEN)
            EnableAlphaBlendMinus();
        else
            EnableAlphaBlend();
        if (flags & MESH_NO_DEPTH_TEST)
            DisableDepthTest();
        break;
    case MaterialKind::Textured:
        BindTexture(bitmapIndex);
        if (flags & MESH_GLOW)
            EnableAlphaBlend();
        else if (flags & MESH_DARKEN)
            EnableAlphaBlendMinus();
        else if (draw.alpha < 0.99f || IsRgba(bitmap))
            EnableAlphaTest(true);
        else
            DisableAlphaBlend();
        if (flags & MESH_NO_DEPTH_TEST)
            DisableDepthTest();
        break;
    case MaterialKind::GlowOnly:
        EnableAlphaBlend();
        DisableTexture(false);
        DisableDepthMask();
        if (flags & MESH_NO_DEPTH_TEST)
            DisableDepthTest();
        break;
    case MaterialKind::Plain:
    case MaterialKind::None:
        break;
    }
    if ((flags & MESH_CULL_BACK) && !IsRgba(bitmap)) {
        EnableCullFace();
        EnableDepthMask();
    }
    if (flags & MESH_NO_CULL)
        DisableCullFace();
}

bool ScriptScrolls(const _Mesh_t& mesh)
{
    return mesh.Script != nullptr && mesh.Script->scroll != 0;
}

}  // namespace

ModelSkin BMD::CurrentSkin() const
{
    ModelSkin skin;
    skin.bones = SkinBones;
    skin.boneVersion = static_cast<std::uint32_t>(g_BoneTransformVersion);
    skin.boneScale = SkinBoneScale;
    skin.vertexScale = VertexScale;
    skin.toWorld = SkinToWorld;
    for (int k = 0; k < 3; ++k)
        skin.lightVector[k] = LightVector[k];
    return skin;
}

void BMD::BeginRender(float) const
{
    vaar::GetRenderer().PushMatrix();
}

void BMD::EndRender() const
{
    vaar::GetRenderer().PopMatrix();
}

bool BMD::IsMeshHidden(int mesh, int hiddenMesh) const
{
    if (mesh == hiddenMesh)
        return true;
    if (Meshes == nullptr || mesh < 0 || mesh >= NumMeshes || Meshes[mesh].Script == nullptr)
        return false;
    return Meshes[mesh].Script->hidden != 0;
}

bool BMD::IsMeshGlowing(int mesh, int glowMesh) const
{
    if (mesh == glowMesh)
        return true;
    if (Meshes == nullptr || mesh < 0 || mesh >= NumMeshes || Meshes[mesh].Script == nullptr)
        return false;
    return Meshes[mesh].Script->glow != 0;
}

void BMD::RenderBody(int flags, float alpha, int blendMesh, float blendMeshLight, float scrollU, float scrollV,
                     int hiddenMesh, int texture)
{
    if (NumMeshes <= 0 || Meshes == nullptr)
        return;
    BeginRender(alpha);
    for (int i = 0; i < NumMeshes; ++i) {
        if (!IsMeshHidden(i, hiddenMesh))
            RenderScriptedMesh(i, flags, alpha, blendMesh, blendMeshLight, scrollU, scrollV, texture);
    }
    EndRender();
}

void BMD::RenderScriptedMesh(int mesh, int flags, float alpha, int blendMesh, float blendMeshLight, float scrollU,
                             float scrollV, int texture)
{
    const TextureScript* script =
        Meshes != nullptr && mesh >= 0 && mesh < NumMeshes ? Meshes[mesh].Script : nullptr;
    if (script == nullptr) {
        RenderMesh(mesh, flags, alpha, blendMesh, blendMeshLight, scrollU, scrollV, texture);
        return;
    }
    const int blend = script->glow ? mesh : blendMesh;
    RenderMesh(mesh, flags, alpha, blend, blendMeshLight, scrollU, scrollV, texture);
    if (script->doublePass == 1 || script->doublePass == 2) {
        DisableAlphaBlend();
        const int second = script->doublePass == 1 ? (MESH_FLAT_COLOR | MESH_BLACK) : (MESH_TEXTURE | MESH_BLACK);
        RenderMesh(mesh, second, alpha, blend, blendMeshLight, scrollU, scrollV, -1);
    }
}

void BMD::RenderMesh(int mesh, int flags, float alpha, int blendMesh, float blendMeshLight, float scrollU,
                     float scrollV, int texture)
{
    MeshDraw draw;
    draw.model = this;
    draw.mesh = mesh;
    draw.flags = flags;
    draw.alpha = alpha;
    draw.blendMesh = blendMesh;
    draw.blendMeshLight = blendMeshLight;
    draw.scrollU = scrollU;
    draw.scrollV = scrollV;
    draw.texture = texture;
    draw.origin[0] = Origin[0];
    draw.origin[1] = Origin[1];
    draw.origin[2] = Origin[2];
    draw.scale = Scale;
    draw.lightingOn = LightingOn;
    draw.itemView = ItemView;
    draw.scrolledMesh = static_cast<std::int8_t>(ScrolledMesh);
    draw.lodLevel = LodLevel;
    draw.skin = CurrentSkin();
    if (DimsLight(draw)) {
        // Kept in the model on purpose: later draws of it see the dimmed
        // colour until its owner sets the colour again.
        for (float& channel : LightColor)
            channel *= alpha;
    }
    for (int k = 0; k < 3; ++k)
        draw.lightColor[k] = LightColor[k];

    ModelDrawer& drawer = ActiveModelDrawer();
    bool needsNormals = false;
    // Only meshes that fit the CPU rows have kept positions; the others are
    // not drawn on the CPU path.
    const bool fitsRows = Meshes != nullptr && mesh >= 0 && mesh < NumMeshes && mesh < kCpuSkinMeshes &&
                          Meshes[mesh].NumVertices <= kCpuSkinVertices && Meshes[mesh].NumNormals <= kCpuSkinVertices;
    if (drawer.DrawsLater() && fitsRows && DrawsOnCpu(draw, needsNormals)) {
        EnsureCpuVertices(mesh);
        draw.vertices = VertexTransform[mesh][0];
        draw.vertexCount = Meshes[mesh].NumVertices;
        if (needsNormals) {
            EnsureCpuNormals(mesh);
            draw.normals = NormalTransform[mesh][0];
            draw.intensities = IntensityTransform[mesh];
            draw.normalCount = Meshes[mesh].NumNormals;
        }
    }
    drawer.DrawMesh(draw);
}

const _Mesh_t* BMD::DrawnMesh(const MeshDraw& draw, int& bitmapIndex, BITMAP_t*& bitmap) const
{
    bitmap = nullptr;
    bitmapIndex = 0;
    if (Meshes == nullptr || draw.mesh < 0 || draw.mesh >= NumMeshes || Meshes[draw.mesh].NumTriangles <= 0 ||
        Meshes[draw.mesh].Triangles == nullptr)
        return nullptr;
    const _Mesh_t& mesh = Meshes[draw.mesh];
    int index = 0;
    if (TextureBitmaps != nullptr && mesh.Texture >= 0)
        index = TextureBitmaps[mesh.Texture];
    if (index == kHiddenTextureBitmap)
        return nullptr;
    if (index == kFirstWaterBitmap)
        index = kFirstWaterBitmap + WaterTextureNumber;
    if (draw.texture != -1)
        index = draw.texture;
    bitmap = Bitmaps.GetTexture(static_cast<std::uint32_t>(index));
    bitmapIndex = index;
    if (draw.itemView && bitmap != nullptr && (bitmap->SkinMark || bitmap->HairMark))
        return nullptr;
    return &mesh;
}

bool BMD::DimsLight(const MeshDraw& draw) const
{
    if (draw.alpha >= 0.99f || (draw.flags & MESH_FLAT_COLOR) || !(draw.flags & MESH_SHINE_MASK) ||
        !(draw.flags & MESH_ADDITIVE_SHINE_MASK))
        return false;
    int bitmapIndex = 0;
    BITMAP_t* bitmap = nullptr;
    const _Mesh_t* mesh = DrawnMesh(draw, bitmapIndex, bitmap);
    if (mesh == nullptr)
        return false;
    return (mesh->Script == nullptr || !mesh->Script->noBlend) && !mesh->NoneBlend;
}

bool BMD::DrawsOnCpu(const MeshDraw& draw, bool& needsNormals) const
{
    needsNormals = false;
    int bitmapIndex = 0;
    BITMAP_t* bitmap = nullptr;
    const _Mesh_t* mesh = DrawnMesh(draw, bitmapIndex, bitmap);
    if (mesh == nullptr)
        return false;
    int cornerMode = 0;
    const MaterialKind kind = ResolveMaterial(draw.flags, draw.blendMesh, mesh, bitmap, cornerMode);
    if (kind == MaterialKind::None)
        return false;
    const bool lit = draw.lightingOn && draw.mesh != draw.scrolledMesh;
    needsNormals = (lit && kind != MaterialKind::BlendMesh && cornerMode == 2) || (draw.flags & MESH_NORMALS_MASK);
    if (!Internal::GpuEligible(draw, cornerMode))
        return true;
    return !vaar::GetRenderer().UsesGpuSkinning();
}

void BMD::DrawMesh(const MeshDraw& draw) const
{
    Internal::MeshDrawContext context;
    BITMAP_t* bitmap = nullptr;
    context.mesh = DrawnMesh(draw, context.bitmapIndex, bitmap);
    if (context.mesh == nullptr)
        return;
    context.bitmap = bitmap;
    const _Mesh_t& mesh = *context.mesh;
    context.scrolling = (ScriptScrolls(mesh) || draw.mesh == draw.scrolledMesh || draw.mesh == draw.blendMesh) &&
                        (draw.scrollU != 0.0f || draw.scrollV != 0.0f);
    const bool lit = draw.lightingOn && draw.mesh != draw.scrolledMesh;
    context.kind = ResolveMaterial(draw.flags, draw.blendMesh, &mesh, bitmap, context.cornerMode);
    if (context.kind == MaterialKind::None)
        return;
    std::optional<vaar::BloomExclusionScope> bloom;
    if (context.kind == MaterialKind::Shine)
        bloom.emplace();
    ApplyState(draw, context.kind, context.bitmapIndex, bitmap);

    if (context.kind == MaterialKind::BlendMesh) {
        context.lightFactor = draw.blendMeshLight;
        context.cornerAlpha = 1.0f;
    } else if (draw.mesh == draw.scrolledMesh) {
        context.lightFactor = 1.0f;
        context.cornerAlpha = 1.0f;
    } else {
        context.lightFactor = 1.0f;
        context.cornerAlpha = draw.alpha;
    }
    context.vertexLit = lit && context.kind != MaterialKind::BlendMesh && context.cornerMode == 2;

    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    if (Internal::GpuEligible(draw, context.cornerMode) && renderer.UsesGpuSkinning()) {
        const std::optional<bool> taken = Internal::DrawMeshOnGpu(*this, draw, context);
        if (taken.has_value())
            FrameProfiler::AddToCounter(*taken ? FrameProfiler::Counter::GpuSkinningSubmissions
                                               : FrameProfiler::Counter::GpuSkinningFailures);
        return;
    }
    FrameProfiler::AddToCounter(FrameProfiler::Counter::CpuSkinningIneligible);
    Internal::DrawMeshOnCpu(*this, draw, context);
}
