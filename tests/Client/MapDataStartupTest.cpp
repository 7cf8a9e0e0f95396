#include "Client/MapDataStartup.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Loading/StartupSeams.h"
#include "Support/TempFolder.h"

namespace {

TEST(MapDataStartupTest, TheSeamsReadTheMapDataFiles)
{
    vaar::test::TempFolder root("vaar-map-data-startup");
    Content::Mount(root.Path());
    Data::Loading::ResetStartupSeams();
    vaar::client::InstallMapData();
    auto& seams = Data::Loading::GetStartupSeams();
    std::string warpError;
    std::string soundError;
    const bool warps = seams.warps(warpError);
    const bool sounds = seams.mapObjectSounds(soundError);
    const auto calls = Data::Loading::StartupSeamCalls();
    Data::Loading::ResetStartupSeams();
    Content::Unmount();

    EXPECT_FALSE(warps);
    EXPECT_NE(warpError.find("Data/Maps/Warps.json"), std::string::npos) << warpError;
    EXPECT_FALSE(sounds);
    EXPECT_NE(soundError.find("Data/Maps/ObjectSounds.json"), std::string::npos) << soundError;
    EXPECT_TRUE(calls.empty()) << "no least form ran";
}

}  // namespace
