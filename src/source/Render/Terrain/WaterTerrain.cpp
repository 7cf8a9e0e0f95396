#include "Render/Terrain/WaterTerrain.h"

#include <algorithm>
#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

std::unique_ptr<CSWaterTerrain> s_water;

std::uint32_t Byte(float v)
{
    if (!(v > 0.0f)) {
        return 0;
    }
    if (v > 1.0f) {
        return 255;
    }
    return static_cast<std::uint32_t>(v * 255.0f);
}

int HeroColumn()
{
    return Hero != nullptr ? Hero->PositionX : 0;
}

int HeroRow()
{
    return Hero != nullptr ? Hero->PositionY : 0;
}

}  // namespace

CSWaterTerrain::CSWaterTerrain(int world)
    : m_world(world),
      m_waveHeights{std::vector<std::int32_t>(kCells, 0), std::vector<std::int32_t>(kCells, 0)},
      m_baseWaveA(kCells, 0),
      m_baseWaveB(kCells, 0),
      m_vertices(kPatch * kPatch),
      m_normals(kPatch * kPatch),
      m_coords(kPatch * kPatch),
      m_indices(kPatch * kPatch * 6, 0)
{
    Init();
}

void CSWaterTerrain::Init()
{
    m_lightDirection[0] = 1.0f;
    m_lightDirection[1] = -1.0f;
    m_lightDirection[2] = 1.0f;
}

float CSWaterTerrain::SurfaceHeight(int cell) const
{
    const auto i = static_cast<std::size_t>(cell);
    return ((static_cast<float>(m_baseWaveA[i] + 350) + static_cast<float>(m_baseWaveB[i] + 350)) * 0.5f +
            static_cast<float>(m_waveHeights[m_currentBuffer][i] + 350)) *
           0.5f;
}

void CSWaterTerrain::addSineWave(int x, int y, int radiusX, int radiusY, int height)
{
    if (radiusY <= 0 || height == 0 || radiusX <= 0) {
        return;
    }
    const float k = (1024.0f / static_cast<float>(radiusX)) * (1024.0f / static_cast<float>(radiusX));
    if (x < 0) {
        x = Random::RangeInt(radiusX + 1, std::max(radiusX + 1, 255 - radiusX));
    }
    if (y < 0) {
        y = Random::RangeInt(radiusY + 1, std::max(radiusY + 1, 255 - radiusY));
    }
    const int rowEnd = y + radiusY <= 255 ? radiusY : 255 - y;
    const int columnEnd = x + radiusX <= 255 ? radiusX : 255 - x;
    std::vector<std::int32_t>& field = m_waveHeights[m_currentBuffer];
    for (int i = std::max(-radiusY, 1 - y); i < rowEnd; ++i) {
        for (int j = std::max(-radiusX, 1 - x); j < columnEnd; ++j) {
            const int t = i * i + j * j;
            if (t >= radiusX * radiusY) {
                continue;
            }
            const double d = std::cos(std::sqrt(static_cast<float>(t) * k));
            auto v = static_cast<std::int64_t>((d + 65535.0) * static_cast<double>(height));
            v >>= 19;
            field[static_cast<std::size_t>((y + i) * kSize + (x + j))] +=
                static_cast<std::int32_t>(static_cast<float>(v) * FPS_ANIMATION_FACTOR);
        }
    }
}

void CSWaterTerrain::SpawnAmbientWave(double worldTime)
{
    if (worldTime - m_lastAmbientWaveTime < 1600.0) {
        return;
    }
    const int x = static_cast<int>(2.0f * static_cast<float>(HeroColumn())) + Random::RangeInt(-15, 14);
    const int y = 2 * HeroRow() + 25;
    addSineWave(x, y, 20, 2, 2000);
    m_lastAmbientWaveTime = worldTime;
}

