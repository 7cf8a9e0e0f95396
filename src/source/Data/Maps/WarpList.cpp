#include "Data/Maps/WarpList.h"

namespace Data::Maps {
namespace {

std::optional<Items::ItemTag> FindTag(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    const auto value = Items::FindEnumValue(Items::GetEnumNames(Items::ItemTag{}), name);
    if (!value)
        return std::nullopt;
    return Items::ItemTag{*value};
}

void Resolve(std::vector<WarpItemMatch>& matches)
{
    for (auto& match : matches) {
        match.resolvedTag = FindTag(match.tag);
        match.resolvedExceptTag = FindTag(match.exceptTag);
    }
}

}  // namespace

bool operator==(const WarpItemMatch& a, const WarpItemMatch& b)
{
    return a.kind == b.kind && a.group == b.group && a.number == b.number && a.tag == b.tag &&
           a.exceptTag == b.exceptTag;
}

void ResolveItemTags(WarpList& list)
{
    for (auto& warp : list.warps) {
        Resolve(warp.needsOneOf);
        Resolve(warp.notWith);
    }
}

std::int64_t NeededLevel(const WarpList& list, const Warp& warp, std::int32_t classIndex)
{
    if (warp.noClassDiscount)
        return warp.level;
    for (const auto& discount : list.classLevelDiscount) {
        if (discount.classIndex != classIndex)
            continue;
        if (discount.denominator == 0)
            return warp.level;  // never read from a file; keeps a hand-built list from dividing by zero
        return static_cast<std::int64_t>(warp.level) * discount.numerator / discount.denominator;
    }
    return warp.level;
}

}  // namespace Data::Maps
