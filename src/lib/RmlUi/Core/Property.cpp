#include "RmlUi/Core/Property.h"

#include <cstdio>

namespace Rml {

String Property::ToString() const {
  char buffer[48];
  auto number_with = [&](const char* suffix) {
    std::snprintf(buffer, sizeof(buffer), "%g%s", static_cast<double>(number), suffix);
    return String(buffer);
  };
  switch (unit) {
    case Unit::Number: return number_with("");
    case Unit::Px: return number_with("px");
    case Unit::Dp: return number_with("dp");
    case Unit::Percent: return number_with("%");
    case Unit::Em: return number_with("em");
    case Unit::Rem: return number_with("rem");
    case Unit::Vw: return number_with("vw");
    case Unit::Vh: return number_with("vh");
    case Unit::Colour:
      std::snprintf(buffer, sizeof(buffer), "#%02x%02x%02x%02x", colour.red, colour.green, colour.blue, colour.alpha);
      return buffer;
    case Unit::Keyword: case Unit::Text: return text;
    case Unit::Unknown: break;
  }
  return String();
}

}  // namespace Rml
