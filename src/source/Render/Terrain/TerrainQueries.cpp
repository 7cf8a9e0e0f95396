// Height, normal and attribute queries of the grid, and the edits of its
// heights, attributes and normals.

#include <cmath>
#include <cstddef>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/SceneState.h"
#include "Render/Terrain/TerrainHeightVersion.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace {

constexpr int Wrap(int v)
{
    return v & (kTerrainSize - 1);
}

constexpr int Cell(int x, int y)
{
    return Wrap(y) * kTerrainSize + Wrap(x);
}

bool SceneHasTerrain()
{
    return SceneFlag >= 2 && SceneFlag != 3;
}

void FaceNormal(const float a[3], const float b[3], const float c[3], float out[3])
{
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    FaceNormalize(a, b, c, out);
}

// The four corners of cell (x, y): V1 (x, y), V2 (x+1, y), V3 (x+1, y+1), V4 (x, y+1).
void CellCorners(int x, int y, float v[4][3])
{
    const int xs[4] = {x, x + 1, x + 1, x};
    const int ys[4] = {y, y, y + 1, y + 1};
    for (int k = 0; k < 4; ++k) {
        v[k][0] = 100.0f * static_cast<float>(xs[k]);
        v[k][1] = 100.0f * static_cast<float>(ys[k]);
        v[k][2] = BackTerrainHeight[Cell(xs[k], ys[k])];
    }
}

void ComputeCellNormal(int x, int y)
{
    float v[4][3];
    CellCorners(x, y, v);
    float a[3];
    float b[3];
    FaceNormal(v[1], v[2], v[3], a);
    FaceNormal(v[3], v[0], v[1], b);
    float* n = TerrainNormal[Cell(x, y)];
    n[0] = a[0] + b[0];
    n[1] = a[1] + b[1];
    n[2] = a[2] + b[2];
}

float& HeightAt(float* heights, int x, int y)
{
    return heights[Cell(x, y)];
}

}  // namespace

float RequestTerrainHeight(float x, float y)
{
    if (!SceneHasTerrain() || x < 0.0f || y < 0.0f) {
        return 0.0f;
    }
    const float xc = x / 100.0f;
    const float yc = y / 100.0f;
    // Very large positions do not fit an int: they are past the grid anyway.
    if (xc >= 65536.0f || yc >= 65536.0f) {
        return g_fSpecialHeight;
    }
    const int xi = static_cast<int>(xc);
    const int yi = static_cast<int>(yc);
    const unsigned index = static_cast<unsigned>(yi) * 256u + static_cast<unsigned>(xi);
    if (index > 65535u) {
        return g_fSpecialHeight;
    }
    if ((TerrainWall[index] & TW_HEIGHT) != 0) {
        return g_fSpecialHeight;
    }
    // A column past 255 whose combined index still lies in the grid wraps
    // inside its row, as the index arithmetic always did.
    const int row = Wrap(yi);
    const int column = Wrap(xi);
    const float h00 = BackTerrainHeight[Cell(column, row)];
    const float h10 = BackTerrainHeight[Cell(column, row + 1)];
    const float h01 = BackTerrainHeight[Cell(column + 1, row)];
    const float h11 = BackTerrainHeight[Cell(column + 1, row + 1)];
    const float fy = yc - static_cast<float>(yi);
    const float fx = xc - static_cast<float>(xi);
    const float left = h00 + (h10 - h00) * fy;
    const float right = h01 + (h11 - h01) * fy;
    return left + (right - left) * fx;
}

void RequestTerrainNormal(float x, float y, float normal[3])
{
    const int column = Wrap(static_cast<int>(x / 100.0f));
    const int row = Wrap(static_cast<int>(y / 100.0f));
    const float* n = TerrainNormal[row * kTerrainSize + column];
    normal[0] = n[0];
    normal[1] = n[1];
    normal[2] = n[2];
}

unsigned TerrainHeightVersion()
{
    return Render::Terrain::HeightVersion();
}

void MarkTerrainHeightsChanged()
{
    Render::Terrain::BumpHeightVersion();
}

void AddTerrainAttribute(int x, int y, std::uint8_t bits)
{
    TerrainWall[static_cast<std::size_t>(y * kTerrainSize + x)] |= bits;
    if ((bits & TW_HEIGHT) != 0) {
        MarkTerrainHeightsChanged();
    }
}

void SubTerrainAttribute(int x, int y, std::uint8_t bits)
{
    TerrainWall[static_cast<std::size_t>(y * kTerrainSize + x)] &= static_cast<std::uint16_t>(~bits);
    if ((bits & TW_HEIGHT) != 0) {
        MarkTerrainHeightsChanged();
    }
}

void AddTerrainAttributeRange(int x, int y, int width, int height, std::uint8_t bits, bool set)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (set) {
                AddTerrainAttribute(column, row, bits);
            } else {
                SubTerrainAttribute(column, row, bits);
            }
        }
    }
}

void SetTerrainWaterState(std::vector<int>& cells, int restore)
{
    MarkTerrainHeightsChanged();
    if (restore != 0) {
        for (const int index : cells) {
            if (index >= 0 && index < kTerrainCells) {
                TerrainWall[static_cast<std::size_t>(index)] = TW_WATER;
            }
        }
        return;
    }
    cells.clear();
    for (int i = 0; i < kTerrainCells; ++i) {
        if ((TerrainWall[static_cast<std::size_t>(i)] & TW_WATER) != 0) {
            TerrainWall[static_cast<std::size_t>(i)] = 0;
            cells.push_back(i);
        }
    }
}

void CreateTerrainNormal()
{
    for (int y = 0; y < kTerrainSize; ++y) {
        for (int x = 0; x < kTerrainSize; ++x) {
            ComputeCellNormal(x, y);
        }
    }
}

