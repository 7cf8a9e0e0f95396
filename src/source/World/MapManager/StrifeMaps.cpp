#include "World/MapManager/StrifeMaps.h"

#include <utility>

namespace {

std::function<bool(int)>& Rule()
{
    static std::function<bool(int)> rule;
    return rule;
}

}  // namespace

bool IsStrifeMap(int world)
{
    return Rule() ? Rule()(world) : false;
}

namespace World::Maps {

void SetStrifeMapRule(std::function<bool(int world)> rule)
{
    Rule() = std::move(rule);
}

}  // namespace World::Maps
