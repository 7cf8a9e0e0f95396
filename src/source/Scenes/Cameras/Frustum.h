#pragma once
// A camera's view volume for culling: six planes for the 3D tests, the
// eight corners with their box, and a convex polygon on the ground (tile
// units, world / 100) for the terrain. When the terrain distance reaches
// beyond the far plane, the cross-section at that distance joins the ground
// polygon. A camera may replace the polygon with its own.
//
// Plain value; no allocation. A fresh frustum accepts every tile (no
// polygon) and has no planes.

#include <array>

struct AABB {
    float minX = 0.0f;
    float minY = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float maxZ = 0.0f;
};

class Frustum {
public:
    static constexpr int kMaxHullPoints = 12;

    /// Builds the volume from the eye `position`, a unit `forward`, an `up`,
    /// the vertical field of view (degrees), the aspect, the near and far
    /// planes and the terrain distance (negative: the far plane).
    void BuildFromCamera(const float position[3], const float forward[3], const float up[3], float fieldOfView,
                         float aspect, float nearPlane, float farPlane, float terrainDistance);

    /// Replaces the ground polygon by the convex hull of the first (at most
    /// 12) points, given in tile units. Nothing for null arrays or count < 1.
    void SetCustom2DHull(const float* x, const float* y, int count);

    /// Whether a sphere reaches into the volume.
    [[nodiscard]] bool TestSphere(const float center[3], float radius) const;
    /// Whether a box reaches into the volume.
    [[nodiscard]] bool TestAABB(const AABB& box) const;
    /// Whether a point lies in the volume.
    [[nodiscard]] bool TestPoint(const float point[3]) const;
    /// Whether a ground point (tile units) lies inside the polygon: a point
    /// is out when `margin` is at least twice the area of the triangle it
    /// makes with any edge. With fewer than 3 polygon points every point is
    /// inside.
    [[nodiscard]] bool TestPoint2D(float x, float y, float margin) const;

    // Planes (a, b, c, d) facing inward: top, right, bottom, left, near, far.
    std::array<std::array<float, 4>, 6> planes{};
    // Near top-left, top-right, bottom-right, bottom-left, then the far four.
    std::array<std::array<float, 3>, 8> corners{};
    std::array<float, 3> boxMin{};
    std::array<float, 3> boxMax{};
    // The ground polygon, clockwise (x right, y up).
    std::array<float, kMaxHullPoints> hullX{};
    std::array<float, kMaxHullPoints> hullY{};
    int hullCount = 0;
    std::array<std::array<float, 3>, 4> extensionCorners{};
    bool hasExtension = false;

private:
    void CalculateFrustumVertices(const float position[3], const float forward[3], const float up[3],
                                  const float right[3], float halfTan, float aspect, float nearPlane, float farPlane);
    void CalculateTerrainExtension(const float position[3], const float forward[3], const float up[3],
                                   const float right[3], float halfTan, float aspect, float distance);
    void CalculatePlanes(const float position[3], const float forward[3], float nearPlane, float farPlane);
    void CalculateBoundingBox();
    void Calculate2DProjection();
    void StoreHull(const float* x, const float* y, int count);
};
