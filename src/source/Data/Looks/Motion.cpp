#include "Data/Looks/Motion.h"

#include <array>
#include <utility>

namespace Data::Looks {

std::optional<Motion> MotionNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Motion>, 9> kNames{{
        {"slowDrift", Motion::SlowDrift},
        {"fastSweep", Motion::FastSweep},
        {"followsLight", Motion::FollowsLight},
        {"swirl", Motion::Swirl},
        {"strongSwirl", Motion::StrongSwirl},
        {"stripes", Motion::Stripes},
        {"verySlowDrift", Motion::VerySlowDrift},
        {"oilSheen", Motion::OilSheen},
        {"stillShine", Motion::StillShine},
    }};
    for (const auto& [text, motion] : kNames)
        if (text == name)
            return motion;
    return std::nullopt;
}

}  // namespace Data::Looks
