#include "UI/LoginScene/LoginRoad.h"

namespace UI::LoginScene {
namespace {

LoginRoad& Unconnected()
{
    static LoginRoad road;
    return road;
}

LoginRoad* g_road = nullptr;

}  // namespace

bool LoginRoad::EnsureConnected(LoginPeer /*peer*/, Continuation /*continuation*/)
{
    return false;
}

LoginRoad& Road()
{
    return g_road != nullptr ? *g_road : Unconnected();
}

void SetLoginRoad(LoginRoad* road)
{
    g_road = road;
}

}  // namespace UI::LoginScene
