#pragma once
// What the game sets of post-processing: the current map's colour grading
// table and look values, the post-processing switch and the debug view.
//
// Who calls: the character-selection and world scenes call
// SelectMapColorGrading with the current world number and then
// SubmitPostProcessingLook in every frame, just before the renderer's
// EndSceneGeometry; the look settings switch post-processing with
// SetPostProcessingEnabled; the debug console's "$post view" names a view.
// Everything goes to the renderer reached through vaar::GetRenderer() and is
// logged on "render". Main thread.

#include <cstdint>
#include <string_view>

namespace Render::PostProcessing {

/// Hands the map's grading table to the renderer when the map differs from
/// the one selected last (also after a failure); a map without a valid,
/// uploaded table is drawn ungraded.
void SelectMapColorGrading(std::int32_t mapNumber);

/// Hands the five post-processing look values in force to the renderer.
void SubmitPostProcessingLook();

/// Switches post-processing; answers whether the renderer accepted it.
bool SetPostProcessingEnabled(bool on);
/// Post-processing was last switched on and the renderer accepted it.
[[nodiscard]] bool PostProcessingActive();

/// The debug view by its exact name: "scene", "source" (the bloom sources) or
/// "bloom". Any other word is refused with a warning; false then.
bool SetPostProcessingView(std::wstring_view word);

/// Forgets the selected map and the switch: for tests.
void ResetPostProcessingSettingsForTests();

}  // namespace Render::PostProcessing
