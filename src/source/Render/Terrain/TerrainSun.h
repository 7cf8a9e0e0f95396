#pragma once
// The sun object of the terrain: set up for each terrain, placed far ahead
// of the camera on the left, high above the ground, and marked visible
// when the depth already drawn there does not hide it. Neither the sun nor
// the sky draws anything yet, and nothing calls them in the frame. Main
// thread only.

#include <functional>

struct OBJECT;

/// The terrain's sun object, constructed with the program.
extern OBJECT Sun;

/// The camera values the sun and the sky read; the scenes fill it from the
/// active camera.
struct SunView {
    float position[3] = {0.0f, 0.0f, 0.0f};
    float yaw = 0.0f;  // degrees
    float viewDistance = 2000.0f;
    /// Whether a world point lies in front of the depth already drawn; none:
    /// never visible.
    std::function<bool(const float point[3])> depthVisible;
};

/// Called when a terrain is created: sets the sun's type and scale.
void CreateSun();
/// Places the sun (x, y from the camera, z = 550) and sets its Visible flag.
void RenderSun(const SunView& view);
/// Samples the terrain light at 21 points along the horizon line ahead of
/// the camera; draws nothing.
void RenderSky(const SunView& view);

namespace Render::Terrain {

/// The 21 horizon points RenderSky samples, from left to right.
void SkyHorizonPoint(const SunView& view, int index, float out[3]);

}  // namespace Render::Terrain
