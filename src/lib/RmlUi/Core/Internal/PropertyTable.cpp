#include "RmlUi/Core/Internal/PropertyTable.h"

#include <array>
#include <span>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <unordered_map>

#include "RmlUi/Core/Internal/FontEffects.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

struct Info {
  const char* name;
  bool inherited;
};

constexpr std::array<Info, static_cast<std::size_t>(PropertyId::Count)> kInfos = {{
#define RMLUI_PROPERTY_INFO(id, name, inherited) {name, inherited},
    RMLUI_PROPERTIES(RMLUI_PROPERTY_INFO)
#undef RMLUI_PROPERTY_INFO
}};

enum class Kind : std::uint8_t { Keyword, Length, Number, Colour, Text };

Kind KindOf(PropertyId id) {
  switch (id) {
    case PropertyId::Display: case PropertyId::Position: case PropertyId::BoxSizing:
    case PropertyId::OverflowX: case PropertyId::OverflowY: case PropertyId::WhiteSpace:
    case PropertyId::TextTransform: case PropertyId::TextAlign: case PropertyId::TextOverflow: case PropertyId::FontStyle:
    case PropertyId::FontKerning: case PropertyId::Direction: case PropertyId::FlexDirection:
    case PropertyId::FlexWrap: case PropertyId::JustifyContent: case PropertyId::AlignItems:
    case PropertyId::AlignSelf: case PropertyId::Visibility: case PropertyId::PointerEvents:
      return Kind::Keyword;
    case PropertyId::FlexGrow: case PropertyId::FlexShrink: case PropertyId::Opacity:
    case PropertyId::ZIndex: case PropertyId::FontWeight:
      return Kind::Number;
    case PropertyId::Color: case PropertyId::BackgroundColor: case PropertyId::BorderTopColor:
    case PropertyId::BorderRightColor: case PropertyId::BorderBottomColor: case PropertyId::BorderLeftColor:
      return Kind::Colour;
    case PropertyId::FontFamily: case PropertyId::Language: case PropertyId::Decorator:
    case PropertyId::Transform: case PropertyId::TransformOrigin: case PropertyId::ClickSound: case PropertyId::Drag:
    case PropertyId::BackgroundImage: case PropertyId::Animation: case PropertyId::Transition:
    case PropertyId::Filter: case PropertyId::BackdropFilter: case PropertyId::MaskImage: case PropertyId::FontEffect:
      return Kind::Text;
    default:
      return Kind::Length;
  }
}

