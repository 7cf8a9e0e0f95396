#pragma once
// The light mood of the current map in least form: the scales the scene
// frame and the terrain light bake read. The light moods of the map data
// join here later; until then every scale is 1 and the bright weight is 0,
// so the bake keeps the light map as the sun shades it.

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
    /// Makes `mood` the current map's scales and raises the revision.
    static void SetActive(const LightMood& mood);
    /// Changes on every SetActive; the terrain re-bakes when it differs.
    [[nodiscard]] static int Revision();

    /// The weight 0..1 of a cell's brightness for the bright correction.
    [[nodiscard]] static float BrightWeight(const LightMood& scales, float brightness);
    /// The per-channel factor of static (ground) light.
    static void StaticFactor(const LightMood& scales, float weight, float out[3]);
    /// Adds (figure factor - static factor) x lit to a figure's light.
    static void CorrectFigureLight(const LightMood& scales, const float lit[3], float figure[3], float weight);
    /// component x scale when positive, else the component.
    [[nodiscard]] static float ScaleDynamicLight(float component, float scale);
    /// The value with its highlight above `knee` rolled off smoothly toward
    /// 1; unchanged when knee >= 1 or value <= knee.
    [[nodiscard]] static float RollOffHighlight(float value, float knee);
    /// Logs the scales applied to the current map (render channel, info).
    static void LogMapLight();
};

}  // namespace Render::Lighting
