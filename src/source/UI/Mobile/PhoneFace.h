#pragma once
// The hero's face portrait, as the phone HUD and the main frame show it:
// whether the face can be drawn now, and drawing it into the current render
// target. The model drawing is the renderer's; it installs the readiness
// query and the drawer at start-up. Without them the parts count as ready
// and drawing does nothing. Main thread only.

#include <functional>

namespace UI::Mobile {

struct PhoneFaceServices {
    /// Whether the models of the hero's parts are loaded.
    std::function<bool()> partsReady;
    /// Draws the face of `baseClass` into the current target of that size.
    std::function<void(int baseClass, unsigned width, unsigned height, bool flag)> draw;
};

/// Replaces the services; empty members fall back as described above.
void SetPhoneFaceServices(PhoneFaceServices services);

/// True when the hero can be drawn as a face portrait of `baseClass`: a hero
/// exists, is not transformed, has the player model, the class is 0..7 and
/// its parts are ready. A refusal is logged once per reason in a row.
[[nodiscard]] bool PhoneFaceDrawable(int baseClass);
/// Draws the face portrait of `baseClass` into a target of that size.
void DrawPhoneFaceInto(int baseClass, unsigned width, unsigned height, bool flag);

}  // namespace UI::Mobile
