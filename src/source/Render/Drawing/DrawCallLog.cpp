#include "Render/Drawing/DrawCallLog.h"

#include <cstdio>
#include <initializer_list>
#include <span>

#include "Core/Hash/Fnv1aHash.h"

namespace Render::Drawing {
namespace {

using Core::Hash::Fnv1aHash;
using Core::Hash::Fnv1aHashOf;

// Floats are written as C's "%f" of the value widened to double.
void AppendFloat(std::string& out, float value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    if (length > 0)
        out.append(buffer, static_cast<std::size_t>(length) < sizeof buffer ? static_cast<std::size_t>(length)
                                                                              : sizeof buffer - 1);
}

void AppendFlag(std::string& out, bool value)
{
    out.push_back(value ? '1' : '0');
}

template <typename T>
std::uint64_t HashField(const T& field, std::uint64_t value)
{
    return Fnv1aHash(std::as_bytes(std::span<const T, 1>(&field, 1)), value);
}

std::string MatrixHashText(char operation, const float* matrix16)
{
    std::string text(" ");
    text.push_back(operation);
    text += std::to_string(Fnv1aHashOf(std::span<const float>(matrix16, 16)));
    return text;
}

std::string VectorText(char operation, std::initializer_list<float> values)
{
    std::string text(" ");
    text.push_back(operation);
    bool first = true;
    for (const float value : values) {
        if (!first)
            text.push_back(',');
        first = false;
        AppendFloat(text, value);
    }
    return text;
}

}  // namespace

std::uint64_t HashOf(const vaar::SkinningParameters& p)
{
    std::uint64_t value = Core::Hash::kFnv1aStart;
    // A palette pointer of null with a non-zero count would be read out of
    // nothing; such a palette counts as empty.
    if (p.bonePalette != nullptr)
        value = Fnv1aHashOf(std::span<const float>(p.bonePalette, p.bonePaletteFloats), value);
    value = HashField(p.bodyOrigin, value);
    value = HashField(p.bodyScale, value);
    value = HashField(p.boneScale, value);
    value = HashField(p.restPoseScale, value);
    value = HashField(p.lightDirection, value);
    value = HashField(p.textureCoordinateParameters, value);
    value = HashField(p.chromeParameters, value);
    value = HashField(p.textureCoordinateParameter2, value);
    value = HashField(p.textureCoordinateMode, value);
    value = HashField(p.applyBodyTransform, value);
    value = HashField(p.lit, value);
    value = HashField(p.specular, value);
    value = HashField(p.normalMapTextureId, value);
    value = HashField(p.normalMapStrength, value);
    return value;
}

DrawCallLog::~DrawCallLog() = default;

std::string DrawCallLog::State() const
{
    std::string text;
    text.reserve(200);
    text += " | blend ";
    text += std::to_string(m_blendMode);
    text += " depth ";
    AppendFlag(text, m_depthTest);
    AppendFlag(text, m_depthMask);
    text += " cull ";
    AppendFlag(text, m_cullFace);
    text += " alphaTest ";
    AppendFlag(text, m_alphaTest);
    text += " alphaRef ";
    AppendFloat(text, m_alphaRef);
    text += " texture ";
    AppendFlag(text, m_texture2D);
    text += ' ';
    text += std::to_string(m_boundTexture);
    text += " mode ";
    text += std::to_string(m_texEnvMode);
    text += " fog ";
    AppendFlag(text, m_fogEnabled);
    text += " bloomExcluded ";
    AppendFlag(text, m_bloomExclusionDepth > 0);
    text += " worldLit ";
    AppendFlag(text, m_worldLitDepth > 0);
    text += " groundShadow ";
    AppendFlag(text, m_groundShadowDepth[0] > 0);
    AppendFlag(text, m_groundShadowDepth[1] > 0);
    text += " characters ";
    AppendFlag(text, m_characterDrawDepth > 0);
    text += " noSunCasters ";
    AppendFlag(text, m_noSunCasterDepth > 0);
    text += " reorderable ";
    text += std::to_string(m_reorderableDepth);
    text += " matrix";
    text += m_matrixText.back();
    return text;
}

void DrawCallLog::Note(std::string_view name, std::int64_t textureId, std::uint64_t hash)
{
    std::string line(name);
    line += ' ';
    line += std::to_string(textureId);
    line += ' ';
    line += std::to_string(hash);
    line += State();
    lines.push_back(std::move(line));
}

void DrawCallLog::Skinned(std::string_view name, std::uint64_t meshHash, std::uint32_t color, std::uint32_t textureId,
                          const vaar::SkinningParameters& parameters)
{
    std::string line(name);
    line += ' ';
    line += std::to_string(textureId);
    line += ' ';
    line += std::to_string(color);
    line += ' ';
    line += std::to_string(meshHash);
    line += ' ';
    line += std::to_string(HashOf(parameters));
    line += State();
    lines.push_back(std::move(line));
}

void DrawCallLog::RenderQuad2D(std::span<const vaar::Vertex2D> vertices, std::uint32_t textureId)
{
    Note("Quad2D", textureId, Fnv1aHashOf(vertices));
}

void DrawCallLog::RenderTriangles(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId)
{
    Note("Triangles", textureId, Fnv1aHashOf(vertices));
}

void DrawCallLog::RenderQuad3D(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId)
{
    Note("Quad3D", textureId, Fnv1aHashOf(vertices));
}

bool DrawCallLog::RenderSkinnedTriangles(std::span<const vaar::SkinnedVertex3D> vertices, std::uint32_t color,
                                         std::uint32_t textureId, const vaar::SkinningParameters& parameters)
{
    Skinned("Skinned", Fnv1aHashOf(vertices), color, textureId, parameters);
    return true;
}

bool DrawCallLog::RenderWeightedSkinnedTriangles(std::span<const vaar::SkinnedWeightedVertex3D> vertices,
                                                 std::uint32_t color, std::uint32_t textureId,
                                                 const vaar::SkinningParameters& parameters)
{
    Skinned("WeightedSkinned", Fnv1aHashOf(vertices), color, textureId, parameters);
    return true;
}

bool DrawCallLog::IsSkinnedMeshCached(const void* meshKey) const
{
    return m_meshHashes.contains(meshKey);
}

bool DrawCallLog::CacheSkinnedMesh(const void* meshKey, std::span<const vaar::SkinnedVertex3D> vertices)
{
    m_meshHashes[meshKey] = Fnv1aHashOf(vertices);
    return true;
}

bool DrawCallLog::CacheWeightedSkinnedMesh(const void* meshKey, std::span<const vaar::SkinnedWeightedVertex3D> vertices)
{
    m_meshHashes[meshKey] = Fnv1aHashOf(vertices);
    return true;
}

bool DrawCallLog::RenderCachedSkinnedMesh(const void* meshKey, std::uint32_t color, std::uint32_t textureId,
                                          const vaar::SkinningParameters& parameters)
{
    const auto found = m_meshHashes.find(meshKey);
    if (found == m_meshHashes.end())
        return false;
    Skinned("CachedSkinned", found->second, color, textureId, parameters);
    return true;
}

bool DrawCallLog::RenderCachedSkinnedShadow(const void*, std::uint32_t, const vaar::SkinningParameters&,
                                            const vaar::ShadowProjection&)
{
    // Answering false makes the model code build the shadow triangles
    // itself; they arrive here as ordinary triangle lines.
    return false;
}

bool DrawCallLog::SetTerrainHeights(std::span<const float>, std::span<const std::uint16_t>, std::uint32_t)
{
    return false;
}

void DrawCallLog::RenderQuadStrip(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId)
{
    Note("Strip", textureId, Fnv1aHashOf(vertices));
}

void DrawCallLog::SetBlendMode(vaar::BlendMode mode)
{
    m_blendMode = static_cast<std::uint8_t>(mode);
}

void DrawCallLog::DisableBlend()
{
    m_blendMode = -1;
}

void DrawCallLog::SetDepthTest(bool on)
{
    m_depthTest = on;
}

void DrawCallLog::SetDepthMask(bool on)
{
    m_depthMask = on;
}

void DrawCallLog::SetCullFace(bool on)
{
    m_cullFace = on;
}

void DrawCallLog::SetAlphaTest(bool on)
{
    m_alphaTest = on;
}

void DrawCallLog::SetTexture2D(bool on)
{
    m_texture2D = on;
}

void DrawCallLog::SetFogEnabled(bool on)
{
    m_fogEnabled = on;
}

void DrawCallLog::BindTexture(std::int32_t textureId)
{
    m_boundTexture = textureId;
}

void DrawCallLog::SetFog(const vaar::FogParams&) {}
void DrawCallLog::BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void DrawCallLog::EndScene() {}
void DrawCallLog::Begin2DPass() {}
void DrawCallLog::End2DPass() {}
void DrawCallLog::ClearScreen() {}

void DrawCallLog::BeginBloomExclusion()
{
    ++m_bloomExclusionDepth;
}

void DrawCallLog::EndBloomExclusion()
{
    --m_bloomExclusionDepth;
}

void DrawCallLog::BeginWorldLitGeometry()
{
    ++m_worldLitDepth;
}

void DrawCallLog::EndWorldLitGeometry()
{
    --m_worldLitDepth;
}

void DrawCallLog::BeginGroundShadow(vaar::GroundShadowSource source)
{
    const auto index = static_cast<std::size_t>(source);
    if (index < m_groundShadowDepth.size())
        ++m_groundShadowDepth[index];
}

void DrawCallLog::EndGroundShadow(vaar::GroundShadowSource source)
{
    const auto index = static_cast<std::size_t>(source);
    if (index < m_groundShadowDepth.size())
        --m_groundShadowDepth[index];
}

void DrawCallLog::BeginCharacterDraws()
{
    ++m_characterDrawDepth;
}

void DrawCallLog::EndCharacterDraws()
{
    --m_characterDrawDepth;
}

void DrawCallLog::BeginNoSunCasters()
{
    ++m_noSunCasterDepth;
}

void DrawCallLog::EndNoSunCasters()
{
    --m_noSunCasterDepth;
}

bool DrawCallLog::IsBloomExcluded() const
{
    return m_bloomExclusionDepth > 0;
}

void DrawCallLog::RenderLines(std::span<const vaar::Vertex3D> vertices, std::uint32_t textureId)
{
    Note("Lines", textureId, Fnv1aHashOf(vertices));
}

std::size_t DrawCallLog::BeginReorderableDraws()
{
    return static_cast<std::size_t>(m_reorderableDepth++);
}

void DrawCallLog::EndReorderableDraws(std::size_t token)
{
    m_reorderableDepth = token;
}

void DrawCallLog::PushMatrix()
{
    m_matrixText.push_back(m_matrixText.back());
}

void DrawCallLog::PopMatrix()
{
    if (m_matrixText.size() > 1)
        m_matrixText.pop_back();
    else
        m_matrixText.back() = " camera";
}

void DrawCallLog::LoadIdentity()
{
    m_matrixText.back().clear();
}

void DrawCallLog::Translate(float x, float y, float z)
{
    m_matrixText.back() += VectorText('T', {x, y, z});
}

void DrawCallLog::Rotate(float degrees, float x, float y, float z)
{
    m_matrixText.back() += VectorText('R', {degrees, x, y, z});
}

void DrawCallLog::Scale(float x, float y, float z)
{
    m_matrixText.back() += VectorText('S', {x, y, z});
}

void DrawCallLog::MultMatrix(const float* matrix16)
{
    // A null matrix transforms nothing, as in the GPU renderer.
    if (matrix16 != nullptr)
        m_matrixText.back() += MatrixHashText('M', matrix16);
}

void DrawCallLog::LoadMatrix(const float* matrix16)
{
    if (matrix16 != nullptr)
        m_matrixText.back() = MatrixHashText('L', matrix16);
}

void DrawCallLog::SetAlphaFunc(std::int32_t, float reference)
{
    m_alphaRef = reference;
}

void DrawCallLog::SetTexEnv(std::int32_t, std::int32_t, std::int32_t value)
{
    m_texEnvMode = value;
}

}  // namespace Render::Drawing
