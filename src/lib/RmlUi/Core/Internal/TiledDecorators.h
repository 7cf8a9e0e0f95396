#pragma once
// Window skins from sprites: `tiled-horizontal(left, centre, right)`,
// `tiled-vertical(top, centre, bottom)`, `tiled-box(top-left, top,
// top-right, left, centre, right, bottom-left, bottom, bottom-right)` and
// `ninepatch(outer, inner)`, where the inner sprite marks the stretched
// middle of the outer one. Corners keep their sprite size (shrunk together
// when the box is smaller), edges and centre stretch between them. Sprites
// come from the sheet's @spritesheet rules or are image files.

#include "RmlUi/Core/Types.h"

namespace Rml {
class DecoratorInstancer;
}

namespace Rml::Internal {

// The instancer for one of the names above; nullptr for any other name.
[[nodiscard]] DecoratorInstancer* TiledDecoratorInstancer(const String& name);

}  // namespace Rml::Internal
