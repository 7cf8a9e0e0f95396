// Turns cascaded properties into computed values.
#include <cmath>

#include "RmlUi/Core/Internal/FontEffects.h"
#include "RmlUi/Core/Internal/StyleEngine.h"

namespace Rml::Internal {
namespace {

using LPA = Style::LengthPercentageAuto;

float ToPixels(const Property& p, const ResolveContext& c, float font_size) {
  switch (p.unit) {
    case Unit::Px: case Unit::Number: return p.number;
    case Unit::Dp: return p.number * c.dp_ratio;
    case Unit::Em: return p.number * font_size;
    case Unit::Rem: return p.number * c.root_font_size;
    case Unit::Vw: return p.number * c.viewport.x / 100.0f;
    case Unit::Vh: return p.number * c.viewport.y / 100.0f;
    default: return 0.0f;
  }
}

LPA ToLength(const Property& p, const ResolveContext& c, float font_size) {
  if (p.unit == Unit::Percent) return LPA{LPA::Type::Percentage, p.number};
  if (p.unit == Unit::Keyword) return LPA{};  // auto, none
  return LPA{LPA::Type::Length, ToPixels(p, c, font_size)};
}

template <typename Enum, std::size_t N>
void ApplyKeyword(const Property& p, const char* const (&names)[N], Enum& out) {
  for (std::size_t i = 0; i < N; ++i) {
    if (p.text == names[i]) {
      out = static_cast<Enum>(i);
      return;
    }
  }
}

constexpr const char* kDisplay[] = {"none", "block", "inline", "inline-block", "flex", "inline-flex"};
constexpr const char* kPosition[] = {"static", "relative", "absolute", "fixed"};
constexpr const char* kWhiteSpace[] = {"normal", "pre", "nowrap", "pre-wrap", "pre-line"};
constexpr const char* kTextTransform[] = {"none", "capitalize", "uppercase", "lowercase"};
constexpr const char* kTextAlign[] = {"left", "right", "center", "justify"};
constexpr const char* kTextOverflow[] = {"clip", "ellipsis"};
constexpr const char* kVerticalAlign[] = {"baseline", "sub", "super", "text-top", "text-bottom", "middle", "top", "bottom"};
constexpr const char* kBoxSizing[] = {"content-box", "border-box"};
constexpr const char* kOverflow[] = {"visible", "hidden", "auto", "scroll"};
constexpr const char* kVisibility[] = {"visible", "hidden"};
constexpr const char* kFlexDirection[] = {"row", "row-reverse", "column", "column-reverse"};
constexpr const char* kFlexWrap[] = {"nowrap", "wrap", "wrap-reverse"};
constexpr const char* kJustify[] = {"flex-start", "flex-end", "center", "space-between", "space-around", "space-evenly"};
constexpr const char* kAlignItems[] = {"stretch", "flex-start", "flex-end", "center", "baseline"};
constexpr const char* kAlignSelf[] = {"auto", "stretch", "flex-start", "flex-end", "center", "baseline"};
constexpr const char* kFontStyle[] = {"normal", "italic"};
constexpr const char* kKerning[] = {"auto", "normal", "none"};
constexpr const char* kDirection[] = {"auto", "ltr", "rtl"};
constexpr const char* kPointerEvents[] = {"auto", "none"};

template <std::size_t N>
bool Listed(std::string_view keyword, const char* const (&names)[N]) {
  for (const char* name : names) {
    if (keyword == name) return true;
  }
  return false;
}

}  // namespace

bool IsUnderstoodKeyword(PropertyId id, const Property& p) {
  if (p.unit != Unit::Keyword || p.text == "inherit") return true;
  switch (id) {
    case PropertyId::Display: return Listed(p.text, kDisplay);
    case PropertyId::Position: return Listed(p.text, kPosition);
    case PropertyId::BoxSizing: return Listed(p.text, kBoxSizing);
    case PropertyId::OverflowX:
    case PropertyId::OverflowY: return Listed(p.text, kOverflow);
    case PropertyId::WhiteSpace: return Listed(p.text, kWhiteSpace);
    case PropertyId::TextTransform: return Listed(p.text, kTextTransform);
    case PropertyId::TextAlign: return Listed(p.text, kTextAlign);
    case PropertyId::TextOverflow: return Listed(p.text, kTextOverflow);
    case PropertyId::VerticalAlign: return Listed(p.text, kVerticalAlign);
    case PropertyId::FontStyle: return Listed(p.text, kFontStyle);
    case PropertyId::FontKerning: return Listed(p.text, kKerning);
    case PropertyId::Direction: return Listed(p.text, kDirection);
    case PropertyId::FlexDirection: return Listed(p.text, kFlexDirection);
    case PropertyId::FlexWrap: return Listed(p.text, kFlexWrap);
    case PropertyId::JustifyContent: return Listed(p.text, kJustify);
    case PropertyId::AlignItems: return Listed(p.text, kAlignItems);
    case PropertyId::AlignSelf: return Listed(p.text, kAlignSelf);
    case PropertyId::Visibility: return Listed(p.text, kVisibility);
    case PropertyId::PointerEvents: return Listed(p.text, kPointerEvents);
    default: return true;
  }
}

void InheritValues(const ComputedValues& parent, ComputedValues& values) {
  values = ComputedValues{};
  const LayoutValues& from = parent.layout;
  LayoutValues& to = values.layout;
  to.white_space = from.white_space;
  to.text_transform = from.text_transform;
  to.text_align = from.text_align;
  to.font_style = from.font_style;
  to.font_weight = from.font_weight;
  to.font_kerning = from.font_kerning;
  to.direction = from.direction;
  to.font_size = from.font_size;
  to.letter_spacing = from.letter_spacing;
  to.line_height = from.line_height;
  to.line_height_factor = from.line_height_factor;
  to.font_family = from.font_family;
  to.language = from.language;
  values.paint.color = from.font_size >= 0 ? parent.paint.color : Colourb{};
  values.paint.visibility = parent.paint.visibility;
  values.paint.pointer_events = parent.paint.pointer_events;
  values.paint.font_effects = parent.paint.font_effects;
}

void ApplyProperty(PropertyId id, const Property& p, const ResolveContext& c, ComputedValues& values) {
  LayoutValues& l = values.layout;
  PaintValues& paint = values.paint;
  const float em = l.font_size;
  switch (id) {
    case PropertyId::FontSize:
      if (p.unit == Unit::Percent) l.font_size = c.parent_font_size * p.number / 100.0f;
      else if (p.unit == Unit::Em) l.font_size = c.parent_font_size * p.number;
      else if (p.unit != Unit::Keyword) l.font_size = ToPixels(p, c, c.parent_font_size);
      if (!(l.font_size >= 0.0f)) l.font_size = 0.0f;
      break;
    case PropertyId::Display: ApplyKeyword(p, kDisplay, l.display); break;
    case PropertyId::Position: ApplyKeyword(p, kPosition, l.position); break;
    case PropertyId::BoxSizing: ApplyKeyword(p, kBoxSizing, l.box_sizing); break;
    case PropertyId::OverflowX: ApplyKeyword(p, kOverflow, l.overflow_x); break;
    case PropertyId::OverflowY: ApplyKeyword(p, kOverflow, l.overflow_y); break;
    case PropertyId::WhiteSpace: ApplyKeyword(p, kWhiteSpace, l.white_space); break;
    case PropertyId::TextTransform: ApplyKeyword(p, kTextTransform, l.text_transform); break;
    case PropertyId::TextAlign: ApplyKeyword(p, kTextAlign, l.text_align); break;
    case PropertyId::TextOverflow: ApplyKeyword(p, kTextOverflow, l.text_overflow); break;
    case PropertyId::VerticalAlign:
      if (p.unit == Unit::Keyword) {
        l.vertical_align = {};
        ApplyKeyword(p, kVerticalAlign, l.vertical_align.type);
      } else if (p.unit == Unit::Percent) {
        l.vertical_align = {Style::VerticalAlign::Type::Percentage, p.number};
      } else {
        l.vertical_align = {Style::VerticalAlign::Type::Length, ToPixels(p, c, em)};
      }
      break;
    case PropertyId::FontStyle: ApplyKeyword(p, kFontStyle, l.font_style); break;
    case PropertyId::FontKerning: ApplyKeyword(p, kKerning, l.font_kerning); break;
    case PropertyId::Direction: ApplyKeyword(p, kDirection, l.direction); break;
    case PropertyId::FlexDirection: ApplyKeyword(p, kFlexDirection, l.flex_direction); break;
    case PropertyId::FlexWrap: ApplyKeyword(p, kFlexWrap, l.flex_wrap); break;
    case PropertyId::JustifyContent: ApplyKeyword(p, kJustify, l.justify_content); break;
    case PropertyId::AlignItems: ApplyKeyword(p, kAlignItems, l.align_items); break;
    case PropertyId::AlignSelf: ApplyKeyword(p, kAlignSelf, l.align_self); break;
    case PropertyId::Visibility: ApplyKeyword(p, kVisibility, paint.visibility); break;
    case PropertyId::PointerEvents: ApplyKeyword(p, kPointerEvents, paint.pointer_events); break;
    case PropertyId::FontWeight:
      if (p.unit == Unit::Number) l.font_weight = static_cast<Style::FontWeight>(std::lround(std::fmin(std::fmax(p.number, 1.0f), 1000.0f)));
      else if (p.text == "bold" || p.text == "bolder") l.font_weight = Style::FontWeight::Bold;
      else if (p.text == "normal" || p.text == "lighter") l.font_weight = Style::FontWeight::Normal;
      break;
    case PropertyId::Width: l.width = ToLength(p, c, em); break;
    case PropertyId::Height: l.height = ToLength(p, c, em); break;
    case PropertyId::MinWidth: l.min_width = ToLength(p, c, em); break;
    case PropertyId::MinHeight: l.min_height = ToLength(p, c, em); break;
    case PropertyId::MaxWidth: l.max_width = ToLength(p, c, em); break;
    case PropertyId::MaxHeight: l.max_height = ToLength(p, c, em); break;
    case PropertyId::Top: l.top = ToLength(p, c, em); break;
    case PropertyId::Right: l.right = ToLength(p, c, em); break;
    case PropertyId::Bottom: l.bottom = ToLength(p, c, em); break;
    case PropertyId::Left: l.left = ToLength(p, c, em); break;
    case PropertyId::MarginTop: l.margin_top = ToLength(p, c, em); break;
    case PropertyId::MarginRight: l.margin_right = ToLength(p, c, em); break;
    case PropertyId::MarginBottom: l.margin_bottom = ToLength(p, c, em); break;
    case PropertyId::MarginLeft: l.margin_left = ToLength(p, c, em); break;
    case PropertyId::PaddingTop: l.padding_top = ToLength(p, c, em); break;
    case PropertyId::PaddingRight: l.padding_right = ToLength(p, c, em); break;
    case PropertyId::PaddingBottom: l.padding_bottom = ToLength(p, c, em); break;
    case PropertyId::PaddingLeft: l.padding_left = ToLength(p, c, em); break;
    case PropertyId::BorderTopWidth: l.border_top_width = ToPixels(p, c, em); break;
    case PropertyId::BorderRightWidth: l.border_right_width = ToPixels(p, c, em); break;
    case PropertyId::BorderBottomWidth: l.border_bottom_width = ToPixels(p, c, em); break;
    case PropertyId::BorderLeftWidth: l.border_left_width = ToPixels(p, c, em); break;
    case PropertyId::BorderTopColor: paint.border_top_color = p.colour; break;
    case PropertyId::BorderRightColor: paint.border_right_color = p.colour; break;
    case PropertyId::BorderBottomColor: paint.border_bottom_color = p.colour; break;
    case PropertyId::BorderLeftColor: paint.border_left_color = p.colour; break;
    case PropertyId::FlexBasis: l.flex_basis = ToLength(p, c, em); break;
    case PropertyId::FlexGrow: l.flex_grow = std::fmax(0.0f, p.number); break;
    case PropertyId::FlexShrink: l.flex_shrink = std::fmax(0.0f, p.number); break;
    case PropertyId::RowGap: l.row_gap = ToPixels(p, c, em); break;
    case PropertyId::ColumnGap: l.column_gap = ToPixels(p, c, em); break;
    case PropertyId::LetterSpacing: l.letter_spacing = p.unit == Unit::Keyword ? 0.0f : ToPixels(p, c, em); break;
    case PropertyId::LineHeight:
      if (p.unit == Unit::Number) l.line_height_factor = p.number;
      else if (p.unit == Unit::Percent) l.line_height_factor = p.number / 100.0f;
      else if (p.unit == Unit::Keyword) l.line_height_factor = 1.2f;
      else {
        l.line_height_factor = 0.0f;
        l.line_height = ToPixels(p, c, em);
      }
      break;
    case PropertyId::FontFamily: l.font_family = p.text; break;
    case PropertyId::Language: l.language = p.text; break;
    case PropertyId::Color: paint.color = p.colour; break;
    case PropertyId::BackgroundColor: paint.background_color = p.colour; break;
    case PropertyId::BackgroundImage: paint.background_image = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::Opacity: paint.opacity = std::fmin(1.0f, std::fmax(0.0f, p.number)); break;
    case PropertyId::ZIndex:
      paint.z_index = p.unit == Unit::Number ? Style::ZIndex{false, p.number} : Style::ZIndex{};
      break;
    case PropertyId::Drag: paint.drag = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::Decorator: paint.decorator = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::Transform: paint.transform = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::TransformOrigin: paint.transform_origin = p.text; break;
    case PropertyId::Filter: paint.filter = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::BackdropFilter:
      paint.backdrop_filter = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text;
      break;
    case PropertyId::BorderTopLeftRadius: paint.border_radius[0] = std::fmax(0.0f, ToPixels(p, c, em)); break;
    case PropertyId::BorderTopRightRadius: paint.border_radius[1] = std::fmax(0.0f, ToPixels(p, c, em)); break;
    case PropertyId::BorderBottomRightRadius: paint.border_radius[2] = std::fmax(0.0f, ToPixels(p, c, em)); break;
    case PropertyId::BorderBottomLeftRadius: paint.border_radius[3] = std::fmax(0.0f, ToPixels(p, c, em)); break;
    case PropertyId::MaskImage: paint.mask_image = p.unit == Unit::Keyword && p.text == "none" ? String() : p.text; break;
    case PropertyId::FontEffect:
      paint.font_effects.clear();
      if (p.unit != Unit::Keyword) {
        for (const FontEffectValue& effect : ParseFontEffects(p.text).value_or(std::vector<FontEffectValue>{})) {
          paint.font_effects.push_back(Style::FontEffect{effect.type, std::fmax(0.0f, ToPixels(effect.width, c, em)),
                                                         ToPixels(effect.x, c, em), ToPixels(effect.y, c, em), effect.colour});
        }
      }
      break;
    case PropertyId::ClickSound: case PropertyId::Count: break;
    // Read from the cascaded values by the animation pass.
    case PropertyId::Animation: case PropertyId::Transition: break;
  }
}

}  // namespace Rml::Internal
