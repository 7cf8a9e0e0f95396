#pragma once
// Numbers inside the messages of the look and light mood readers, checks and
// editing: the text a standard output stream gives a double with its default
// settings (general notation, six significant digits, point as separator).

#include <string>

namespace Data::Maps::Internal {

/// 2 -> "2", 0.25 -> "0.25", 1234567 -> "1.23457e+06", 0.00001 -> "1e-05".
[[nodiscard]] std::string FormatNumber(double number);

}  // namespace Data::Maps::Internal
