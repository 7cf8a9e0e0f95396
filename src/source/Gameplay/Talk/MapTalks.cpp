#include "Gameplay/Talk/MapTalks.h"

namespace Gameplay::Talk {
namespace {

constexpr int kGaugeNpc = 380;
constexpr int kFirstTeamNpc = 383;
constexpr int kSecondTeamNpc = 384;

bool Call(const std::function<bool()>& f)
{
    return f && f();
}

}  // namespace

void DevoduRedoreTalk(int monsterType, std::int16_t key, const DevoduRedorePorts& ports)
{
    if (Call(ports.gaugeBarOn))
        return;
    bool turnOn = monsterType == kGaugeNpc;
    if (!turnOn && Call(ports.heroCarriesHolyItem)) {
        const int team = ports.templeTeam ? ports.templeTeam() : -1;
        turnOn = (monsterType == kFirstTeamNpc && team == 0) || (monsterType == kSecondTeamNpc && team == 1);
    }
    if (turnOn && ports.turnGaugeBarOn)
        ports.turnGaugeBarOn();
    if (ports.talkProgress)
        ports.talkProgress(monsterType, key);
}

void Revuzuz2ndTalk(std::int16_t key, const Revuzuz2ndPorts& ports)
{
    if (Call(ports.npcAnimationPlaying))
        return;
    if (Call(ports.entryWindowShown) && ports.closeEntryWindow)
        ports.closeEntryWindow();
    if (ports.sendTalk)
        ports.sendTalk(static_cast<std::uint16_t>(key));
}

}  // namespace Gameplay::Talk