const std::unordered_map<std::string_view, PropertyId>& NameIndex() {
  static const auto* index = [] {
    auto* map = new std::unordered_map<std::string_view, PropertyId>();
    for (std::size_t i = 0; i < kInfos.size(); ++i) {
      map->emplace(kInfos[i].name, static_cast<PropertyId>(i));
    }
    return map;
  }();
  return *index;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Colourb> ParseHexColour(std::string_view hex) {
  int digits[8] = {};
  if (hex.size() > 8) return std::nullopt;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto pair = [&](int i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
  auto single = [&](int i) { return static_cast<std::uint8_t>(digits[i] * 17); };
  switch (hex.size()) {
    case 3: return Colourb{single(0), single(1), single(2), 255};
    case 4: return Colourb{single(0), single(1), single(2), single(3)};
    case 6: return Colourb{pair(0), pair(2), pair(4), 255};
    case 8: return Colourb{pair(0), pair(2), pair(4), pair(6)};
    default: return std::nullopt;
  }
}

std::uint8_t ClampByte(float value) {
  if (!(value > 0.0f)) return 0;
  if (value > 255.0f) return 255;
  return static_cast<std::uint8_t>(value + 0.5f);
}

std::optional<Colourb> ParseFunctionColour(std::string_view token) {
  const std::size_t open = token.find('(');
  if (open == std::string_view::npos || token.back() != ')') return std::nullopt;
  std::string_view args = token.substr(open + 1, token.size() - open - 2);
  float values[4] = {0, 0, 0, 255};
  int count = 0;
  for (std::string_view part : SplitList(args, ',')) {
    if (count == 4) return std::nullopt;
    part = Trim(part);
    const auto number = ParseFloat(part);
    if (!number) return std::nullopt;
    float value = *number;
    if (!part.empty() && part.back() == '%') value = value * 2.55f;
    else if (count == 3 && value <= 1.0f && part.find('.') != std::string_view::npos) value *= 255.0f;
    else if (count == 3 && value <= 1.0f && (part == "0" || part == "1")) value *= 255.0f;
    values[count++] = value;
  }
  if (count < 3) return std::nullopt;
  return Colourb{ClampByte(values[0]), ClampByte(values[1]), ClampByte(values[2]), ClampByte(values[3])};
}

std::optional<Colourb> NamedColour(std::string_view name) {
  struct Named { const char* name; Colourb colour; };
  static constexpr Named kNamed[] = {
      {"transparent", {0, 0, 0, 0}},     {"black", {0, 0, 0, 255}},       {"white", {255, 255, 255, 255}},
      {"red", {255, 0, 0, 255}},         {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
      {"yellow", {255, 255, 0, 255}},    {"gray", {128, 128, 128, 255}},  {"grey", {128, 128, 128, 255}},
      {"orange", {255, 165, 0, 255}},    {"purple", {128, 0, 128, 255}},  {"lime", {0, 255, 0, 255}},
      {"silver", {192, 192, 192, 255}},  {"maroon", {128, 0, 0, 255}},    {"navy", {0, 0, 128, 255}},
      {"aqua", {0, 255, 255, 255}},      {"fuchsia", {255, 0, 255, 255}}, {"teal", {0, 128, 128, 255}},
      {"olive", {128, 128, 0, 255}},
  };
  for (const Named& named : kNamed) {
    if (EqualsIgnoreCase(name, named.name)) return named.colour;
  }
  return std::nullopt;
}

bool IsLengthOrPercent(const Property& p) { return p.IsLength() || p.unit == Unit::Percent; }

bool IsOneOf(const Property& value, std::initializer_list<const char*> keywords) {
  if (value.unit != Unit::Keyword) return false;
  for (const char* keyword : keywords) {
    if (value.text == keyword) return true;
  }
  return false;
}

bool Fits(PropertyId id, const Property& value) {
  if (value.IsKeyword("inherit")) return true;
  if (id == PropertyId::VerticalAlign) return IsLengthOrPercent(value) || value.unit == Unit::Keyword;
  switch (KindOf(id)) {
    case Kind::Keyword: return value.unit == Unit::Keyword;
    case Kind::Number:
      return value.unit == Unit::Number || IsOneOf(value, {"auto", "normal", "bold", "bolder", "lighter"});
    case Kind::Colour: return value.unit == Unit::Colour;
    case Kind::Text: return true;
    case Kind::Length: return IsLengthOrPercent(value) || IsOneOf(value, {"auto", "none", "normal"});
  }
  return false;
}

bool AddLonghand(PropertyId id, std::string_view text, Longhands& out) {
  Property value = ParseValue(text);
  if (KindOf(id) == Kind::Text) {
    value.unit = value.unit == Unit::Keyword ? Unit::Keyword : Unit::Text;
    value.text = String(Trim(text));
    if (id == PropertyId::FontFamily) value.text = String(Unquote(value.text));
    if (id == PropertyId::FontEffect && !value.IsKeyword("none") && !value.IsKeyword("inherit") &&
        !ParseFontEffects(value.text)) {
      return false;
    }
  }
  if (!Fits(id, value)) return false;
  out.emplace_back(id, std::move(value));
  return true;
}

// margin/padding/border-width style: one to four values, top right bottom left.
bool AddBoxShorthand(const PropertyId (&ids)[4], std::string_view value, Longhands& out) {
  const auto parts = SplitValue(value);
  if (parts.empty() || parts.size() > 4) return false;
  static constexpr int kPick[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
  Longhands added;
  for (int side = 0; side < 4; ++side) {
    if (!AddLonghand(ids[side], parts[kPick[parts.size() - 1][side]], added)) return false;
  }
  out.insert(out.end(), added.begin(), added.end());
  return true;
}

constexpr PropertyId kMargins[4] = {PropertyId::MarginTop, PropertyId::MarginRight, PropertyId::MarginBottom, PropertyId::MarginLeft};
constexpr PropertyId kPaddings[4] = {PropertyId::PaddingTop, PropertyId::PaddingRight, PropertyId::PaddingBottom, PropertyId::PaddingLeft};
constexpr PropertyId kBorderWidths[4] = {PropertyId::BorderTopWidth, PropertyId::BorderRightWidth, PropertyId::BorderBottomWidth, PropertyId::BorderLeftWidth};
constexpr PropertyId kBorderColours[4] = {PropertyId::BorderTopColor, PropertyId::BorderRightColor, PropertyId::BorderBottomColor, PropertyId::BorderLeftColor};
constexpr PropertyId kRadii[4] = {PropertyId::BorderTopLeftRadius, PropertyId::BorderTopRightRadius,
                                  PropertyId::BorderBottomRightRadius, PropertyId::BorderBottomLeftRadius};
constexpr PropertyId kInsets[4] = {PropertyId::Top, PropertyId::Right, PropertyId::Bottom, PropertyId::Left};

bool IsBorderStyle(std::string_view token) {
  for (const char* style : {"none", "solid", "dashed", "dotted", "double", "hidden", "groove", "ridge", "inset", "outset"}) {
    if (token == style) return true;
  }
  return false;
}

// border / border-top ...: any of width, style and colour in any order.
bool AddBorder(std::span<const int> sides, std::string_view value, Longhands& out) {
  Longhands added;
  for (std::string_view token : SplitValue(value)) {
    const Property p = ParseValue(token);
    if (p.unit == Unit::Colour) {
      for (int side : sides) added.emplace_back(kBorderColours[side], p);
    } else if (p.IsLength()) {
      for (int side : sides) added.emplace_back(kBorderWidths[side], p);
    } else if (p.unit == Unit::Keyword && IsBorderStyle(p.text)) {
      if (p.text == "none" || p.text == "hidden") {
        Property zero;
        zero.unit = Unit::Px;
        for (int side : sides) added.emplace_back(kBorderWidths[side], zero);
      }
    } else {
      return false;
    }
  }
  out.insert(out.end(), added.begin(), added.end());
  return true;
}

bool AddFont(std::string_view value, Longhands& out) {
  // [style] [weight] size[/line-height] family...
  const auto parts = SplitValue(value);
  Longhands added;
  std::size_t i = 0;
  for (; i < parts.size(); ++i) {
    const Property p = ParseValue(parts[i]);
    if (p.IsKeyword("italic") || p.IsKeyword("normal")) {
      added.emplace_back(PropertyId::FontStyle, p);
    } else if (p.IsKeyword("bold") || (p.unit == Unit::Number && p.number >= 100)) {
      added.emplace_back(PropertyId::FontWeight, p);
    } else {
      break;
    }
  }
  if (i >= parts.size()) return false;
  std::string_view size = parts[i];
  const std::size_t slash = size.find('/');
  if (slash != std::string_view::npos) {
    if (!AddLonghand(PropertyId::LineHeight, size.substr(slash + 1), added)) return false;
    size = size.substr(0, slash);
  }
  if (!AddLonghand(PropertyId::FontSize, size, added)) return false;
  if (i + 1 < parts.size()) {
    const std::size_t start = parts[i + 1].data() - value.data();
    if (!AddLonghand(PropertyId::FontFamily, value.substr(start), added)) return false;
  }
  out.insert(out.end(), added.begin(), added.end());
  return true;
}

bool AddFlex(std::string_view value, Longhands& out) {
  const auto parts = SplitValue(value);
  Longhands added;
  if (parts.size() == 1 && parts[0] == "none") {
    return AddLonghand(PropertyId::FlexGrow, "0", out) && AddLonghand(PropertyId::FlexShrink, "0", out) &&
           AddLonghand(PropertyId::FlexBasis, "auto", out);
  }
  if (parts.size() == 1 && parts[0] == "auto") {
    return AddLonghand(PropertyId::FlexGrow, "1", out) && AddLonghand(PropertyId::FlexShrink, "1", out) &&
           AddLonghand(PropertyId::FlexBasis, "auto", out);
  }
  std::string_view grow = "0", shrink = "1", basis = "0px";
  bool have_grow = false;
  bool have_shrink = false;
  bool have_basis = false;
  for (std::string_view part : parts) {
    const Property p = ParseValue(part);
    if (p.unit == Unit::Number && !have_grow && !have_basis) {
      grow = part;
      have_grow = true;
    } else if (p.unit == Unit::Number && have_grow && !have_shrink && !have_basis) {
      shrink = part;
      have_shrink = true;
    } else if (!have_basis && (IsLengthOrPercent(p) || p.IsKeyword("auto"))) {
      basis = part;
      have_basis = true;
    } else {
      return false;
    }
  }
  if (!have_grow && have_basis) grow = "1";
  if (!AddLonghand(PropertyId::FlexGrow, grow, added) || !AddLonghand(PropertyId::FlexShrink, shrink, added) ||
      !AddLonghand(PropertyId::FlexBasis, basis, added)) {
    return false;
  }
  out.insert(out.end(), added.begin(), added.end());
  return true;
}

bool AddPair(PropertyId first, PropertyId second, std::string_view value, Longhands& out) {
  const auto parts = SplitValue(value);
  if (parts.empty() || parts.size() > 2) return false;
  Longhands added;
  if (!AddLonghand(first, parts[0], added) || !AddLonghand(second, parts.back(), added)) return false;
  out.insert(out.end(), added.begin(), added.end());
  return true;
}

}  // namespace

std::optional<PropertyId> FindProperty(std::string_view name) {
  const auto& index = NameIndex();
  const auto found = index.find(name);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

const char* PropertyName(PropertyId id) { return kInfos[static_cast<std::size_t>(id)].name; }

bool IsInherited(PropertyId id) { return kInfos[static_cast<std::size_t>(id)].inherited; }

std::vector<std::string_view> SplitValue(std::string_view value) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    if (i >= value.size()) break;
    const std::size_t start = i;
    int depth = 0;
    char quote = 0;
    while (i < value.size()) {
      const char c = value[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        depth = depth > 0 ? depth - 1 : 0;
      } else if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
        break;
      }
      ++i;
    }
    parts.push_back(value.substr(start, i - start));
  }
  return parts;
}

Property ParseValue(std::string_view token) {
  token = Trim(token);
  Property p;
  if (token.empty()) return p;
  if (token[0] == '#') {
    if (auto colour = ParseHexColour(token.substr(1))) {
      p.unit = Unit::Colour;
      p.colour = *colour;
    }
    return p;
  }
  if (StartsWithIgnoreCase(token, "rgb(") || StartsWithIgnoreCase(token, "rgba(")) {
    if (auto colour = ParseFunctionColour(token)) {
      p.unit = Unit::Colour;
      p.colour = *colour;
    }
    return p;
  }
  const char first = token[0];
  if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.') {
    std::size_t end = 0;
    const auto number = ParseFloat(token, &end);
    if (number) {
      const std::string_view suffix = token.substr(end);
      // Values beyond any screen would only turn layout arithmetic into
      // infinities; keep them large but finite.
      constexpr float kLimit = 1e6f;
      p.number = *number > kLimit ? kLimit : (*number < -kLimit ? -kLimit : *number);
      struct Suffix { const char* text; Unit unit; };
      static constexpr Suffix kSuffixes[] = {{"", Unit::Number}, {"px", Unit::Px}, {"dp", Unit::Dp},
                                             {"%", Unit::Percent}, {"em", Unit::Em}, {"rem", Unit::Rem},
                                             {"vw", Unit::Vw}, {"vh", Unit::Vh}};
      for (const Suffix& known : kSuffixes) {
        if (EqualsIgnoreCase(suffix, known.text)) {
          p.unit = known.unit;
          return p;
        }
      }
      p.unit = Unit::Text;
      p.text = String(token);
      return p;
    }
  }
  if (auto colour = NamedColour(token)) {
    p.unit = Unit::Colour;
    p.colour = *colour;
    return p;
  }
  bool identifier = true;
  for (char c : token) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') identifier = false;
  }
  p.unit = identifier ? Unit::Keyword : Unit::Text;
  p.text = identifier ? ToLower(token) : String(token);
  return p;
}

