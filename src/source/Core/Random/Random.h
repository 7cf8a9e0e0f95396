#pragma once
// The game's random numbers.
//
// Three families, each with its own rules:
// - Rand(): the legacy linear congruential stream. One process-wide state;
//   every legacy caller draws from it in call order, so the sequence for a
//   given seed is part of the game's behaviour. Safe from any thread: each
//   draw advances the state atomically, so draws from worker threads are
//   neither lost nor repeated (their order among threads is not fixed).
// - RangeInt, RangeFloat, Unit, FpsCheck: independent engines, one per thread,
//   for code that needs good uniform numbers from any thread.
// - DrawRand, DrawFpsCheck: hashes of (draw frame, object key, salt), stable
//   for one drawn frame so that an object draws the same "random" look for
//   every pass of a frame. DrawnAs lets a temporary copy draw as its source.

#include <cstdint>

namespace Random {

/// The legacy stream's next value, 0..32767: the state becomes
/// state * 214013 + 2531011 and the result is bits 16..30 of the new state.
/// Thread-safe.
[[nodiscard]] int Rand();

/// Restarts the legacy stream from `seed`. The stream starts at seed 1.
/// Thread-safe, but a draw racing with it may come from either seed.
void SetSeed(std::uint32_t seed);

/// The legacy stream's current state.
[[nodiscard]] std::uint32_t Seed();

/// Uniform integer in [low, high], both included; low when low >= high.
/// Thread-safe (thread-local engine).
[[nodiscard]] int RangeInt(int low, int high);

/// low + (high - low) * u with u uniform in [0, 1), below high; low when
/// low >= high. Thread-safe (thread-local engine).
[[nodiscard]] float RangeFloat(float low, float high);

/// Uniform float in [0, 1). Thread-safe (thread-local engine).
[[nodiscard]] float Unit();

/// A one-in-n chance scaled by the frame-rate factor: false when n <= 0,
/// else true with probability clamp(factor, 0, 1) / n. Draws from a
/// Mersenne Twister of its own (per thread), never from the legacy stream.
[[nodiscard]] bool FpsCheck(int n, double factor);

/// Seeds the calling thread's engines of RangeInt, RangeFloat, Unit and
/// FpsCheck, for reproducible tests.
void SeedThreadEnginesForTests(std::uint32_t seed);

/// Starts the next draw frame: per-draw values change from here on.
/// Thread-safe.
void NextDrawFrame();

/// The current draw frame number. Thread-safe.
[[nodiscard]] std::uint64_t DrawFrame();

/// The key under which `object` draws: the source's key when `object` is the
/// copy of an open DrawnAs scope on this thread (the innermost wins), else
/// the address itself.
[[nodiscard]] std::uint64_t DrawKey(const void* object);

/// 0..32767, the same for one draw frame, draw key and salt; changes with the
/// draw frame. Thread-safe.
[[nodiscard]] int DrawRand(const void* object, unsigned int salt);

/// FpsCheck's chance with a draw hash instead of an engine: the same answer
/// for one draw frame, draw key and salt.
[[nodiscard]] bool DrawFpsCheck(int n, double factor, const void* object, unsigned int salt);

/// While it lives, per-draw values of `copy` on this thread are those of
/// `source`. Scopes nest; destroy them in reverse order of creation.
class DrawnAs {
public:
    DrawnAs(const void* copy, const void* source);
    ~DrawnAs();
    DrawnAs(const DrawnAs&) = delete;
    DrawnAs& operator=(const DrawnAs&) = delete;
};

}  // namespace Random
