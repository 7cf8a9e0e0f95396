#pragma once
// Crisp text: an element with the class "crisp-text" that sits under a
// scale is laid out with its font size and pixel lengths multiplied by
// its parent's net scale s and drawn through scale(1/s), so its glyphs are
// rasterised at their size on screen instead of being stretched.
//
// The themed document loader calls MarkCrispTextFree after each load (a
// document whose mark-up cannot hold such an element is skipped for good);
// the runtime's after-layout hook calls ApplyCrispText for each context
// every frame. References are stored on the elements as "crisp-ref-*"
// attributes at the first fit, so refits never compound. Main thread.

#include <string_view>

namespace Rml {
class Context;
class Element;
class ElementDocument;
}  // namespace Rml

namespace UI::RmlBridge {

void MarkCrispTextFree(Rml::ElementDocument* document, std::string_view markup);
/// Fits every crisp-text element whose scale changed; how many were fitted.
int ApplyCrispText(Rml::ElementDocument* document);
void ApplyCrispText(Rml::Context* context);
/// Horizontal scale from the element's local units to window pixels (1 for
/// null or a failed projection).
[[nodiscard]] float NetTransformScale(Rml::Element* element);
/// Top of the centred dialog canvas in density-independent pixels.
[[nodiscard]] float DialogCanvasTop(const Rml::Context* context);

}  // namespace UI::RmlBridge
