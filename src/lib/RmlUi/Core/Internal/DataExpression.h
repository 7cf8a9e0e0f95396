#pragma once
// The small expression language of data bindings: literals ('text', 12,
// true), variable addresses (a.b[2].c, list.size, size(list)), ! - * / % + -,
// comparisons, && ||, and c ? a : b. + joins text when either side is text.

#include <functional>
#include <optional>
#include <string_view>

#include "RmlUi/Core/Variant.h"

namespace Rml::Internal {

// Reads a variable by its dotted address ("items.2.name"); empty when unknown.
using AddressReader = std::function<Variant(const String& address)>;

// The value of `expression`; nullopt when it does not parse.
[[nodiscard]] std::optional<Variant> EvaluateExpression(std::string_view expression, const AddressReader& read);

// Splits "name(arg, 'b, c', x[1])" into the name and its argument texts;
// nullopt when the text is not a call. A bare name has no arguments.
struct CallText {
  String name;
  std::vector<String> arguments;
};
[[nodiscard]] std::optional<CallText> SplitCall(std::string_view text);

}  // namespace Rml::Internal
