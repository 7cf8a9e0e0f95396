#include "Render/Terrain/TerrainCulling.h"

#include <cmath>
#include <numbers>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/SceneState.h"

float FrustrumVertex[5][3]{};
float FrustrumFaceNormal[5][3]{};
float FrustrumFaceD[5]{};
float FrustrumX[16]{};
float FrustrumY[16]{};
int FrustrumCount = 4;
int FrustrumBoundMinX = 0;
int FrustrumBoundMinY = 0;
int FrustrumBoundMaxX = 255;
int FrustrumBoundMaxY = 255;

namespace {

struct Point2 {
    float x;
    float y;
};

constexpr int kMaxHull = 16;

void ToWorld(const TerrainCullCamera& camera, const float local[3], float out[3])
{
    VectorIRotate(local, camera.matrix, out);
    out[0] += camera.position[0];
    out[1] += camera.position[1];
    out[2] += camera.position[2];
}

void PlaneNormal(const float a[3], const float b[3], const float c[3], float out[3])
{
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    FaceNormalize(a, b, c, out);
}

float Dot(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

float Cross(Point2 a, Point2 b, Point2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void BoundsFromExtent(float minX, float minY, float maxX, float maxY, int maxBound)
{
    const auto low = [](float v) {
        const int q = static_cast<int>(v);
        const int bound = q - (q % 4) - 4;
        return bound < 0 ? 0 : bound;
    };
    const auto high = [maxBound](float v) {
        const int bound = static_cast<int>(v) / 4 * 4 + 4;
        return bound > maxBound ? maxBound : bound;
    };
    FrustrumBoundMinX = low(minX);
    FrustrumBoundMinY = low(minY);
    FrustrumBoundMaxX = high(maxX);
    FrustrumBoundMaxY = high(maxY);
}

int ClipFar(const TerrainCullCamera& camera, float terrainDistance, Point2* out)
{
    const float* r = camera.matrix[2];
    const auto value = [&](Point2 p) { return 100.0f * r[0] * p.x + 100.0f * r[1] * p.y + r[3] + terrainDistance; };
    int count = 0;
    for (int i = 0; i < FrustrumCount; ++i) {
        const Point2 p{FrustrumX[i], FrustrumY[i]};
        const int next = (i + 1) % FrustrumCount;
        const Point2 q{FrustrumX[next], FrustrumY[next]};
        const float vp = value(p);
        const float vq = value(q);
        if (vp >= 0.0f) {
            if (count < kMaxHull + 1) {
                out[count] = p;
            }
            ++count;
        }
        if ((vp < 0.0f) != (vq < 0.0f)) {
            const float t = vp / (vp - vq);
            if (count < kMaxHull + 1) {
                out[count] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
            }
            ++count;
        }
    }
    return count;
}

void WidenHull()
{
    const int n = FrustrumCount;
    Point2 moved[kMaxHull];
    for (int i = 0; i < n; ++i) {
        const Point2 c{FrustrumX[i], FrustrumY[i]};
        const Point2 p{FrustrumX[(i + n - 1) % n], FrustrumY[(i + n - 1) % n]};
        const Point2 q{FrustrumX[(i + 1) % n], FrustrumY[(i + 1) % n]};
        const Point2 e1{c.x - p.x, c.y - p.y};
        const Point2 e2{q.x - c.x, q.y - c.y};
        const float g = std::sqrt(e1.x * e1.x + e1.y * e1.y);
        const float h = std::sqrt(e2.x * e2.x + e2.y * e2.y);
        moved[i] = c;
        if (g < 0.001f || h < 0.001f) {
            continue;
        }
        const Point2 a1{-e1.y / g, e1.x / g};
        const Point2 a2{-e2.y / h, e2.x / h};
        const Point2 s{a1.x + a2.x, a1.y + a2.y};
        const float m = std::sqrt(s.x * s.x + s.y * s.y);
        if (m > 0.001f) {
            const Point2 unit{s.x / m, s.y / m};
            const float k = a1.x * unit.x + a1.y * unit.y;
            const float distance = k < 0.1f ? 10.0f : 1.0f / k;
            moved[i] = {c.x + unit.x * distance, c.y + unit.y * distance};
        } else {
            moved[i] = {c.x + a1.x, c.y + a1.y};
        }
    }
    for (int i = 0; i < n; ++i) {
        FrustrumX[i] = moved[i].x;
        FrustrumY[i] = moved[i].y;
    }
}

}  // namespace

void CreateFrustrum(const TerrainCullCamera& camera, float horizontalFactor, float verticalFactor)
{
    const float t = std::tan(std::numbers::pi_v<float> * camera.fieldOfView / 360.0f);
    const float distance = camera.viewDistance * (camera.longDrawDistance ? 1.0f : 0.6f);
    const float w = horizontalFactor * t * distance + 100.0f;
    const float h = t * distance * verticalFactor + 100.0f;
    const float local[5][3] = {
        {0.0f, 0.0f, 0.0f}, {-w, h, -distance}, {w, h, -distance}, {w, -h, -distance}, {-w, -h, -distance}};
    float minX = 25600.0f;
    float minY = 25600.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (int i = 0; i < 5; ++i) {
        ToWorld(camera, local[i], FrustrumVertex[i]);
        minX = std::fmin(minX, FrustrumVertex[i][0]);
        minY = std::fmin(minY, FrustrumVertex[i][1]);
        maxX = std::fmax(maxX, FrustrumVertex[i][0]);
        maxY = std::fmax(maxY, FrustrumVertex[i][1]);
    }
    BoundsFromExtent(minX / 100.0f, minY / 100.0f, maxX / 100.0f, maxY / 100.0f, 251);

    const float(*v)[3] = FrustrumVertex;
    PlaneNormal(v[0], v[1], v[2], FrustrumFaceNormal[0]);
    PlaneNormal(v[0], v[2], v[3], FrustrumFaceNormal[1]);
    PlaneNormal(v[0], v[3], v[4], FrustrumFaceNormal[2]);
    PlaneNormal(v[0], v[4], v[1], FrustrumFaceNormal[3]);
    PlaneNormal(v[3], v[2], v[1], FrustrumFaceNormal[4]);
    for (int i = 0; i < 4; ++i) {
        FrustrumFaceD[i] = -Dot(FrustrumFaceNormal[i], v[0]);
    }
    FrustrumFaceD[4] = -Dot(FrustrumFaceNormal[4], v[1]);

    CreateFrustrum2D(camera);
}

void CreateFrustrum2D(const TerrainCullCamera& camera)
{
    float terrainDistance = camera.terrainDistance >= 0.0f ? camera.terrainDistance : 1.4f * camera.viewDistance;
    if (!camera.longDrawDistance) {
        terrainDistance *= 0.6f;
    }
    const float t = std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
    const float a = camera.aspect > 0.0f ? camera.aspect : 1.0f;
    const float n = t * terrainDistance;
    const float local[8][3] = {{-400.0f, 400.0f / a, 0.0f},     {400.0f, 400.0f / a, 0.0f},
                               {400.0f, -400.0f / a, 0.0f},     {-400.0f, -400.0f / a, 0.0f},
                               {-a * n, n, -terrainDistance},   {a * n, n, -terrainDistance},
                               {a * n, -n, -terrainDistance},   {-a * n, -n, -terrainDistance}};
    Point2 points[8];
    for (int i = 0; i < 8; ++i) {
        float world[3];
        ToWorld(camera, local[i], world);
        points[i] = {world[0] / 100.0f, world[1] / 100.0f};
    }
    // Stable insertion sort by x, then y.
    for (int i = 1; i < 8; ++i) {
        const Point2 key = points[i];
        int j = i - 1;
        while (j >= 0 && (points[j].x > key.x || (points[j].x == key.x && points[j].y > key.y))) {
            points[j + 1] = points[j];
            --j;
        }
        points[j + 1] = key;
    }
    Point2 chain[kMaxHull];
    int length = 0;
    const auto push = [&](Point2 p) {
        if (length < kMaxHull) {
            chain[length++] = p;
        }
    };
    for (int i = 0; i < 8; ++i) {
        while (length >= 2 && Cross(chain[length - 2], chain[length - 1], points[i]) <= 0.0f) {
            --length;
        }
        push(points[i]);
    }
    const int lowerLength = length;
    for (int i = 6; i >= 0; --i) {
        while (length > lowerLength && Cross(chain[length - 2], chain[length - 1], points[i]) <= 0.0f) {
            --length;
        }
        push(points[i]);
    }
    FrustrumCount = length - 1;
    for (int i = 0; i < FrustrumCount; ++i) {
        FrustrumX[i] = chain[length - 2 - i].x;
        FrustrumY[i] = chain[length - 2 - i].y;
    }
    ComputeIterationBoundsFromHull();

    if (FrustrumCount > 0) {
        Point2 clipped[kMaxHull + 1];
        const int count = ClipFar(camera, terrainDistance, clipped);
        if (count >= 3 && count <= kMaxHull) {
            FrustrumCount = count;
            float minX = clipped[0].x;
            float minY = clipped[0].y;
            float maxX = clipped[0].x;
            float maxY = clipped[0].y;
            for (int i = 0; i < count; ++i) {
                FrustrumX[i] = clipped[i].x;
                FrustrumY[i] = clipped[i].y;
                minX = std::fmin(minX, clipped[i].x);
                minY = std::fmin(minY, clipped[i].y);
                maxX = std::fmax(maxX, clipped[i].x);
                maxY = std::fmax(maxY, clipped[i].y);
            }
            BoundsFromExtent(minX, minY, maxX, maxY, 251);
        } else if (FrustrumCount < 3) {
            return;
        }
    }
    WidenHull();
    ComputeIterationBoundsFromHull();
}

void ComputeIterationBoundsFromHull()
{
    if (FrustrumCount <= 0) {
        return;
    }
    float minX = FrustrumX[0];
    float minY = FrustrumY[0];
    float maxX = FrustrumX[0];
    float maxY = FrustrumY[0];
    for (int i = 1; i < FrustrumCount; ++i) {
        minX = std::fmin(minX, FrustrumX[i]);
        minY = std::fmin(minY, FrustrumY[i]);
        maxX = std::fmax(maxX, FrustrumX[i]);
        maxY = std::fmax(maxY, FrustrumY[i]);
    }
    const auto low = [](float v) {
        const int bound = static_cast<int>(v) / 4 * 4 - 4;
        return bound < 0 ? 0 : bound;
    };
    const auto high = [](float v) {
        const int bound = static_cast<int>(v) / 4 * 4 + 4;
        return bound > 252 ? 252 : bound;
    };
    FrustrumBoundMinX = low(minX);
    FrustrumBoundMinY = low(minY);
    FrustrumBoundMaxX = high(maxX);
    FrustrumBoundMaxY = high(maxY);
}

void ResetFrustrumBoundsFullTerrain()
{
    FrustrumBoundMinX = 0;
    FrustrumBoundMinY = 0;
    FrustrumBoundMaxX = 251;
    FrustrumBoundMaxY = 251;
}

bool TestFrustrum(const float point[3], float radius)
{
    if (SceneFlag == 2) {
        return true;
    }
    for (int i = 0; i < 5; ++i) {
        if (Dot(FrustrumFaceNormal[i], point) + FrustrumFaceD[i] < -radius) {
            return false;
        }
    }
    return true;
}

bool TestFrustrum2D(float x, float y, float range)
{
    if (SceneFlag <= 3 || FrustrumCount <= 0) {
        return true;
    }
    int previous = FrustrumCount - 1;
    for (int i = 0; i < FrustrumCount; ++i) {
        const float px = FrustrumX[previous];
        const float py = FrustrumY[previous];
        const float qx = FrustrumX[i];
        const float qy = FrustrumY[i];
        const float v = (py - y) * (qx - x) - (px - x) * (qy - y);
        if (range >= v) {
            return false;
        }
        previous = i;
    }
    return true;
}

void UpdateFrustrumBounds() {}
