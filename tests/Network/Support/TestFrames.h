#pragma once
// Frames of a chosen kind and length for transport tests: a valid header
// (one length byte for C1/C3, two big-endian for C2/C4) and the body filled
// with one byte value.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaar::test {

[[nodiscard]] std::vector<std::uint8_t> FilledFrame(std::uint8_t type, std::size_t length, std::uint8_t fill);

} // namespace vaar::test
