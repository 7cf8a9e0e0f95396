#include "RmlUi/Core/Internal/TextTransform.h"

#include <cctype>

namespace Rml::Internal {
namespace {

// Latin-1 letters are two bytes in UTF-8: C3 80..C3 BE. Upper case is
// C3 80..C3 9E (except C3 97, the multiplication sign); lower case adds 0x20.
void ChangeCase(String& text, std::size_t i, bool upper) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    text[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    return;
  }
  if (c == 0xC3 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) text[i + 1] = static_cast<char>(next - 0x20);
    if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97) text[i + 1] = static_cast<char>(next + 0x20);
  }
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

String ApplyTextTransform(std::string_view text, Style::TextTransform transform) {
  String out(text);
  if (transform == Style::TextTransform::None) return out;
  bool word_start = true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (IsContinuation(out[i])) continue;
    const auto c = static_cast<unsigned char>(out[i]);
    const bool space = c < 0x80 && std::isspace(c);
    switch (transform) {
      case Style::TextTransform::Uppercase: ChangeCase(out, i, true); break;
      case Style::TextTransform::Lowercase: ChangeCase(out, i, false); break;
      case Style::TextTransform::Capitalize:
        if (word_start && !space) ChangeCase(out, i, true);
        break;
      case Style::TextTransform::None: break;
    }
    word_start = space;
  }
  return out;
}

}  // namespace Rml::Internal
