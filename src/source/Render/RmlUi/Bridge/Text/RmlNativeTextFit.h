#pragma once
// Text sized for the window and fitted to its boxes.
//
// - Native text size (themes whose capability NativeTextSize is set):
//   scene documents ("scene-window-scale", "scene-bar-scale") and elements
//   marked "native-text" get a font size computed for the window; the
//   loader applies it per document, the runtime after each scale change.
// - "text-fit" (every theme): text wider than its content box gets a
//   smaller whole-pixel size found by binary search.
// - "native-fit" (native-size themes): a proportionally smaller size, never
//   below the regular role's minimum readable size.
// FitNativeTextToBoxes runs after each context's layout, before crisp
// text; an element is refitted only when its text, box width, parent font
// size or (text-fit) typography changed. Main thread only.

namespace Rml {
class Context;
class ElementDocument;
}  // namespace Rml

namespace UI::RmlBridge {

[[nodiscard]] float SceneWindowRatio(int width, int height);
[[nodiscard]] float SceneWindowPixelRatio(int width, int height);
void ApplyNativeTextSize(Rml::ElementDocument* document);
void ApplyNativeTextSize(Rml::Context* context);
void FitNativeTextToBoxes(Rml::Context* context);

}  // namespace UI::RmlBridge
