#pragma once
// What the platform the client runs on lets the renderer do. The desktop
// build adds no device properties and lets frames wait on the GPU.

#include <cstdint>

namespace Render {

/// Adds the platform's own device-creation properties to an SDL property set.
void AddTargetGpuDeviceProperties(std::uint32_t propertySet);

/// Whether the renderer may block on the swapchain and the GPU (acquisition
/// with waiting, swapchain waits, idle waits before teardown).
[[nodiscard]] bool TargetFramesMayWait();

}  // namespace Render
