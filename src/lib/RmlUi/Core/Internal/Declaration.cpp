#include "RmlUi/Core/Internal/Declaration.h"

#include <algorithm>

#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"

namespace Rml::Internal {

bool AddDeclaration(std::string_view name_in, std::string_view value_in, DeclarationList& out) {
  const std::string_view name = Trim(name_in);
  std::string_view value = Trim(value_in);
  if (value.size() > 10 && EqualsIgnoreCase(value.substr(value.size() - 10), "!important")) {
    value = Trim(value.substr(0, value.size() - 10));
  }
  if (name.empty() || value.empty()) return false;
  const bool custom = name.size() > 2 && name[0] == '-' && name[1] == '-';
  if (custom || value.find("var(") != std::string_view::npos) {
    if (!custom) {
      // Check the name now so that typos are reported where they are written.
      Longhands probe;
      if (!FindProperty(name) && !ParseDeclaration(name, "0", probe) && !ParseDeclaration(name, "a", probe) &&
          !ParseDeclaration(name, "#000", probe)) {
        return false;
      }
    }
    std::erase_if(out, [&](const Declaration& d) { return d.IsRaw() && d.name == name; });
    Declaration declaration;
    declaration.name = String(name);
    declaration.raw = String(value);
    out.push_back(std::move(declaration));
    return true;
  }
  Longhands longhands;
  if (!ParseDeclaration(name, value, longhands)) return false;
  for (auto& [id, property] : longhands) {
    const PropertyId key = id;
    std::erase_if(out, [&](const Declaration& d) {
      if (!d.IsRaw()) return d.id == key;
      return d.name == PropertyName(key);
    });
    Declaration declaration;
    declaration.id = id;
    declaration.value = std::move(property);
    out.push_back(std::move(declaration));
  }
  return true;
}

void ParseDeclarationBlock(std::string_view block, const String& source, int line, DeclarationList& out) {
  for (std::string_view declaration : SplitList(block, ';')) {
    declaration = Trim(declaration);
    if (declaration.empty()) continue;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) {
      Log::Message(Log::Type::Warning, "%s:%d: declaration '%.*s' has no ':'; ignored", source.c_str(), line,
                   static_cast<int>(declaration.size()), declaration.data());
      continue;
    }
    const std::string_view name = Trim(declaration.substr(0, colon));
    const std::string_view value = declaration.substr(colon + 1);
    const bool custom = name.size() > 2 && name[0] == '-' && name[1] == '-';
    if (!AddDeclaration(custom ? String(name) : ToLower(name), value, out)) {
      Log::Message(Log::Type::Warning, "%s:%d: cannot use '%.*s'; ignored", source.c_str(), line,
                   static_cast<int>(declaration.size()), declaration.data());
    }
  }
}

}  // namespace Rml::Internal
