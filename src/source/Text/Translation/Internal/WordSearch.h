#pragma once
// Whole-word search and item labels for the translation checks only.

#include <cstdint>
#include <string>
#include <string_view>

#include "Text/Translation/ItemReference.h"

namespace Data::Translation {

/// Whether the character may stand inside a name: ASCII letters and digits,
/// Latin letters up to U+024F (not U+00D7, U+00F7), Greek and Cyrillic
/// (U+0370-U+052F) and Latin Extended Additional. CJK never continues a word.
[[nodiscard]] bool ContinuesWord(std::uint32_t codePoint);

/// Whether `words` occurs in `text` with a word boundary on both sides;
/// exact bytes, no case folding.
[[nodiscard]] bool HasWords(std::string_view text, std::string_view words);

/// "(group,number)" for messages.
[[nodiscard]] std::string ItemNumber(const ItemReference& reference);

}  // namespace Data::Translation
