#pragma once
// Settings the platform layer holds in memory for the whole run: the
// graphics switches and the phone layout's preferences. Nothing is stored on
// this platform; the options window changes them for the session.

#include <array>
#include <cstdint>
#include <string_view>

namespace vaar::graphics {

struct GraphicsSettings {
    bool HighPixelDensity = true;
    bool Particles = true;
    bool Sprites = true;
    bool Shadows = true;
    bool ItemGlow = true;
    bool WingLayers = true;
    bool Joints = true;
    bool Boids = true;
    bool Grass = true;
    bool LongDrawDistance = true;
    std::int32_t WorldScale = 100;  // percent: one of kWorldScaleChoices
    std::int32_t MaxFps = 0;        // 0: no ceiling
};

struct GraphicsSwitch {
    std::string_view name;
    int index;  // position of the switch among the ten flags above
};

inline constexpr std::array<GraphicsSwitch, 10> kGraphicsSwitches = {{{"HighPixelDensity", 0},
                                                                      {"Particles", 1},
                                                                      {"Sprites", 2},
                                                                      {"Shadows", 3},
                                                                      {"ItemGlow", 4},
                                                                      {"WingLayers", 5},
                                                                      {"Joints", 6},
                                                                      {"Boids", 7},
                                                                      {"Grass", 8},
                                                                      {"LongDrawDistance", 9}}};

inline constexpr std::array<std::int32_t, 3> kWorldScaleChoices = {100, 75, 50};

/// The settings in force, read every frame. Main thread.
GraphicsSettings& MutableGraphicsSettings();

/// Makes the defaults current (every switch on, scale 100, no ceiling) and
/// returns them: no file is read on this platform.
GraphicsSettings LoadGraphicsSettings();

/// Makes `settings` current; no file is written on this platform.
void SaveGraphicsSettings(const GraphicsSettings& settings);

/// Desktop builds have no mobile frame-rate ceiling.
bool UsesMobileFrameCeiling();

}  // namespace vaar::graphics

namespace vaar::phone {

bool ReducedMotion();
void SetReducedMotion(bool value);
bool LeftHanded();
void SetLeftHanded(bool value);
/// True until set: the stick stays where it is unless the player chose a
/// trailing stick.
bool StickFixed();
void SetStickFixed(bool value);
bool HudFolded();
void SetHudFolded(bool value);
bool PartyListShown();
void SetPartyListShown(bool value);

/// Back to the values of a new run: for tests.
void ResetForTests();

}  // namespace vaar::phone
