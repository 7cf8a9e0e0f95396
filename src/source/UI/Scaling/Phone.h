#pragma once
// The UI profile scale of phone-sized layouts: the override a user sets
// through VAAR_UI_SCALE ("off", or a number from 1 to 2), its resolution
// against the window, and the keyboard hold that keeps layout decisions
// stable while an on-screen keyboard shrinks the window. Pure functions
// but EnvironmentOverride and RefreshUiProfile. Main thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace UI::Scaling::Phone {

enum class OverrideKind : std::int32_t { None = 0, Off = 1, Scale = 2 };

struct Override {
    OverrideKind kind = OverrideKind::None;
    float value = 1.0f;  // in (1, 2] for Scale, else 1
};

struct ProfileInputs {
    bool coarsePointer = false;
    int width = 0;
    int height = 0;  // the decision height (DecisionHeight)
    Override environmentOverride;
    Override fallbackOverride;
    bool anyOrientation = false;
};

struct KeyboardHold {
    int width = 0;
    int height = 0;
};

/// "off" in any case, or a plain decimal number (no blanks, sign or hex):
/// 1 is Off, above 2 is Scale 2, (1, 2] is Scale; all else None.
[[nodiscard]] Override ParseOverride(std::string_view text);
/// The first "uiscale" pair of a URL query, through ParseOverride.
[[nodiscard]] Override QueryOverride(std::string_view query);
/// The profile scale for a window (1 unless an override or a coarse
/// pointer in landscape asks for more).
[[nodiscard]] float ResolveUiScale(const ProfileInputs& inputs);
/// "off", the shortest text that reads back as the scale, or empty.
[[nodiscard]] std::string TextToRemember(const Override& value);
/// Remembers (w, h) when nothing is held and both are positive.
void HoldForKeyboard(KeyboardHold& hold, int w, int h);
/// The held height while the window keeps its orientation and got
/// shorter; otherwise clears the hold and answers h.
[[nodiscard]] int DecisionHeight(KeyboardHold& hold, int w, int h);
/// px / scale rounded when scale > 0, else px.
[[nodiscard]] int ToCssPixels(int px, float scale);
/// True when count <= 0.
[[nodiscard]] bool NativePointerIsCoarse(int count);

/// VAAR_UI_SCALE parsed once on first use (None when unset or empty).
[[nodiscard]] Override EnvironmentOverride();
/// Resolves the profile scale for a window of (w, h) with the environment
/// override and stores it (SetUiProfileScale). Called at every resize.
void RefreshUiProfile(int w, int h);

}  // namespace UI::Scaling::Phone
