#include "Data/Maps/WarpStorage.h"

namespace Data::Maps {

std::filesystem::path GetWarpsFile()
{
    return "Data/Maps/Warps.json";
}

WarpsLoadResult LoadWarpsFile(const std::filesystem::path&)
{
    return {};
}

bool LoadWarps(std::string&)
{
    return true;
}

std::optional<std::string> MakeWarpsFileText(const std::filesystem::path&, const WarpList&,
                                             std::vector<Items::ItemDataIssue>&)
{
    return std::nullopt;
}

bool SaveWarps(std::vector<Items::ItemDataIssue>&)
{
    return false;
}

bool RevertWarps(std::vector<Items::ItemDataIssue>&)
{
    return false;
}

}  // namespace Data::Maps