void CSWaterTerrain::calcBaseWave()
{
    const int cx = 2 * HeroColumn();
    const int cy = 2 * HeroRow();
    const double t = WorldTime;
    for (int row = std::max(0, cy - 50); row < std::min(cy + 50, kSize); ++row) {
        for (int column = std::max(0, cx - 50); column < std::min(cx + 50, kSize); ++column) {
            const auto fx = static_cast<float>(column);
            const auto fy = static_cast<float>(row);
            const auto a = static_cast<int>(std::sin(static_cast<double>(0.1f * fy) + 0.005f * t + static_cast<double>(0.1f * fx)) * 50.0);
            const auto b = static_cast<int>(std::sin(static_cast<double>(0.5f * fy) + 0.001f * t + static_cast<double>(0.5f * fx)) * 25.0);
            const auto i = static_cast<std::size_t>(row * kSize + column);
            m_baseWaveA[i] = static_cast<std::int32_t>(
                a - std::sin(static_cast<double>(0.1f * fx) + 0.003f * t + static_cast<double>(0.5f * fy)) * 50.0);
            m_baseWaveB[i] = static_cast<std::int32_t>(
                b - std::sin(static_cast<double>(fx) + 0.002f * t + static_cast<double>(0.3f * fy)) * 25.0);
        }
    }
}

void CSWaterTerrain::calcWave()
{
    std::vector<std::int32_t>& next = m_waveHeights[m_currentBuffer];
    const std::vector<std::int32_t>& previous = m_waveHeights[1 - m_currentBuffer];
    for (int row = 1; row < kSize - 1; ++row) {
        for (int column = 1; column < kSize - 1; ++column) {
            const auto i = static_cast<std::size_t>(row * kSize + column);
            const std::int32_t s = (previous[i - kSize] + previous[i + kSize] + previous[i - 1] + previous[i + 1]) >> 1;
            const auto v = static_cast<std::int32_t>(static_cast<float>(s - next[i]) * FPS_ANIMATION_FACTOR);
            next[i] = v - (v >> 4);
        }
    }
}

void CSWaterTerrain::Update()
{
    if (!InItsWorld()) {
        return;
    }
    SpawnAmbientWave(WorldTime);
    m_currentBuffer = 1 - m_currentBuffer;
    calcWave();
    calcBaseWave();
}

void CSWaterTerrain::CreateTerrain(int centerColumn, int centerRow)
{
    m_indexCount = 0;
    for (int n = 0; n < kPatch; ++n) {
        for (int j = 0; j < kPatch; ++j) {
            const int column = centerColumn - 25 + j;
            const int row = centerRow - 15 + n;
            auto& p = m_vertices[static_cast<std::size_t>(kPatch * n + j)];
            p[0] = 50.0f * static_cast<float>(column);
            p[1] = 50.0f * static_cast<float>(row);
            const bool inside = column >= 0 && column < kSize && row >= 0 && row < kSize;
            p[2] = inside ? SurfaceHeight(row * kSize + column) : 350.0f;
            m_normals[static_cast<std::size_t>(kPatch * n + j)] = {0.0f, 0.0f, 0.0f};
        }
    }
    for (int n = 0; n <= 40; ++n) {
        for (int j = 0; j <= 40; ++j) {
            const int v = kPatch * n + j;
            const bool same = (j % 2) == (n % 2);
            const int quad[6] = {v, v + 1, v + 43, v, v + 43, v + 42};
            const int other[6] = {v, v + 1, v + 42, v + 1, v + 43, v + 42};
            for (int k = 0; k < 6; ++k) {
                m_indices[static_cast<std::size_t>(m_indexCount++)] = same ? quad[k] : other[k];
            }
        }
    }
    std::vector<int> faces(kPatch * kPatch, 0);
    for (int t = 0; t < m_indexCount; t += 3) {
        const int a = m_indices[static_cast<std::size_t>(t)];
        const int b = m_indices[static_cast<std::size_t>(t + 1)];
        const int c = m_indices[static_cast<std::size_t>(t + 2)];
        float normal[3] = {0.0f, 0.0f, 0.0f};
        FaceNormalize(m_vertices[static_cast<std::size_t>(a)].data(), m_vertices[static_cast<std::size_t>(b)].data(),
                      m_vertices[static_cast<std::size_t>(c)].data(), normal);
        for (const int corner : {a, b, c}) {
            for (int k = 0; k < 3; ++k) {
                m_normals[static_cast<std::size_t>(corner)][static_cast<std::size_t>(k)] += normal[k];
            }
            ++faces[static_cast<std::size_t>(corner)];
        }
    }
    for (std::size_t i = 0; i < m_normals.size(); ++i) {
        if (faces[i] > 0) {
            for (float& v : m_normals[i]) {
                v /= static_cast<float>(faces[i]);
            }
            VectorNormalize(m_normals[i].data());
        }
    }
}

