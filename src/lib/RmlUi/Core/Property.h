#pragma once
// A parsed style value as specified in a style sheet or set from code.

#include "RmlUi/Core/Types.h"

namespace Rml {

enum class Unit : std::uint8_t {
  Unknown,
  Number,   // plain number: flex-grow, opacity, line-height factor
  Px,
  Dp,       // scaled by the context's density-independent pixel ratio
  Percent,
  Em,       // relative to the element's font size (the parent's for font-size)
  Rem,      // relative to the document's font size
  Vw,
  Vh,
  Keyword,  // text holds the keyword, lower case
  Text,     // text holds the raw value: font families, decorators, transforms
  Colour,
};

struct Property {
  float number = 0.0f;
  Unit unit = Unit::Unknown;
  Colourb colour;
  String text;

  [[nodiscard]] bool IsLength() const {
    return unit == Unit::Px || unit == Unit::Dp || unit == Unit::Em || unit == Unit::Rem ||
           unit == Unit::Vw || unit == Unit::Vh || unit == Unit::Number;
  }
  [[nodiscard]] bool IsKeyword(const char* keyword) const { return unit == Unit::Keyword && text == keyword; }
  // The value in style-sheet form ("12px", "auto", "#ff0000ff").
  [[nodiscard]] String ToString() const;
  bool operator==(const Property&) const = default;
};

}  // namespace Rml
