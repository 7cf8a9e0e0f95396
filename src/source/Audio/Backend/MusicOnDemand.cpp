#include "Audio/Backend/MusicOnDemand.h"

namespace vaar::audio {

MusicDecision MusicOnDemand::Ask(std::string_view track)
{
    if (!hooks_.status) {
        return {true, false};
    }
    if (!lastReady_.empty() && lastReady_ == track) {
        return {true, false};
    }
    switch (hooks_.status(track)) {
    case 0: {
        bool arrived = false;
        if (!pending_.empty()) {
            arrived = pending_.erase(std::string(track)) > 0;
        }
        lastReady_ = track;
        return {true, arrived};
    }
    case 1:
        pending_.insert(std::string(track));
        if (hooks_.request) {
            hooks_.request(track);
        }
        return {false, false};
    case 2:
        return {false, false};
    case 3:
        pending_.erase(std::string(track));
        lastReady_ = track;
        return {true, false};
    case 4:
        lastReady_ = track;
        return {true, false};
    default:
        return {true, false};
    }
}

}  // namespace vaar::audio