void CSWaterTerrain::FillPass(bool shaded)
{
    m_scratch.resize(static_cast<std::size_t>(m_indexCount));
    for (int i = 0; i < m_indexCount; ++i) {
        const auto index = static_cast<std::size_t>(m_indices[static_cast<std::size_t>(i)]);
        vaar::Vertex3D& out = m_scratch[static_cast<std::size_t>(i)];
        const auto& p = m_vertices[index];
        out.x = p[0];
        out.y = p[1];
        out.z = p[2];
        out.nx = 0.0f;
        out.ny = 0.0f;
        out.nz = 1.0f;
        out.u = m_coords[index][0];
        out.v = m_coords[index][1];
        if (!shaded) {
            out.color = 0x33u | (0x7Fu << 8u) | (0xA5u << 16u) | (0xFFu << 24u);
        } else {
            const auto& n = m_normals[index];
            const float o =
                1.0f - (n[0] * m_lightDirection[0] + n[1] * m_lightDirection[1] + n[2] * m_lightDirection[2]);
            out.color = Byte(o) | (Byte(2.5f * o) << 8u) | (Byte(3.0f * o) << 16u) | (255u << 24u);
        }
    }
}

void CSWaterTerrain::Render()
{
    if (!InItsWorld()) {
        return;
    }
    CreateTerrain(2 * HeroColumn(), 2 * HeroRow());
    for (std::size_t i = 0; i < m_normals.size(); ++i) {
        m_coords[i] = {0.5f * m_normals[i][1] + 0.5f, 0.5f * m_normals[i][2] + 0.1f};
    }
    EnableAlphaTest(true);
    BindTexture(kBitmapMapTile);
    FillPass(false);
    vaar::GetRenderer().RenderTriangles(m_scratch, 0);
    EnableAlphaBlend();
    BindTexture(kBitmapMapTile + 1);
    FillPass(true);
    vaar::GetRenderer().RenderTriangles(m_scratch, 0);
}

void CSWaterTerrain::RenderWaterAlphaBitmap(int bitmap, float x, float y, float sizeX, float sizeY,
                                            const float light[3], float rotation, float alpha, float heightOffset)
{
    if (!(sizeX > 0.0f && sizeY > 0.0f) || !(std::fabs(x) < 1.0e7f && std::fabs(y) < 1.0e7f)) {
        return;
    }
    const std::uint32_t colour = Byte(light[0]) | (Byte(light[1]) << 8u) | (Byte(light[2]) << 16u) | (Byte(alpha) << 24u);
    const float angles[3] = {0.0f, 0.0f, rotation};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    BindTexture(bitmap);
    const float s = std::max(sizeX, sizeY);
    const int n = std::min(static_cast<int>(s) + 1, kSize);
    const float aspect = sizeX / sizeY;
    const float cx = x / 100.0f * 2.0f;
    const float cy = y / 100.0f * 2.0f;
    const int ix = static_cast<int>(cx);
    const int iy = static_cast<int>(cy);
    const float ox = static_cast<float>(ix) - cx + s / 2.0f;
    const float oy = static_cast<float>(iy) - cy + s / 2.0f;
    for (int dy = -n; dy <= n; ++dy) {
        for (int dx = -n; dx <= n; ++dx) {
            const float fx = ox + static_cast<float>(dx);
            const float fy = oy + static_cast<float>(dy);
            float corners[4][3] = {
                {fx / s, fy / s, 0.0f}, {(fx + 1.0f) / s, fy / s, 0.0f}, {(fx + 1.0f) / s, (fy + 1.0f) / s, 0.0f},
                {fx / s, (fy + 1.0f) / s, 0.0f}};
            for (auto& corner : corners) {
                const float moved[3] = {corner[0] - 0.5f, corner[1] - 0.5f, 0.0f};
                float rotated[3];
                VectorRotate(moved, matrix, rotated);
                corner[0] = rotated[0] * aspect + 0.5f;
                corner[1] = rotated[1] + 0.5f;
            }
            RenderWaterBitmapTile(static_cast<float>(ix + dx), static_cast<float>(iy + dy), 0.0f, 1, corners, false,
                                  alpha, heightOffset, colour);
        }
    }
}

