#pragma once
// Turns mark-up as people write it for this API into XML the parser reads:
// attributes without a value become present with an empty value, unquoted
// values are quoted, and `<`, `>` and `&` inside `{{ ... }}` expressions are
// escaped so they stay part of the expression. Everything else passes
// through unchanged, so real faults are still found by the XML parser.

#include <cstddef>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

struct RepairedMarkup {
  String text;
  // Offsets where the repaired text stops matching the input: from
  // `repaired` on, the text corresponds to the input at `original`.
  struct Shift {
    std::size_t repaired = 0;
    std::size_t original = 0;
  };
  std::vector<Shift> shifts;

  // Maps an offset in `text` back to one in the input.
  [[nodiscard]] std::size_t OriginalOffset(std::size_t repaired_offset) const;
};

[[nodiscard]] RepairedMarkup RepairMarkup(std::string_view rml);

// Line and column (both from 1) of `offset` in `text`; columns count bytes.
struct TextPosition {
  int line = 1;
  int column = 1;
};
[[nodiscard]] TextPosition PositionOf(std::string_view text, std::size_t offset);

}  // namespace Rml::Internal
