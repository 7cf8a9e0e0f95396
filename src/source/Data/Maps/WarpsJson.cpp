#include "Data/Maps/WarpsJson.h"

namespace Data::Maps {

void ReadWarpsJson(std::string_view, const std::string&, WarpList& list, std::vector<Items::ItemDataIssue>&)
{
    ResolveItemTags(list);
}

std::string WriteWarpsJson(const WarpList&)
{
    return {};
}

std::string WarpField(std::size_t warp, std::string_view path)
{
    std::string place = "warps[" + std::to_string(warp) + "]";
    if (!path.empty()) {
        place += '.';
        place += path;
    }
    return place;
}

}  // namespace Data::Maps
