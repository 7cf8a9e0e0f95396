#pragma once
// Item option rows: an option text from data such as "Increases damage
// +{value}" or "Restores {value}% of life every {divisor} seconds" written
// for given numbers into a fixed wide buffer. Only {value} and {divisor}
// are filled; any other placeholder stays as written. Each text is split
// once per UI locale and the split form is cached by the text's address
// and the locale, until the item data is reloaded. Main thread.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine::Items::OptionLines {

struct LineValues {
    std::int32_t value = 0;
    std::int32_t divisor = 0;  // the option's divisor or period, as its definition gives it
};

/// Writes option text `textId` for `values` into `out`, at most capacity - 1
/// characters and terminated. False, with the buffer untouched, when the
/// option texts lack the id or the capacity is 0.
bool Write(std::string_view textId, const LineValues& values, wchar_t* out, std::size_t capacity);

}  // namespace Engine::Items::OptionLines
