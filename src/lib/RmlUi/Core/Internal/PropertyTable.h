#pragma once
// The properties the library knows: ids, names, inheritance, parsing of
// values and expansion of shorthands into longhands.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "RmlUi/Core/Property.h"

namespace Rml::Internal {

// X(id, name, inherited)
#define RMLUI_PROPERTIES(X)                                       \
  X(FontSize, "font-size", true)                                  \
  X(Display, "display", false)                                    \
  X(Position, "position", false)                                  \
  X(BoxSizing, "box-sizing", false)                               \
  X(OverflowX, "overflow-x", false)                               \
  X(OverflowY, "overflow-y", false)                               \
  X(WhiteSpace, "white-space", true)                              \
  X(TextTransform, "text-transform", true)                        \
  X(TextAlign, "text-align", true)                                \
  X(TextOverflow, "text-overflow", false)                         \
  X(VerticalAlign, "vertical-align", false)                       \
  X(FontEffect, "font-effect", true)                              \
  X(FontStyle, "font-style", true)                                \
  X(FontWeight, "font-weight", true)                              \
  X(FontKerning, "font-kerning", true)                            \
  X(Direction, "direction", true)                                 \
  X(FlexDirection, "flex-direction", false)                       \
  X(FlexWrap, "flex-wrap", false)                                 \
  X(JustifyContent, "justify-content", false)                     \
  X(AlignItems, "align-items", false)                             \
  X(AlignSelf, "align-self", false)                               \
  X(Width, "width", false)                                        \
  X(Height, "height", false)                                      \
  X(MinWidth, "min-width", false)                                 \
  X(MinHeight, "min-height", false)                               \
  X(MaxWidth, "max-width", false)                                 \
  X(MaxHeight, "max-height", false)                               \
  X(Top, "top", false)                                            \
  X(Right, "right", false)                                        \
  X(Bottom, "bottom", false)                                      \
  X(Left, "left", false)                                          \
  X(MarginTop, "margin-top", false)                               \
  X(MarginRight, "margin-right", false)                           \
  X(MarginBottom, "margin-bottom", false)                         \
  X(MarginLeft, "margin-left", false)                             \
  X(PaddingTop, "padding-top", false)                             \
  X(PaddingRight, "padding-right", false)                         \
  X(PaddingBottom, "padding-bottom", false)                       \
  X(PaddingLeft, "padding-left", false)                           \
  X(BorderTopWidth, "border-top-width", false)                    \
  X(BorderRightWidth, "border-right-width", false)                \
  X(BorderBottomWidth, "border-bottom-width", false)              \
  X(BorderLeftWidth, "border-left-width", false)                  \
  X(BorderTopColor, "border-top-color", false)                    \
  X(BorderRightColor, "border-right-color", false)                \
  X(BorderBottomColor, "border-bottom-color", false)              \
  X(BorderLeftColor, "border-left-color", false)                  \
  X(FlexBasis, "flex-basis", false)                               \
  X(FlexGrow, "flex-grow", false)                                 \
  X(FlexShrink, "flex-shrink", false)                             \
  X(RowGap, "row-gap", false)                                     \
  X(ColumnGap, "column-gap", false)                               \
  X(LetterSpacing, "letter-spacing", true)                        \
  X(LineHeight, "line-height", true)                              \
  X(FontFamily, "font-family", true)                              \
  X(Language, "language", true)                                   \
  X(Color, "color", true)                                         \
  X(BackgroundColor, "background-color", false)                   \
  X(BackgroundImage, "background-image", false)                   \
  X(Opacity, "opacity", false)                                    \
  X(Visibility, "visibility", true)                               \
  X(PointerEvents, "pointer-events", true)                        \
  X(ZIndex, "z-index", false)                                     \
  X(Decorator, "decorator", false)                                \
  X(Transform, "transform", false)                                \
  X(TransformOrigin, "transform-origin", false)                   \
  X(Filter, "filter", false)                                      \
  X(BackdropFilter, "backdrop-filter", false)                     \
  X(MaskImage, "mask-image", false)                               \
  X(BorderTopLeftRadius, "border-top-left-radius", false)         \
  X(BorderTopRightRadius, "border-top-right-radius", false)       \
  X(BorderBottomRightRadius, "border-bottom-right-radius", false) \
  X(BorderBottomLeftRadius, "border-bottom-left-radius", false)   \
  X(ClickSound, "click-sound", false)                             \
  X(Drag, "drag", false)                                          \
  X(Animation, "animation", false)                                \
  X(Transition, "transition", false)

enum class PropertyId : std::uint8_t {
#define RMLUI_PROPERTY_ENUM(id, name, inherited) id,
  RMLUI_PROPERTIES(RMLUI_PROPERTY_ENUM)
#undef RMLUI_PROPERTY_ENUM
  Count
};

[[nodiscard]] std::optional<PropertyId> FindProperty(std::string_view name);
[[nodiscard]] const char* PropertyName(PropertyId id);
[[nodiscard]] bool IsInherited(PropertyId id);

// Parses one value token ("12dp", "#fff", "auto", "rgba(0,0,0,0.5)").
[[nodiscard]] Property ParseValue(std::string_view token);

// Splits a value on white space, keeping parenthesised and quoted runs whole.
[[nodiscard]] std::vector<std::string_view> SplitValue(std::string_view value);

using Longhands = std::vector<std::pair<PropertyId, Property>>;

// Expands `name: value` into longhand properties. Returns false (and adds
// nothing) for unknown names or values that do not fit the property.
[[nodiscard]] bool ParseDeclaration(std::string_view name, std::string_view value, Longhands& out);

}  // namespace Rml::Internal
