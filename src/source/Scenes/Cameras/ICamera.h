#pragma once
// The interface of the three cameras (default, orbital, free) and their
// configuration. Every camera writes g_Camera (CameraState.h) when it runs
// and keeps its own Frustum for culling.

#include <cstddef>

#include "Scenes/Cameras/Frustum.h"

struct CameraState;

/// Projection and culling distances of a camera.
struct CameraConfig {
    float fov = 40.0f;          // horizontal field of view in degrees for a 4:3 picture
    float nearPlane = 20.0f;
    float farPlane = 3800.0f;
    float aspect = 1.33f;
    float terrainFar = 5320.0f;  // how far the terrain culling reaches
};

class ICamera {
public:
    ICamera() = default;
    ICamera(const ICamera&) = delete;
    ICamera& operator=(const ICamera&) = delete;
    virtual ~ICamera() = default;

    /// One frame: moves the camera and writes g_Camera.
    virtual void Update() = 0;
    virtual void Reset() = 0;
    /// Takes over from the camera that left `incoming` (g_Camera) as it is.
    virtual void OnActivate(const CameraState& incoming) = 0;
    virtual void OnDeactivate() = 0;
    /// The F11 reset of the view; nothing by default.
    virtual void ResetView() {}
    [[nodiscard]] virtual const char* GetName() const = 0;
    /// Writes a one-line description of the camera's own state into `buffer`
    /// (at most `size` wide characters with the terminator); false, writing
    /// nothing, when the camera has none.
    virtual bool DescribeState(wchar_t* /*buffer*/, std::size_t /*size*/) const { return false; }
    [[nodiscard]] virtual const CameraConfig& GetConfig() const = 0;
    /// Copies the configuration and rebuilds the frustum at once.
    virtual void SetConfig(const CameraConfig& config) = 0;
    [[nodiscard]] virtual const Frustum& GetFrustum() const = 0;

    /// Culling over the camera's frustum: a sphere, a terrain tile (tested at
    /// its centre with margin -40) and a sphere on the ground plane.
    [[nodiscard]] bool ShouldCullObject(const float* position, float radius) const
    {
        return !GetFrustum().TestSphere(position, radius);
    }
    [[nodiscard]] bool ShouldCullTerrain(int tileX, int tileY) const
    {
        return !GetFrustum().TestPoint2D(static_cast<float>(tileX) + 0.5f, static_cast<float>(tileY) + 0.5f, -40.0f);
    }
    [[nodiscard]] bool ShouldCullObject2D(float x, float y, float radius) const
    {
        const float point[3] = {x, y, 0.0f};
        return !GetFrustum().TestSphere(point, radius);
    }
};
