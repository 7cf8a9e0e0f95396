#include "Audio/Backend/MusicOnDemand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaar::audio {
namespace {

TEST(MusicOnDemandTest, WithoutAStatusEveryTrackPlays)
{
    MusicOnDemand music({});
    const MusicDecision decision = music.Ask("Music/Theme.ogg");
    EXPECT_TRUE(decision.play);
    EXPECT_FALSE(decision.arrived);
}

TEST(MusicOnDemandTest, RequestsUntilReadyThenRemembersTheTrack)
{
    int status = 1;
    int asked = 0;
    std::vector<std::string> requests;
    MusicOnDemand music({[&](std::string_view) {
                             ++asked;
                             return status;
                         },
                         [&](std::string_view track) { requests.emplace_back(track); }});
    EXPECT_FALSE(music.Ask("Music/Theme.ogg").play);
    EXPECT_FALSE(music.Ask("Music/Theme.ogg").play);
    EXPECT_EQ(requests.size(), 2u);
    status = 2;
    EXPECT_FALSE(music.Ask("Music/Theme.ogg").play);
    EXPECT_EQ(requests.size(), 2u);
    status = 0;
    const MusicDecision ready = music.Ask("Music/Theme.ogg");
    EXPECT_TRUE(ready.play);
    EXPECT_TRUE(ready.arrived);
    const int before = asked;
    const MusicDecision again = music.Ask("Music/Theme.ogg");
    EXPECT_TRUE(again.play);
    EXPECT_FALSE(again.arrived);
    EXPECT_EQ(asked, before);  // the last ready track is not asked about again
}

struct StatusCase {
    int status;
    bool play;
};

TEST(MusicOnDemandTest, EachStatusNumber)
{
    for (const StatusCase c : {StatusCase{0, true}, StatusCase{1, false}, StatusCase{2, false}, StatusCase{3, true}, StatusCase{4, true},
                               StatusCase{9, true}, StatusCase{-1, true}}) {
        MusicOnDemand music({[&](std::string_view) { return c.status; }, {}});
        const MusicDecision decision = music.Ask("t");
        EXPECT_EQ(decision.play, c.play) << c.status;
        EXPECT_FALSE(decision.arrived) << c.status;
    }
}

}  // namespace
}  // namespace vaar::audio
