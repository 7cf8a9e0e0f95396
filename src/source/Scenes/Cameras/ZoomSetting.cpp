#include "Scenes/Cameras/ZoomSetting.h"

#include "Data/Config/GameConfig.h"

namespace Scenes::Cameras {
namespace {

// The distance kept for this run only.
class MemoryZoom final : public ZoomSetting {
public:
    [[nodiscard]] int Zoom() const override { return m_zoom; }
    void SetZoom(int zoom) override { m_zoom = zoom; }
    bool Save() override { return true; }

private:
    int m_zoom = 1735;
};

class ForwardingZoom final : public ZoomSetting {
public:
    [[nodiscard]] int Zoom() const override { return Target().Zoom(); }
    void SetZoom(int zoom) override { Target().SetZoom(zoom); }
    bool Save() override { return Target().Save(); }

    ZoomSetting* registered = nullptr;

private:
    [[nodiscard]] ZoomSetting& Target() const
    {
        static MemoryZoom memory;
        return registered != nullptr ? *registered : memory;
    }
};

ForwardingZoom& Forwarder()
{
    static ForwardingZoom forwarder;
    return forwarder;
}

}  // namespace

void SetProcessZoomSetting(ZoomSetting* zoom)
{
    Forwarder().registered = zoom;
}

ZoomSetting& ProcessZoomSetting()
{
    return Forwarder();
}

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
