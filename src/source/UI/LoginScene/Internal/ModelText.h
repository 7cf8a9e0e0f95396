#pragma once
// Small conversions the login-scene windows share when they fill their
// data models and style their elements.

#include <string>

namespace Rml {
class Variant;
}

namespace UI::LoginScene::Internal {

/// UTF-8 of a locale text; null, a surrogate or a value above U+10FFFF
/// give the empty text.
[[nodiscard]] std::string Utf8Of(const wchar_t* text);
/// UTF-8 of a wide string under the same rule.
[[nodiscard]] std::string Utf8Of(const std::wstring& text);
/// Wide form of UTF-8; malformed input gives the empty text.
[[nodiscard]] std::wstring WideOf(const std::string& utf8);
/// A value rounded to whole pixels (halves away from zero), then "px".
[[nodiscard]] std::string PixelValue(double value);
/// The number an event argument carries: a bool 0 or 1, an integer its
/// low 32 bits, a float truncated, a text what "%d" reads (-1 when
/// nothing), anything else -1.
[[nodiscard]] int EventNumber(const Rml::Variant& argument);

}  // namespace UI::LoginScene::Internal
