#pragma once
// The per-frame light hand-over of the world and character scenes: the
// scene-lighting record (look values, camera, sun, clouds) and the dynamic
// light block go to the renderer, the world's static lights near the
// reference point are pinned, pets are drawn outside the bloom and the scene
// geometry ends with the map's colour grading.
//
// Look values are those in force for the current world (Render/Look); a
// LookValueSource set for a test or a tool takes their place. The
// reference point is the hero's position while a hero exists in the world
// scene, else the camera's. Main thread only.

#include <cstdint>
#include <functional>

#include "Data/Maps/LookValues.h"

namespace vaar {
struct SceneLighting;
struct DynamicLightsUniform;
}  // namespace vaar

namespace Scenes::Lighting {

/// The value of a look value for the current world.
using LookValueSource = std::function<double(Data::Maps::LookValue value)>;
/// Sets where look values come from; empty means the look in force.
void SetLookValueSource(LookValueSource source);
[[nodiscard]] double LookValueOf(Data::Maps::LookValue value);

/// What the scene-lighting record is built from.
struct SceneLightingInputs {
    float camera[3] = {0, 0, 0};
    bool hasSun = false;
    float sun[3] = {0, 0, 1};  ///< toward the sun
    bool sunShadowsActive = false;
    float sunShadowShare = 0.0f;
    bool hasHero = false;
    float heroHeight = 0.0f;
    float highlightKnee = 1.0f;  ///< the light mood's
    double clockSeconds = 0.0;   ///< the steady clock
};

/// Fills every value of the record from `inputs` and the look values.
void BuildSceneLighting(const SceneLightingInputs& inputs, vaar::SceneLighting& out);
/// The inputs of this frame (camera, sun, hero, mood, clock).
[[nodiscard]] SceneLightingInputs CurrentSceneLightingInputs();
/// Builds and submits the record (renderer SetSceneLighting).
void SubmitSceneLighting();

/// The block handed over while dynamic lights are off: no lights, wrap 0.5.
[[nodiscard]] vaar::DynamicLightsUniform InactiveDynamicLights();
/// Selects up to 32 of the frame's lights nearest the reference point and
/// submits them (renderer SetDynamicLights); the inactive block while dynamic
/// lights are off. A selection that drops lights is reported on "render" at
/// most once a minute.
void SubmitDynamicLights();
/// Pins the world's static lights near the reference point for the frame
/// (only while dynamic lights are active).
void PinWorldDynamicLights();

}  // namespace Scenes::Lighting

namespace Scenes::PostProcessing {

/// Ends the scene geometry on the renderer.
void EndSceneGeometry();
/// Draws the pets between the renderer's bloom-exclusion brackets; the end
/// bracket also runs when drawing throws.
void RenderPetsWithoutBloom(const std::function<void()>& renderPets);

}  // namespace Scenes::PostProcessing
