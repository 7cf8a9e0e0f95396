#include "UI/Helper/HelperConfigWindow.h"

namespace UI::VaarHelper {
namespace {

::VAARHelper::_PetAttackConfig& Staged()
{
    static ::VAARHelper::_PetAttackConfig config;
    return config;
}

int g_loaded = 0;

}  // namespace

void LoadSavedConfig(const ::VAARHelper::_PetAttackConfig& config)
{
    Staged() = config;
    ++g_loaded;
}

const ::VAARHelper::_PetAttackConfig& StagedConfig()
{
    return Staged();
}

int LoadedConfigs()
{
    return g_loaded;
}

void ResetStagedConfig()
{
    Staged() = ::VAARHelper::_PetAttackConfig{};
    g_loaded = 0;
}

}  // namespace UI::VaarHelper