bool ParseDeclaration(std::string_view name, std::string_view value, Longhands& out) {
  value = Trim(value);
  if (value.empty()) return false;
  if (name == "margin") return AddBoxShorthand(kMargins, value, out);
  if (name == "padding") return AddBoxShorthand(kPaddings, value, out);
  if (name == "border-width") return AddBoxShorthand(kBorderWidths, value, out);
  if (name == "border-color") return AddBoxShorthand(kBorderColours, value, out);
  if (name == "inset") return AddBoxShorthand(kInsets, value, out);
  if (name == "border-radius") return AddBoxShorthand(kRadii, value, out);
  if (name == "border-style") return true;
  if (name == "border") {
    static constexpr int kAll[] = {0, 1, 2, 3};
    return AddBorder(kAll, value, out);
  }
  static constexpr const char* kBorderSides[] = {"border-top", "border-right", "border-bottom", "border-left"};
  for (int side = 0; side < 4; ++side) {
    if (name == kBorderSides[side]) {
      const int sides[] = {side};
      return AddBorder(sides, value, out);
    }
  }
  if (name == "background") {
    Longhands added;
    for (std::string_view token : SplitValue(value)) {
      const Property p = ParseValue(token);
      if (p.unit == Unit::Colour) added.emplace_back(PropertyId::BackgroundColor, p);
      else if (!AddLonghand(PropertyId::BackgroundImage, token, added)) return false;
    }
    out.insert(out.end(), added.begin(), added.end());
    return true;
  }
  if (name == "font") return AddFont(value, out);
  if (name == "flex") return AddFlex(value, out);
  if (name == "flex-flow") {
    Longhands added;
    for (std::string_view token : SplitValue(value)) {
      const bool is_wrap = token.find("wrap") != std::string_view::npos;
      if (!AddLonghand(is_wrap ? PropertyId::FlexWrap : PropertyId::FlexDirection, token, added)) return false;
    }
    out.insert(out.end(), added.begin(), added.end());
    return true;
  }
  if (name == "gap") return AddPair(PropertyId::RowGap, PropertyId::ColumnGap, value, out);
  if (name == "overflow") return AddPair(PropertyId::OverflowX, PropertyId::OverflowY, value, out);
  const auto id = FindProperty(name);
  if (!id) return false;
  return AddLonghand(*id, value, out);
}

}  // namespace Rml::Internal
