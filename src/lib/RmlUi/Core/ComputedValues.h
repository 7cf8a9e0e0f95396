#pragma once
// Values after the cascade, inheritance and unit resolution. Lengths are in
// pixels; percentages stay percentages until layout knows the reference.

#include <array>
#include <vector>

#include "RmlUi/Core/Types.h"

namespace Rml {
namespace Style {

enum class Display : std::uint8_t { None, Block, Inline, InlineBlock, Flex, InlineFlex };
enum class Position : std::uint8_t { Static, Relative, Absolute, Fixed };
enum class WhiteSpace : std::uint8_t { Normal, Pre, Nowrap, Prewrap, Preline };
enum class TextTransform : std::uint8_t { None, Capitalize, Uppercase, Lowercase };
enum class TextAlign : std::uint8_t { Left, Right, Center, Justify };
enum class TextOverflow : std::uint8_t { Clip, Ellipsis };
enum class BoxSizing : std::uint8_t { ContentBox, BorderBox };
enum class Overflow : std::uint8_t { Visible, Hidden, Auto, Scroll };
enum class Visibility : std::uint8_t { Visible, Hidden };
enum class FlexDirection : std::uint8_t { Row, RowReverse, Column, ColumnReverse };
enum class FlexWrap : std::uint8_t { Nowrap, Wrap, WrapReverse };
enum class JustifyContent : std::uint8_t { FlexStart, FlexEnd, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class AlignItems : std::uint8_t { Stretch, FlexStart, FlexEnd, Center, Baseline };
enum class AlignSelf : std::uint8_t { Auto, Stretch, FlexStart, FlexEnd, Center, Baseline };
enum class FontStyle : std::uint8_t { Normal, Italic };
enum class FontWeight : std::uint16_t { Auto = 0, Normal = 400, Bold = 700 };
enum class FontKerning : std::uint8_t { Auto, Normal, None };
enum class Direction : std::uint8_t { Auto, Ltr, Rtl };
enum class PointerEvents : std::uint8_t { Auto, None };

struct LengthPercentageAuto {
  enum class Type : std::uint8_t { Auto, Length, Percentage };
  Type type = Type::Auto;
  float value = 0.0f;
  bool operator==(const LengthPercentageAuto&) const = default;
};
using LengthPercentage = LengthPercentageAuto;  // never Auto once computed

// Where an inline box sits in its line: keywords, or raised above the
// baseline by a length or a percentage of its line height.
struct VerticalAlign {
  enum class Type : std::uint8_t { Baseline, Sub, Super, TextTop, TextBottom, Middle, Top, Bottom, Length, Percentage };
  Type type = Type::Baseline;
  float value = 0.0f;
  bool operator==(const VerticalAlign&) const = default;
};

// An effect drawn behind text: an outline around the glyphs or a copy of
// them moved by an offset.
struct FontEffect {
  enum class Type : std::uint8_t { Outline, Shadow };
  Type type = Type::Outline;
  float width = 0.0f;        // outline, pixels
  float x = 0.0f, y = 0.0f;  // shadow offset, pixels
  Colourb colour;
  bool operator==(const FontEffect&) const = default;
};

struct ZIndex {
  bool is_auto = true;
  float value = 0.0f;
  bool operator==(const ZIndex&) const = default;
};

}  // namespace Style

// Everything layout reads; a change here re-lays out the element.
struct LayoutValues {
  Style::Display display = Style::Display::Inline;
  Style::Position position = Style::Position::Static;
  Style::BoxSizing box_sizing = Style::BoxSizing::ContentBox;
  Style::Overflow overflow_x = Style::Overflow::Visible;
  Style::Overflow overflow_y = Style::Overflow::Visible;
  Style::WhiteSpace white_space = Style::WhiteSpace::Normal;
  Style::TextTransform text_transform = Style::TextTransform::None;
  Style::TextAlign text_align = Style::TextAlign::Left;
  Style::TextOverflow text_overflow = Style::TextOverflow::Clip;
  Style::VerticalAlign vertical_align;
  Style::FontStyle font_style = Style::FontStyle::Normal;
  Style::FontWeight font_weight = Style::FontWeight::Normal;
  Style::FontKerning font_kerning = Style::FontKerning::Auto;
  Style::Direction direction = Style::Direction::Auto;
  Style::FlexDirection flex_direction = Style::FlexDirection::Row;
  Style::FlexWrap flex_wrap = Style::FlexWrap::Nowrap;
  Style::JustifyContent justify_content = Style::JustifyContent::FlexStart;
  Style::AlignItems align_items = Style::AlignItems::Stretch;
  Style::AlignSelf align_self = Style::AlignSelf::Auto;
  Style::LengthPercentageAuto width, height, min_width, min_height, max_width, max_height;
  Style::LengthPercentageAuto top, right, bottom, left;
  static constexpr Style::LengthPercentageAuto kZero{Style::LengthPercentageAuto::Type::Length, 0.0f};
  Style::LengthPercentageAuto margin_top = kZero, margin_right = kZero, margin_bottom = kZero, margin_left = kZero;
  Style::LengthPercentage padding_top = kZero, padding_right = kZero, padding_bottom = kZero, padding_left = kZero;
  float border_top_width = 0, border_right_width = 0, border_bottom_width = 0, border_left_width = 0;
  Style::LengthPercentageAuto flex_basis;
  float flex_grow = 0.0f;
  float flex_shrink = 1.0f;
  float row_gap = 0.0f;
  float column_gap = 0.0f;
  float font_size = 12.0f;
  float letter_spacing = 0.0f;
  float line_height = 0.0f;  // pixels, resolved from "normal", numbers and lengths
  float line_height_factor = 1.2f;  // > 0 when line-height follows the font size
  String font_family;
  String language;
  bool operator==(const LayoutValues&) const = default;
};

// Everything only painting or hit testing reads.
struct PaintValues {
  Colourb color{0, 0, 0, 255};
  Colourb background_color{0, 0, 0, 0};
  Colourb border_top_color, border_right_color, border_bottom_color, border_left_color;
  float opacity = 1.0f;
  Style::Visibility visibility = Style::Visibility::Visible;
  Style::PointerEvents pointer_events = Style::PointerEvents::Auto;
  Style::ZIndex z_index;
  String decorator;
  String transform;
  String transform_origin;
  String filter;           // filter functions applied to the element's layer
  String backdrop_filter;  // filter functions applied to what lies behind it
  String mask_image;       // image source whose alpha masks the element
  std::array<float, 4> border_radius{};  // pixels: top-left, top-right, bottom-right, bottom-left
  String background_image;
  String drag;  // empty for none; "drag", "drag-drop", "block" ...
  std::vector<Style::FontEffect> font_effects;  // in the order written
  bool operator==(const PaintValues&) const = default;
};

class ComputedValues {
 public:
  LayoutValues layout;
  PaintValues paint;

