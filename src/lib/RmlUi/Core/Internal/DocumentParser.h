#pragma once
// Builds element trees from RML with pugixml; caches templates and linked
// style sheets across documents.

#include <memory>
#include <string_view>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

// Parses a whole document. Malformed mark-up is logged with `source_url` and
// whatever was read before the fault is kept. Null (with an error logged)
// when the text holds no element at all, so no tree can be made.
[[nodiscard]] std::unique_ptr<ElementDocument> ParseDocument(std::string_view rml, const String& source_url);

// Parses a fragment and appends its nodes to `parent`.
void ParseInnerRml(Element& parent, std::string_view rml);

// Serialises `element`'s children back to mark-up.
[[nodiscard]] String SerialiseChildren(const Element& element);

// Resolves `path` against the folder of `base` (a document or sheet URL).
[[nodiscard]] String JoinPath(const String& base, const String& path);

void ClearStyleSheetCache();
void ClearTemplateCache();

}  // namespace Rml::Internal
