#pragma once
// The light mood of the current map in least form: the scales the scene
// frame reads. The light moods of the map data join here later; until then
// every scale is 1.

namespace Render::Lighting {

struct LightMood {
    float base = 1.0f;
    float figures = 1.0f;
    float dynamicGain = 1.0f;
    float background = 1.0f;  // scales the frame's clear colour
    float sun = 1.0f;
    float highlightKnee = 1.0f;
    float shadowKeep = 1.0f;
    float shadeCool = 1.0f;
    float bright = 1.0f;

    /// The scales of the current map. Main thread.
    [[nodiscard]] static const LightMood& Active();
    /// Makes `mood` the current map's scales.
    static void SetActive(const LightMood& mood);
};

}  // namespace Render::Lighting
