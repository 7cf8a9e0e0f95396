#include "Scenes/Cameras/Frustum.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Point2 {
    float x;
    float y;
};

void Cross(const float a[3], const float b[3], float out[3])
{
    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void Normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0.0f) {
        v[0] /= length;
        v[1] /= length;
        v[2] /= length;
    }
}

float Dot(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The four corners of the cross-section at `distance`, in corner order.
void SectionCorners(const float position[3], const float forward[3], const float up[3], const float right[3],
                    float halfTan, float aspect, float distance, std::array<float, 3>* out)
{
    const float halfHeight = halfTan * distance;
    const float halfWidth = halfHeight * aspect;
    static constexpr float kSigns[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};  // (up, right)
    for (int corner = 0; corner < 4; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            out[corner][axis] = position[axis] + forward[axis] * distance + up[axis] * halfHeight * kSigns[corner][0] +
                                right[axis] * halfWidth * kSigns[corner][1];
        }
    }
}

float Turn(const Point2& o, const Point2& a, const Point2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

void Frustum::BuildFromCamera(const float position[3], const float forward[3], const float up[3], float fieldOfView,
                              float aspect, float nearPlane, float farPlane, float terrainDistance)
{
    const float terrain = terrainDistance < 0.0f ? farPlane : terrainDistance;
    float right[3];
    Cross(forward, up, right);
    Normalise(right);
    float trueUp[3];
    Cross(right, forward, trueUp);
    Normalise(trueUp);
    const float halfTan = std::tan(fieldOfView * 3.14159265f / 180.0f * 0.5f);

    CalculateFrustumVertices(position, forward, trueUp, right, halfTan, aspect, nearPlane, farPlane);
    hasExtension = terrain > farPlane + 1.0f;
    if (hasExtension)
        CalculateTerrainExtension(position, forward, trueUp, right, halfTan, aspect, terrain);
    CalculatePlanes(position, forward, nearPlane, farPlane);
    CalculateBoundingBox();
    Calculate2DProjection();
}

void Frustum::CalculateFrustumVertices(const float position[3], const float forward[3], const float up[3],
                                       const float right[3], float halfTan, float aspect, float nearPlane,
                                       float farPlane)
{
    SectionCorners(position, forward, up, right, halfTan, aspect, nearPlane, corners.data());
    SectionCorners(position, forward, up, right, halfTan, aspect, farPlane, corners.data() + 4);
}

void Frustum::CalculateTerrainExtension(const float position[3], const float forward[3], const float up[3],
                                        const float right[3], float halfTan, float aspect, float distance)
{
    SectionCorners(position, forward, up, right, halfTan, aspect, distance, extensionCorners.data());
}

void Frustum::CalculatePlanes(const float position[3], const float forward[3], float nearPlane, float farPlane)
{
    // Each side through the eye and two adjacent far corners.
    static constexpr int kPairs[4][2] = {{4, 5}, {5, 6}, {6, 7}, {7, 4}};
    for (int side = 0; side < 4; ++side) {
        float a[3];
        float b[3];
        for (int axis = 0; axis < 3; ++axis) {
            a[axis] = corners[static_cast<std::size_t>(kPairs[side][0])][axis] - position[axis];
            b[axis] = corners[static_cast<std::size_t>(kPairs[side][1])][axis] - position[axis];
        }
        float normal[3];
        Cross(a, b, normal);
        Normalise(normal);
        planes[static_cast<std::size_t>(side)] = {normal[0], normal[1], normal[2], -Dot(normal, position)};
    }
    float nearCenter[3];
    float farCenter[3];
    for (int axis = 0; axis < 3; ++axis) {
        nearCenter[axis] = position[axis] + forward[axis] * nearPlane;
        farCenter[axis] = position[axis] + forward[axis] * farPlane;
    }
    planes[4] = {forward[0], forward[1], forward[2], -Dot(forward, nearCenter)};
    planes[5] = {-forward[0], -forward[1], -forward[2], Dot(forward, farCenter)};
}

void Frustum::CalculateBoundingBox()
{
    boxMin = corners[0];
    boxMax = corners[0];
    for (const auto& corner : corners) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            boxMin[axis] = std::min(boxMin[axis], corner[axis]);
            boxMax[axis] = std::max(boxMax[axis], corner[axis]);
        }
    }
}

