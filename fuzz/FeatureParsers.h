#pragma once
// The feature parsers of the network fuzzer: every delivered frame also
// goes through the parsers the feature handlers and the dispatcher's own
// routes use, and what they accept is read back.

#include <cstddef>
#include <cstdint>

/// Parses `frame` with every feature parser; adds what was read to `sink`.
void ParseFeatures(const std::uint8_t* frame, std::size_t size, std::uint64_t& sink);
