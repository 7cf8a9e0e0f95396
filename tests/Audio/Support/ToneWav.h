#pragma once
// A mono 16-bit PCM WAV file of a sine tone, built in memory for audio tests.

#include <string>

namespace vaar::test {

/// The bytes of a WAV file: `seconds` of a `frequency` Hz tone at `rate`
/// samples a second.
[[nodiscard]] std::string MakeToneWav(double seconds, double frequency = 440.0, int rate = 8000);

}  // namespace vaar::test
