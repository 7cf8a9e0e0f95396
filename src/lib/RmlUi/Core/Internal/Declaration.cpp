#include "RmlUi/Core/Internal/Declaration.h"

#include <algorithm>

#include "RmlUi/Core/Factory.h"
#include "RmlUi/Core/Internal/AnimationSettings.h"
#include "RmlUi/Core/Internal/StyleEngine.h"
#include "RmlUi/Core/Internal/Transform.h"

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

namespace {

// Declarations the parser accepts but the library could not honour in full,
// described for the log; empty when all is understood.
String Unsupported(std::string_view name, std::string_view value) {
  value = Trim(value);
  Longhands longhands;
  if (value.find("var(") == std::string_view::npos && ParseDeclaration(name, value, longhands)) {
    for (const auto& [id, property] : longhands) {
      if (!IsUnderstoodKeyword(id, property)) return "'" + String(name) + ": " + property.text + "' is not supported; ignored";
    }
  }
  if (value.find("var(") != std::string_view::npos || EqualsIgnoreCase(value, "none")) return {};
  const auto parts = [&] { return SplitList(value, ',').size(); };
  if (name == "transition" && ParseTransitions(value).size() < parts()) {
    return "transition '" + String(value) + "' cannot be read in full; what cannot be read is ignored";
  }
  if (name == "animation" && ParseAnimations(value).size() < parts()) {
    return "animation '" + String(value) + "' cannot be read in full; what cannot be read is ignored";
  }
  if (name == "transform" && !ParseTransform(value, TransformUnits{})) {
    return "transform '" + String(value) + "' uses a function or argument that is not known; ignored";
  }
  if (name == "decorator") {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
      if (i < value.size() && value[i] == '(') ++depth;
      if (i < value.size() && value[i] == ')') --depth;
      if (i < value.size() && (value[i] != ',' || depth > 0)) continue;
      const std::string_view entry = Trim(value.substr(start, i - start));
      start = i + 1;
      const std::size_t open = entry.find('(');
      const String decorator = ToLower(Trim(entry.substr(0, open)));
      if (open == std::string_view::npos || Factory::GetDecoratorInstancer(decorator) == nullptr) {
        return "decorator '" + decorator + "' is not known; ignored";
      }
    }
  }
  return {};
}

}  // namespace

void ParseDeclarationBlock(std::string_view block, const String& source, int line, DeclarationList& out,
                           std::set<String>* reported) {
  const auto warn = [&](const String& key, const String& message) {
    if (reported != nullptr && !reported->insert(key).second) return;
    Log::Message(Log::Type::Warning, "%s:%d: %s", source.c_str(), line, message.c_str());
  };
  for (std::string_view declaration : SplitList(block, ';')) {
    declaration = Trim(declaration);
    if (declaration.empty()) continue;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) {
      warn(String(declaration), "declaration '" + String(declaration) + "' has no ':'; ignored");
      continue;
    }
    const std::string_view name = Trim(declaration.substr(0, colon));
    const std::string_view value = declaration.substr(colon + 1);
    const bool custom = name.size() > 2 && name[0] == '-' && name[1] == '-';
    const String key = custom ? String(name) : ToLower(name);
    Longhands probe;
    const bool known = custom || FindProperty(key) || ParseDeclaration(key, "0", probe) ||
                       ParseDeclaration(key, "a", probe) || ParseDeclaration(key, "#000", probe) ||
                       ParseDeclaration(key, "0 0", probe);
    if (!AddDeclaration(key, value, out)) {
      if (!known) {
        warn("property " + key, "property '" + key + "' is not supported; ignored");
      } else {
        warn(String(declaration), "cannot use '" + String(declaration) + "'; ignored");
      }
      continue;
    }
    const String problem = custom ? String() : Unsupported(key, value);
    if (!problem.empty()) warn(problem, problem);
  }
}

}  // namespace Rml::Internal
