#pragma once
// The render debug switches: ten booleans that switch whole families of
// drawing off, for the options window, the debug console ("$effects ..."),
// the configuration (section Render, "Disable..." keys) and the benchmark.
// All false at start; true means that family is not drawn. The world pass
// reads the effects switch once per pass; the particle, sprite, joint,
// effect, wing and shadow code read theirs. Main thread only.

class CvaarConsoleDebug;

void SetDisableEffects(bool disabled);
[[nodiscard]] bool IsEffectsDisabledDebug();
void SetDisableSprites(bool disabled);
[[nodiscard]] bool IsSpritesDisabledDebug();
void SetDisableParticles(bool disabled);
[[nodiscard]] bool IsParticlesDisabledDebug();
void SetDisableSkillEffectModels(bool disabled);
[[nodiscard]] bool IsSkillEffectModelsDisabledDebug();
/// Also keeps boids and fish from moving and drawing (the configuration
/// key promises to hide small animals).
void SetDisableBoids(bool disabled);
[[nodiscard]] bool IsBoidsDisabledDebug();
void SetDisableWingShadow(bool disabled);
[[nodiscard]] bool IsWingShadowDisabledDebug();
/// Model shadows; ModelShadowsEnabled reads it.
void SetDisableBodyShadows(bool disabled);
[[nodiscard]] bool IsBodyShadowsDisabledDebug();
void SetDisableJoints(bool disabled);
[[nodiscard]] bool IsJointsDisabledDebug();
void SetDisableEffectCulling(bool disabled);
[[nodiscard]] bool IsEffectCullingDisabledDebug();
void SetDisableWingExtraLayers(bool disabled);
[[nodiscard]] bool IsWingExtraLayersDisabledDebug();

namespace Render::Drawing {

/// All ten switches at once, in the order above: for the benchmark's scene
/// configuration.
struct RenderDebugSwitches {
    bool effects = false;
    bool sprites = false;
    bool particles = false;
    bool skillEffectModels = false;
    bool boids = false;
    bool wingShadow = false;
    bool bodyShadows = false;
    bool joints = false;
    bool effectCulling = false;
    bool wingExtraLayers = false;
};
[[nodiscard]] RenderDebugSwitches CaptureRenderDebugSwitches();
void ApplyRenderDebugSwitches(const RenderDebugSwitches& switches);

/// Adds the "$effects ..." commands: "$effects off" / "$effects on" and
/// "$effects <family> off|on" for sprites, particles, skillmodels, boids,
/// wingshadow, shadows, joints, culling and wingextralayers; "off" sets the
/// switch (drawing off), "on" clears it. Once at start-up.
void AddRenderDebugCommands(CvaarConsoleDebug& console);

}  // namespace Render::Drawing
