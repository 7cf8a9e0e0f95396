#pragma once
// Decorators that add light instead of covering: "additive-fill(colour)"
// adds a flat colour over the element's box, "additive-image(colour image)"
// (or "additive-image(image)") adds a tinted image stretched over it. Both
// rely on premultiplied blending: their vertices carry alpha 0, so they
// add their colour and darken nothing. The fill ignores the element's
// opacity; the image is scaled by it.
//
// The UI runtime registers both once, right after the library starts.

namespace Render::RmlUi {

void RegisterAdditiveFillDecorator();
void RegisterAdditiveImageDecorator();

}  // namespace Render::RmlUi
