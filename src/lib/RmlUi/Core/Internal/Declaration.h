#pragma once
// One property declaration from a style sheet rule, a style attribute or code.

#include <set>
#include <vector>

#include "RmlUi/Core/Internal/PropertyTable.h"

namespace Rml::Internal {

struct Declaration {
  PropertyId id = PropertyId::Count;  // Count when the declaration is raw
  Property value;
  // Raw declarations: custom properties ("--name") and values using var(),
  // which are parsed once the custom properties in scope are known.
  String name;
  String raw;
  [[nodiscard]] bool IsRaw() const { return id == PropertyId::Count; }
};
using DeclarationList = std::vector<Declaration>;

// Parses "name: value; name: value" into declarations, appending to `out`.
// Bad declarations are reported through the log with `source` and skipped;
// so are values kept but not honoured (unknown keywords, transforms,
// transitions, animations or decorators). With `reported`, each kind of
// problem is told once per set (one set per style sheet).
void ParseDeclarationBlock(std::string_view block, const String& source, int line, DeclarationList& out,
                           std::set<String>* reported = nullptr);

// Adds one declaration, replacing earlier ones it overrides. False when the
// name or value is not understood.
[[nodiscard]] bool AddDeclaration(std::string_view name, std::string_view value, DeclarationList& out);

}  // namespace Rml::Internal
