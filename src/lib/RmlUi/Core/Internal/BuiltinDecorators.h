#pragma once
// The decorators every document can name: "image" (a file or a sprite of
// an @spritesheet), "horizontal-gradient", "vertical-gradient" and
// "linear-gradient", and the sprite skins of TiledDecorators.h.

#include "RmlUi/Core/Types.h"

namespace Rml {
class DecoratorInstancer;
}

namespace Rml::Internal {

// nullptr for other names.
[[nodiscard]] DecoratorInstancer* BuiltinDecoratorInstancer(const String& name);

// The element's opacity times its ancestors'.
[[nodiscard]] float CumulativeOpacity(const Element& element);

}  // namespace Rml::Internal
