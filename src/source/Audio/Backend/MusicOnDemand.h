#pragma once
// Decides whether a music track may play now or must first be fetched.
//
// The owner of the game data supplies two callbacks: `status`, a track's
// state as a number (0 ready, 1 must be requested, 2 on its way, 3 ready
// after a fetch, 4 ready as shipped; the numbers are the owner's), and
// `request`, which asks for a track. Nothing in the client creates one
// yet. Takes no lock; the callbacks run on the thread that calls Ask.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vaar::audio {

struct MusicAssetHooks {
    std::function<int(std::string_view)> status;
    std::function<void(std::string_view)> request;
};

struct MusicDecision {
    bool play = false;     ///< the caller may play the track now
    bool arrived = false;  ///< the track was pending and is ready now
};

class MusicOnDemand {
public:
    explicit MusicOnDemand(MusicAssetHooks hooks) : hooks_(std::move(hooks)) {}

    /// Whether `track` may play now; asks for it when it must be fetched.
    [[nodiscard]] MusicDecision Ask(std::string_view track);

private:
    MusicAssetHooks hooks_;
    std::unordered_set<std::string> pending_;
    std::string lastReady_;
};

}  // namespace vaar::audio
