// The GPU path of a mesh draw: the mesh is cached in the renderer once under
// its key and drawn with the request's bone palette; scrolled meshes and
// meshes the renderer cannot cache are sent whole for this frame only.
#include <array>

#include "Core/Shell/FrameTiming.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Models/Drawing/Internal/MeshDrawPaths.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/GpuSkinPacking.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/BitmapRecord.h"

namespace Render::ModelDrawing::Internal {
namespace {

constexpr int kNoBitmap = 30000;

int TextureCoordinateMode(int flags)
{
    constexpr std::array<std::pair<int, int>, 9> kModes{{{MESH_FAST_SWEEP, 2},
                                                         {MESH_FOLLOWS_LIGHT, 3},
                                                         {MESH_SWIRL, 4},
                                                         {MESH_STRONG_SWIRL, 5},
                                                         {MESH_STRIPES, 6},
                                                         {MESH_VERY_SLOW_DRIFT, 7},
                                                         {MESH_OIL_SHEEN, 8},
                                                         {MESH_SLOW_DRIFT, 1},
                                                         {MESH_STILL_SHINE, 9}}};
    for (const auto& [flag, mode] : kModes)
        if (flags & flag)
            return mode;
    return 0;
}

template <typename T>
const T* At(const T* array, int count, int index)
{
    static const T kZero{};
    return array != nullptr && index >= 0 && index < count ? &array[index] : &kZero;
}

/// One skinned vertex per corner (three per triangle) of a legacy mesh.
std::span<const vaar::SkinnedVertex3D> LegacyCorners(const _Mesh_t& mesh, float u, float v)
{
    std::span<vaar::SkinnedVertex3D> out = GetRendererSkinnedVertexScratch(static_cast<std::size_t>(mesh.NumTriangles) * 3);
    std::size_t written = 0;
    for (int t = 0; t < mesh.NumTriangles; ++t) {
        const Triangle_t& triangle = mesh.Triangles[t];
        if (triangle.Polygon < 3)
            continue;
        for (int k = 0; k < 3; ++k) {
            const Vertex_t* vertex = At(mesh.Vertices, mesh.NumVertices, triangle.VertexIndex[k]);
            const Normal_t* normal = At(mesh.Normals, mesh.NumNormals, triangle.NormalIndex[k]);
            const TexCoord_t* uv = At(mesh.TexCoords, mesh.NumTexCoords, triangle.TexCoordIndex[k]);
            out[written++] = Models::PackBmdSkinnedVertex(vertex->Position, vertex->Node, normal->Normal, normal->Node,
                                                          uv->U + u, uv->V + v);
        }
    }
    return out.first(written);
}

}  // namespace

bool GpuEligible(const MeshDraw& draw, int cornerMode)
{
    const bool cornerFits = cornerMode == 1 || cornerMode == 2 || cornerMode == 64 || (draw.flags & MESH_SHINE_MASK);
    return cornerFits && draw.skin.bones != nullptr && !(draw.flags & (MESH_WAVE | MESH_BLACK));
}

std::optional<bool> DrawMeshOnGpu(const BMD& model, const MeshDraw& draw, const MeshDrawContext& context)
{
    const _Mesh_t& mesh = *context.mesh;
    const Models::Gltf::SkinnedModel* gltf = Models::Gltf::SkinnedModelOf(model);
    const Models::Gltf::LodMesh* lodMesh = nullptr;
    if (gltf != nullptr) {
        bool outOfRange = false;
        lodMesh = gltf->LodMeshFor(draw.lodLevel, draw.mesh, outOfRange);
        if (outOfRange)
            return std::nullopt;
        if (lodMesh != nullptr && draw.texture == -1 && context.cornerMode == 2) {
            const auto level = static_cast<std::size_t>(draw.lodLevel - 1);
            const auto slot = static_cast<std::size_t>(draw.mesh);
            if (level < gltf->lodTextures.size() && slot < gltf->lodTextures[level].size() &&
                gltf->lodTextures[level][slot] != kNoBitmap)
                BindTexture(gltf->lodTextures[level][slot]);
        }
    }

    const int mode = TextureCoordinateMode(draw.flags);
    const bool scroll = mode == 0 && context.scrolling;
    const float scrollU = scroll ? draw.scrollU : 0.0f;
    const float scrollV = scroll ? draw.scrollV : 0.0f;
    const std::uint32_t colour =
        PackColor(draw.lightColor[0] * context.lightFactor, draw.lightColor[1] * context.lightFactor,
                  draw.lightColor[2] * context.lightFactor, context.cornerAlpha);

    vaar::SkinningParameters parameters;
    const Models::PackedMesh* packed = nullptr;
    if (gltf != nullptr) {
        const int level = lodMesh != nullptr ? draw.lodLevel : 0;
        packed = Models::PackedWeightedMeshOf(*gltf, mesh, draw.mesh, level, lodMesh);
        const WeightedPalette palette = CurrentWeightedSkinPalette(*gltf, draw.skin);
        parameters.bonePalette = palette.data;
        parameters.bonePaletteFloats = palette.floats;
        parameters.paletteVersion = palette.version;
    } else {
        parameters.bonePalette = &draw.skin.bones[0][0][0];
        parameters.bonePaletteFloats = static_cast<std::size_t>(kMaxBones) * 12;
        parameters.paletteVersion = draw.skin.boneVersion;
    }
    for (int k = 0; k < 3; ++k) {
        parameters.bodyOrigin[k] = draw.origin[k];
        parameters.lightDirection[k] = draw.skin.lightVector[k];
    }
    parameters.bodyScale = draw.scale;
    parameters.boneScale = draw.skin.boneScale;
    parameters.restPoseScale = draw.skin.vertexScale;
    parameters.lightDirection[3] = Lighting::LightMood::Active().highlightKnee;
    parameters.textureCoordinateParameters[0] = scrollU;
    parameters.textureCoordinateParameters[1] = scrollV;
    const ShineClock clock = ShineClockAt(WorldTime);
    parameters.textureCoordinateParameter2 = clock.f;
    parameters.chromeParameters[0] = clock.t;
    parameters.chromeParameters[1] = clock.c;
    parameters.chromeParameters[2] = clock.s;
    parameters.chromeParameters[3] = clock.d;
    parameters.textureCoordinateMode = mode;
    parameters.applyBodyTransform = draw.skin.toWorld ? 1 : 0;
    parameters.lit = context.vertexLit ? 1 : 0;
    const bool skinOrHair = context.bitmap != nullptr && (context.bitmap->SkinMark || context.bitmap->HairMark);
    parameters.specular = skinOrHair ? 0.0f : model.SpecularStrength;
    if (gltf != nullptr && mode == 0) {
        const auto [bitmap, strength] = gltf->NormalMapTextureFor(draw.lodLevel, draw.mesh);
        parameters.normalMapTextureId = static_cast<std::uint32_t>(bitmap);
        parameters.normalMapStrength = strength;
    }

    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const void* key = packed != nullptr && !packed->vertices.empty() ? static_cast<const void*>(packed->vertices.data())
                                                                     : static_cast<const void*>(&mesh);
    if (!scroll) {
        if (renderer.IsSkinnedMeshCached(key))
            return renderer.RenderCachedSkinnedMesh(key, colour, 0, parameters);
        const bool cached = packed != nullptr ? renderer.CacheWeightedSkinnedMesh(key, WeightedCorners(*packed, 0, 0))
                                              : renderer.CacheSkinnedMesh(key, LegacyCorners(mesh, 0, 0));
        if (cached)
            return renderer.RenderCachedSkinnedMesh(key, colour, 0, parameters);
    }
    if (packed != nullptr)
        return renderer.RenderWeightedSkinnedTriangles(WeightedCorners(*packed, scrollU, scrollV), colour, 0,
                                                       parameters);
    return renderer.RenderSkinnedTriangles(LegacyCorners(mesh, scrollU, scrollV), colour, 0, parameters);
}

}  // namespace Render::ModelDrawing::Internal