  Style::Display display() const { return layout.display; }
  Style::Position position() const { return layout.position; }
  Style::LengthPercentageAuto top() const { return layout.top; }
  Style::LengthPercentageAuto right() const { return layout.right; }
  Style::LengthPercentageAuto bottom() const { return layout.bottom; }
  Style::LengthPercentageAuto left() const { return layout.left; }
  Style::LengthPercentageAuto width() const { return layout.width; }
  Style::LengthPercentageAuto height() const { return layout.height; }
  Style::WhiteSpace white_space() const { return layout.white_space; }
  Style::TextTransform text_transform() const { return layout.text_transform; }
  Style::TextAlign text_align() const { return layout.text_align; }
  Style::TextOverflow text_overflow() const { return layout.text_overflow; }
  Style::VerticalAlign vertical_align() const { return layout.vertical_align; }
  Style::FontStyle font_style() const { return layout.font_style; }
  Style::FontWeight font_weight() const { return layout.font_weight; }
  Style::FontKerning font_kerning() const { return layout.font_kerning; }
  Style::Direction direction() const { return layout.direction; }
  const String& font_family() const { return layout.font_family; }
  const String& language() const { return layout.language; }
  float font_size() const { return layout.font_size; }
  float letter_spacing() const { return layout.letter_spacing; }
  float line_height() const { return layout.line_height; }
  Colourb color() const { return paint.color; }
  Colourb background_color() const { return paint.background_color; }
  float opacity() const { return paint.opacity; }
  Style::Visibility visibility() const { return paint.visibility; }
  Style::ZIndex z_index() const { return paint.z_index; }
};

}  // namespace Rml
