#include "GameLogic/Items/HornMounts.h"

#include <algorithm>
#include <vector>

namespace GameLogic::Items {
namespace {

std::vector<int>& Models()
{
    static std::vector<int> models;
    return models;
}

}  // namespace

void SetHornMountModels(std::span<const int> models)
{
    Models().assign(models.begin(), models.end());
}

bool IsHornMountModel(int model)
{
    const auto& models = Models();
    return std::find(models.begin(), models.end(), model) != models.end();
}

}  // namespace GameLogic::Items
