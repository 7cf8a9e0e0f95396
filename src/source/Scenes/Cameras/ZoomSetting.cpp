#include "Scenes/Cameras/ZoomSetting.h"

#include "Data/Config/GameConfig.h"

namespace Scenes::Cameras {

int GameConfigZoom::Zoom() const
{
    return GameConfig::GetInstance().Values().zoom;
}

void GameConfigZoom::SetZoom(int zoom)
{
    GameConfig::GetInstance().SetZoom(zoom);
}

bool GameConfigZoom::Save()
{
    return GameConfig::GetInstance().Save();
}

}  // namespace Scenes::Cameras
