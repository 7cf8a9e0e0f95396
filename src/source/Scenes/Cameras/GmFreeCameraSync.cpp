#include "Scenes/Cameras/GmFreeCameraSync.h"

#include <optional>
#include <string>

#include "Core/Time/Ticks.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"

namespace GmFreeCameraSync {
namespace {

constexpr double kReportIntervalMs = 100.0;
constexpr int kTilesPerSide = 256;

// The game connection and the hero's name.
class GameConnectionLink final : public Link {
public:
    [[nodiscard]] bool CanReportPosition() const override { return Requests() != nullptr && Hero != nullptr; }
    void SendFreeCameraPosition(std::uint8_t tileX, std::uint8_t tileY) override
    {
        PacketFunctions_ClientToServer_Custom(*Requests()).SendFreeCameraPositionUpdate(tileX, tileY);
    }
    [[nodiscard]] bool CanAnnounce() const override { return CanReportPosition(); }
    void SendHeroChat(std::u16string_view text) override
    {
        std::u16string name;
        for (const wchar_t* c = Hero->Name; *c != L'\0' && name.size() < 10; ++c)
            name.push_back(static_cast<char16_t>(*c));
        const std::u16string line(text);
        Requests()->SendPublicChatMessage(name.c_str(), line.c_str());
    }

private:
    [[nodiscard]] static PacketFunctions_ClientToServer* Requests()
    {
        return SocketClient != nullptr ? SocketClient->ToGameServer() : nullptr;
    }
};

struct SyncState {
    int lastTileX = -1;
    int lastTileY = -1;
    std::optional<double> lastReportMs;
    Link* link = nullptr;
};

SyncState& State()
{
    static SyncState state;
    return state;
}

Link& CurrentLink()
{
    static GameConnectionLink connection;
    return State().link != nullptr ? *State().link : connection;
}

}  // namespace

void SetLink(Link* link)
{
    State().link = link;
}

void ReportPosition(float x, float y)
{
    const int tileX = static_cast<int>(x / 100.0f);
    const int tileY = static_cast<int>(y / 100.0f);
    if (tileX < 0 || tileX >= kTilesPerSide || tileY < 0 || tileY >= kTilesPerSide)
        return;
    SyncState& state = State();
    if (tileX == state.lastTileX && tileY == state.lastTileY)
        return;
    const double now = Core::Time::TickMillisecondsPrecise();
    if (state.lastReportMs && now - *state.lastReportMs < kReportIntervalMs)
        return;
    Link& link = CurrentLink();
    if (!link.CanReportPosition())
        return;
    state.lastTileX = tileX;
    state.lastTileY = tileY;
    state.lastReportMs = now;
    link.SendFreeCameraPosition(static_cast<std::uint8_t>(tileX), static_cast<std::uint8_t>(tileY));
}

void Reset()
{
    SyncState& state = State();
    state.lastTileX = -1;
    state.lastTileY = -1;
    state.lastReportMs.reset();
}

void NotifyToggled()
{
    Reset();
    Link& link = CurrentLink();
    if (link.CanAnnounce())
        link.SendHeroChat(u"/freecam");
}

}  // namespace GmFreeCameraSync
