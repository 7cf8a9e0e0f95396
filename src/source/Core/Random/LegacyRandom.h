#pragma once
// The legacy names of the game's random numbers.

/// The legacy stream's next value, 0..32767 (Random::Rand).
[[nodiscard]] int Rand();

/// A fixed table of 100 random integers 0..32767; read at index modulo 100.
/// Its values are the first hundred of the legacy stream from seed 1, taken
/// without touching the stream.
extern const int (&RandomTable)[100];
