#include "Gameplay/Talk/MapTalks.h"

#include <gtest/gtest.h>

namespace {

using namespace Gameplay::Talk;

struct TempleCase {
    const char* name;
    int npc;
    bool holyItem;
    int team;
    bool turnsOn;
};

TEST(MapTalksTest, TempleGaugeBarRules)
{
    for (const TempleCase& c : {TempleCase{"GaugeNpcWhateverIsCarried", 380, false, 1, true},
                                TempleCase{"FirstTeamWithItem", 383, true, 0, true},
                                TempleCase{"FirstTeamNpcForSecondTeam", 383, true, 1, false},
                                TempleCase{"FirstTeamWithoutItem", 383, false, 0, false},
                                TempleCase{"SecondTeamWithItem", 384, true, 1, true},
                                TempleCase{"SecondTeamNpcForFirstTeam", 384, true, 0, false},
                                TempleCase{"OtherNpc", 385, true, 0, false}}) {
        bool on = false;
        int talks = 0;
        DevoduRedorePorts ports;
        ports.gaugeBarOn = [&on] { return on; };
        ports.turnGaugeBarOn = [&on] { on = true; };
        ports.heroCarriesHolyItem = [&c] { return c.holyItem; };
        ports.templeTeam = [&c] { return c.team; };
        ports.talkProgress = [&talks](int, std::int16_t) { ++talks; };
        DevoduRedoreTalk(c.npc, 5, ports);
        EXPECT_EQ(on, c.turnsOn) << c.name;
        EXPECT_EQ(talks, 1) << c.name;
        DevoduRedoreTalk(c.npc, 5, ports);
        EXPECT_EQ(talks, on ? 1 : 2) << c.name << ": once the bar is on, talks do nothing";
    }
}

TEST(MapTalksTest, RevuzuzEntranceClosesItsWindowThenTalks)
{
    bool animating = true;
    bool shown = true;
    int closed = 0;
    std::vector<int> talks;
    Revuzuz2ndPorts ports;
    ports.npcAnimationPlaying = [&animating] { return animating; };
    ports.entryWindowShown = [&shown] { return shown; };
    ports.closeEntryWindow = [&closed, &shown] {
        ++closed;
        shown = false;
    };
    ports.sendTalk = [&talks](int key) { talks.push_back(key); };
    Revuzuz2ndTalk(-2, ports);
    EXPECT_TRUE(talks.empty());
    animating = false;
    Revuzuz2ndTalk(-2, ports);
    Revuzuz2ndTalk(7, ports);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(talks, (std::vector<int>{0xFFFE, 7})) << "keys go out as unsigned 16 bits";
}

}  // namespace
