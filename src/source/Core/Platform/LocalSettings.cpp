#include "Core/Platform/LocalSettings.h"

namespace vaar::graphics {

GraphicsSettings& MutableGraphicsSettings()
{
    static GraphicsSettings current;
    return current;
}

GraphicsSettings LoadGraphicsSettings()
{
    MutableGraphicsSettings() = GraphicsSettings{};
    return MutableGraphicsSettings();
}

void SaveGraphicsSettings(const GraphicsSettings& settings)
{
    MutableGraphicsSettings() = settings;
}

bool UsesMobileFrameCeiling()
{
    return false;
}

}  // namespace vaar::graphics

namespace vaar::phone {
namespace {

struct PhoneSettings {
    bool reducedMotion = false;
    bool leftHanded = false;
    bool stickFixed = true;
    bool hudFolded = false;
    bool partyListShown = false;
};

PhoneSettings& Settings()
{
    static PhoneSettings settings;
    return settings;
}

}  // namespace

bool ReducedMotion() { return Settings().reducedMotion; }
void SetReducedMotion(bool value) { Settings().reducedMotion = value; }
bool LeftHanded() { return Settings().leftHanded; }
void SetLeftHanded(bool value) { Settings().leftHanded = value; }
bool StickFixed() { return Settings().stickFixed; }
void SetStickFixed(bool value) { Settings().stickFixed = value; }
bool HudFolded() { return Settings().hudFolded; }
void SetHudFolded(bool value) { Settings().hudFolded = value; }
bool PartyListShown() { return Settings().partyListShown; }
void SetPartyListShown(bool value) { Settings().partyListShown = value; }

void ResetForTests()
{
    Settings() = PhoneSettings{};
}

}  // namespace vaar::phone
