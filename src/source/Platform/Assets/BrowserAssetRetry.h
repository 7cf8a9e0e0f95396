#pragma once
// The retry rule for a set of downloadable files: how often to ask again for
// files that are missing, and how long to wait between the asks.
//
// The caller polls once per frame with the files' state and acts on the
// answer. Up to four attempts are made; after a failed attempt the waits
// grow (30, 60, 120 polls). Main thread only; no clock of its own.

#include <cstdint>

namespace vaar::assets {

/// State of a set of files: 0 or 1 pending, 2 present, 3 failed.
enum class BrowserAssetState : std::uint8_t { Unknown = 0, Pending = 1, Present = 2, Failed = 3 };

/// What the caller should do now.
enum class BrowserAssetAction : std::uint8_t { RequestNow = 0, Wait = 1, Present = 2, GiveUp = 3 };

/// Attempt and wait counters of one set of files.
struct BrowserAssetRetry {
    std::uint32_t attempts = 0;
    std::uint32_t wait = 0;

    /// Steps the rule once with the set's current state.
    BrowserAssetAction Poll(BrowserAssetState state);
};

/// The most attempts made before giving up.
inline constexpr std::uint32_t kBrowserAssetMaxAttempts = 4;

}  // namespace vaar::assets