void CreateTerrainNormal_Part(int x, int y)
{
    const int cx = x < 4 ? 4 : (x > 252 ? 252 : x);
    const int cy = y < 4 ? 4 : (y > 252 ? 252 : y);
    for (int row = cy - 4; row < cy + 4; ++row) {
        for (int column = cx - 4; column < cx + 4; ++column) {
            ComputeCellNormal(column, row);
        }
    }
}

void AddTerrainHeight(float x, float y, float height, int radius, float* heights)
{
    if (heights == BackTerrainHeight) {
        MarkTerrainHeightsChanged();
    }
    if (radius <= 0) {
        return;
    }
    const float xc = x / 100.0f;
    const float yc = y / 100.0f;
    const int xi = static_cast<int>(xc);
    const int yi = static_cast<int>(yc);
    const float r = static_cast<float>(radius);
    for (int j = yi - radius; j <= yi + radius; ++j) {
        for (int i = xi - radius; i <= xi + radius; ++i) {
            const float dx = xc - static_cast<float>(i);
            const float dy = yc - static_cast<float>(j);
            const float w = (r - std::sqrt(dx * dx + dy * dy)) / r;
            if (w > 0.0f) {
                HeightAt(heights, i, j) += w * height;
            }
        }
    }
}

void InitTerrainMappingLayer()
{
    for (int i = 0; i < kTerrainCells; ++i) {
        TerrainMappingLayer1[i] = 0;
        TerrainMappingLayer2[i] = 255;
        TerrainMappingAlpha[i] = 0.0f;
        g_fTerrainGrassWind1[i] = 0.0f;
        TerrainGrassTexture[i] = static_cast<float>(Random::Rand() % 4) * 0.25f;
    }
}

void CreateLodBuffer()
{
    for (int by = 0; by < 64; ++by) {
        for (int bx = 0; bx < 64; ++bx) {
            for (int y = by * 4; y < by * 4 + 4; ++y) {
                for (int x = bx * 4; x < bx * 4 + 4; ++x) {
                    float v[4][3];
                    CellCorners(x, y, v);
                    FaceNormal(v[0], v[1], v[2], TerrainNormal[Cell(x, y)]);
                }
            }
            LodBuffer[by * 64 + bx] = DetailLowEnable ? 4 : 1;
        }
    }
}

void InterpolationHeight(int level, int x, int y, int offset, float* heights)
{
    if (level < 2) {
        return;
    }
    const int c = x + offset;
    float& h0 = HeightAt(heights, c, y);
    float& h1 = HeightAt(heights, c, y + 1);
    float& h2 = HeightAt(heights, c, y + 2);
    float& h3 = HeightAt(heights, c, y + 3);
    float& h4 = HeightAt(heights, c, y + 4);
    if (level >= 4) {
        h2 = (h0 + h4) * 0.5f;
    }
    h1 = (h2 + h0) * 0.5f;
    h3 = (h2 + h4) * 0.5f;
}

void InterpolationWidth(int level, int x, int y, int offset, float* heights)
{
    if (level < 2) {
        return;
    }
    const int r = y + offset;
    float& h0 = HeightAt(heights, x, r);
    float& h1 = HeightAt(heights, x + 1, r);
    float& h2 = HeightAt(heights, x + 2, r);
    float& h3 = HeightAt(heights, x + 3, r);
    float& h4 = HeightAt(heights, x + 4, r);
    if (level >= 4) {
        h2 = (h0 + h4) * 0.5f;
    }
    h1 = (h2 + h0) * 0.5f;
    h3 = (h2 + h4) * 0.5f;
}

void PrefixTerrainHeightEdge(int bx, int by, int level, float* heights)
{
    const auto levelOf = [](int x, int y) { return static_cast<int>(LodBuffer[(y & 63) * 64 + (x & 63)]); };
    if (levelOf(bx - 1, by) <= level) {
        InterpolationHeight(level, 4 * bx, 4 * by, 0, heights);
    }
    if (levelOf(bx + 1, by) <= level) {
        InterpolationHeight(level, 4 * bx, 4 * by, 4, heights);
    }
    if (levelOf(bx, by - 1) <= level) {
        InterpolationWidth(level, 4 * bx, 4 * by, 0, heights);
    }
    if (levelOf(bx, by + 1) <= level) {
        InterpolationWidth(level, 4 * bx, 4 * by, 4, heights);
    }
}

void PrefixTerrainHeight()
{
    for (int by = 0; by < 64; ++by) {
        for (int bx = 0; bx < 64; ++bx) {
            const int level = LodBuffer[by * 64 + bx];
            PrefixTerrainHeightEdge(bx, by, level, BackTerrainHeight);
            if (level > 1) {
                if (level > 3) {
                    InterpolationHeight(level, 4 * bx, 4 * by, 2, BackTerrainHeight);
                    InterpolationWidth(level, 4 * bx, 4 * by, 2, BackTerrainHeight);
                }
                for (const int offset : {1, 3}) {
                    InterpolationHeight(level, 4 * bx, 4 * by, offset, BackTerrainHeight);
                    InterpolationWidth(level, 4 * bx, 4 * by, offset, BackTerrainHeight);
                }
            }
        }
    }
}

void InterpolationCross(int d, int x, int y, float* heights)
{
    HeightAt(heights, x, y) = (HeightAt(heights, x - d, y) + HeightAt(heights, x + d, y) +
                               HeightAt(heights, x, y - d) + HeightAt(heights, x, y + d)) *
                              0.25f;
}

void InitTerrainShadow() {}
void InitTerrainRay(int /*x*/, int /*y*/) {}
void Ray(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
void CacheActiveFrustum() {}
