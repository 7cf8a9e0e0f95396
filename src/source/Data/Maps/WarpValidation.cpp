#include "Data/Maps/WarpValidation.h"

namespace Data::Maps {

void ValidateWarps(const WarpList&, const std::string&, std::vector<Items::ItemDataIssue>&) {}

void ValidateWarpItems(const WarpList&, const WarpItemCheck&, const std::string&, std::vector<Items::ItemDataIssue>&)
{
}

void ValidateWarpItemsInGame(const WarpList&, const std::string&, std::vector<Items::ItemDataIssue>&) {}

}  // namespace Data::Maps
