#pragma once
// The cascade: matches rules, resolves var(), units and inheritance into
// each element's ComputedValues. Only dirty elements are visited.

#include <optional>
#include <string_view>

#include "RmlUi/Core/ComputedValues.h"
#include "RmlUi/Core/Internal/ElementState.h"

namespace Rml::Internal {

class StyleEngine {
 public:
  // Updates the computed values of every dirty element of `document`.
  // `dp_ratio` scales dp units; `viewport` is the context size for vw/vh.
  static void Update(ElementDocument& document, float dp_ratio, Vector2f viewport);
  // Runs the cascade of the document element alone when it is dirty, so
  // that its own values (display, visibility) are current; what that
  // changes for its descendants is left to the next Update.
  static void UpdateDocumentElement(ElementDocument& document, float dp_ratio, Vector2f viewport);
  // Takes the custom properties set locally on a context's root element,
  // which no document's cascade visits, as the ones its documents start
  // from. True when they changed: the documents must then be cascaded again.
  static bool UpdateRootCustomProperties(Element& root);
};

// Replaces var(--name[, fallback]) references from `custom` (later entries
// win); nullopt when a reference has neither a value nor a fallback, or the
// references nest too deeply (a cycle).
[[nodiscard]] std::optional<String> SubstituteVariables(std::string_view text, const CustomProperties& custom,
                                                        int depth = 0);

struct ResolveContext {
  float dp_ratio = 1.0f;
  float parent_font_size = 16.0f;
  float root_font_size = 16.0f;
  Vector2f viewport;
};

// Applies one cascaded property to `values`. Font size must be applied
// before the properties whose em lengths depend on it.
// False for a keyword the computed values have no place for (`display:
// grid`, `position: sticky`): such a declaration changes nothing.
[[nodiscard]] bool IsUnderstoodKeyword(PropertyId id, const Property& value);
void ApplyProperty(PropertyId id, const Property& value, const ResolveContext& context, ComputedValues& values);

// Starts an element's values: inherited ones from the parent, the rest initial.
void InheritValues(const ComputedValues& parent, ComputedValues& values);

}  // namespace Rml::Internal
