#include "UI/Hud/Overlays.h"

namespace UI::Notices {
void Move() {}
void Render() {}
}  // namespace UI::Notices

namespace UI::Moments {
void Move() {}
void Render() {}
}  // namespace UI::Moments

namespace UI::LevelCallout {
void Move() {}
void Render() {}
}  // namespace UI::LevelCallout