void Frustum::Calculate2DProjection()
{
    float x[kMaxHullPoints];
    float y[kMaxHullPoints];
    int count = 0;
    for (const auto& corner : corners) {
        x[count] = corner[0] * 0.01f;
        y[count] = corner[1] * 0.01f;
        ++count;
    }
    if (hasExtension) {
        for (const auto& corner : extensionCorners) {
            x[count] = corner[0] * 0.01f;
            y[count] = corner[1] * 0.01f;
            ++count;
        }
    }
    StoreHull(x, y, count);
}

void Frustum::SetCustom2DHull(const float* x, const float* y, int count)
{
    if (x == nullptr || y == nullptr || count < 1)
        return;
    StoreHull(x, y, std::min(count, kMaxHullPoints));
}

// Monotone chain: the lower chain left to right, the upper chain right to
// left, dropping every point that does not make a strict left turn; stored
// reversed, which is clockwise.
void Frustum::StoreHull(const float* x, const float* y, int count)
{
    Point2 points[kMaxHullPoints];
    for (int i = 0; i < count; ++i)
        points[i] = {x[i], y[i]};
    std::sort(points, points + count, [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });

    Point2 hull[2 * kMaxHullPoints];
    int size = 0;
    if (count < 3) {
        for (int i = 0; i < count; ++i)
            hull[size++] = points[i];
    } else {
        for (int i = 0; i < count; ++i) {
            while (size >= 2 && Turn(hull[size - 2], hull[size - 1], points[i]) <= 0.0f)
                --size;
            hull[size++] = points[i];
        }
        const int lowerSize = size + 1;
        for (int i = count - 2; i >= 0; --i) {
            while (size >= lowerSize && Turn(hull[size - 2], hull[size - 1], points[i]) <= 0.0f)
                --size;
            hull[size++] = points[i];
        }
        --size;  // the last point repeats the first
    }
    size = std::min(size, kMaxHullPoints);
    for (int i = 0; i < size; ++i) {
        hullX[static_cast<std::size_t>(i)] = hull[size - 1 - i].x;
        hullY[static_cast<std::size_t>(i)] = hull[size - 1 - i].y;
    }
    hullCount = size;
}

bool Frustum::TestSphere(const float center[3], float radius) const
{
    for (const auto& plane : planes) {
        if (-radius > plane[0] * center[0] + plane[1] * center[1] + plane[2] * center[2] + plane[3])
            return false;
    }
    return true;
}

bool Frustum::TestAABB(const AABB& box) const
{
    for (const auto& plane : planes) {
        const float x = plane[0] >= 0.0f ? box.maxX : box.minX;
        const float y = plane[1] >= 0.0f ? box.maxY : box.minY;
        const float z = plane[2] >= 0.0f ? box.maxZ : box.minZ;
        if (plane[0] * x + plane[1] * y + plane[2] * z + plane[3] < 0.0f)
            return false;
    }
    return true;
}

bool Frustum::TestPoint(const float point[3]) const
{
    for (const auto& plane : planes) {
        if (plane[0] * point[0] + plane[1] * point[1] + plane[2] * point[2] + plane[3] < 0.0f)
            return false;
    }
    return true;
}

bool Frustum::TestPoint2D(float x, float y, float margin) const
{
    if (hullCount < 3)
        return true;
    int previous = hullCount - 1;
    for (int current = 0; current < hullCount; ++current) {
        const auto p = static_cast<std::size_t>(previous);
        const auto c = static_cast<std::size_t>(current);
        const float value = (hullX[c] - x) * (hullY[p] - y) - (hullX[p] - x) * (hullY[c] - y);
        if (margin >= value)
            return false;
        previous = current;
    }
    return true;
}