void CSWaterTerrain::RenderWaterBitmapTile(float x, float y, float /*unused*/, int step, float corners[4][3], bool lit,
                                           float alpha, float heightOffset, std::uint32_t colour)
{
    if (!(x > -1.0f && y > -1.0f && x < 255.0f && y < 255.0f)) {
        return;
    }
    const int xi = static_cast<int>(x);
    const int yi = static_cast<int>(y);
    const int cells[4] = {yi * kSize + xi, yi * kSize + xi + step, (yi + step) * kSize + xi + step,
                          (yi + step) * kSize + xi};
    const float px[4] = {50.0f * static_cast<float>(xi), 50.0f * static_cast<float>(xi) + 50.0f,
                         50.0f * static_cast<float>(xi) + 50.0f, 50.0f * static_cast<float>(xi)};
    const float py[4] = {50.0f * static_cast<float>(yi), 50.0f * static_cast<float>(yi),
                         50.0f * static_cast<float>(yi) + 50.0f, 50.0f * static_cast<float>(yi) + 50.0f};
    vaar::Vertex3D quad[4]{};
    for (int k = 0; k < 4; ++k) {
        const auto cell = static_cast<std::size_t>(std::clamp(cells[k], 0, kCells - 1));
        vaar::Vertex3D& v = quad[k];
        v.x = px[k];
        v.y = py[k];
        // The first ripple buffer, whichever the last step wrote.
        v.z = static_cast<float>(m_waveHeights[0][cell]) + 400.0f + heightOffset;
        v.u = corners[k][0];
        v.v = corners[k][1];
        v.nz = 1.0f;
        if (lit) {
            const float* light = PrimaryTerrainLight[cell];
            v.color = Byte(light[0]) | (Byte(light[1]) << 8u) | (Byte(light[2]) << 16u) | (Byte(alpha) << 24u);
        } else {
            v.color = colour;
        }
    }
    vaar::GetRenderer().RenderQuad3D(quad, 0);
}

bool CSWaterTerrain::InItsWorld() const
{
    return gMapManager.WorldActive == m_world && gMapManager.InRuzivu(m_world);
}

float CSWaterTerrain::GetWaterTerrain(float x, float y) const
{
    const int column = std::clamp(static_cast<int>(std::fmin(std::fmax(x / 100.0f * 2.0f, -1.0f), 1.0e6f)), 0, 255);
    const int row = std::clamp(static_cast<int>(std::fmin(std::fmax(y / 100.0f * 2.0f, -1.0f), 1.0e6f)), 0, 255);
    const auto c = static_cast<std::size_t>(row * kSize + column);
    return ((static_cast<float>(m_baseWaveA[c] + 350) + static_cast<float>(m_baseWaveB[c] + 350)) * 0.5f +
            static_cast<float>(m_waveHeights[m_currentBuffer][c] + 350)) *
           0.25f;
}

bool CreateWaterTerrain(int world)
{
    DeleteWaterTerrain();
    if (!gMapManager.InRuzivu(world))
        return false;
    auto water = std::make_unique<CSWaterTerrain>(world);
    water->Init();
    s_water = std::move(water);
    return true;
}

bool IsWaterTerrain()
{
    return s_water != nullptr;
}

void DeleteWaterTerrain()
{
    s_water.reset();
}

void AddWaterWave(int x, int y, int radius, int height)
{
    if (s_water) {
        s_water->addSineWave(2 * x, 2 * y, radius, radius, height);
    }
}

void MoveWaterTerrain()
{
    if (s_water) {
        s_water->Update();
    }
}

bool RenderWaterTerrain()
{
    if (Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::RenderWaterTerrain, 0)) {
        return s_water != nullptr;
    }
    if (!s_water) {
        return false;
    }
    s_water->Render();
    return true;
}

void RenderWaterTerrain(int bitmap, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                        float alpha, float heightOffset)
{
    if (s_water) {
        s_water->RenderWaterAlphaBitmap(bitmap, x, y, sizeX, sizeY, light, rotation, alpha, heightOffset);
    }
}

float GetWaterTerrain(float x, float y)
{
    if (!s_water) {
        return 0.0f;
    }
    return s_water->GetWaterTerrain(std::max(x, 0.0f), std::max(y, 0.0f));
}

CSWaterTerrain* ActiveWaterTerrain()
{
    return s_water.get();
}
