#include "Client/ConfigPreferenceStore.h"

#include <string>

#include <gtest/gtest.h>

#include "Data/Config/GameConfig.h"
#include "Support/TempFolder.h"

namespace {

TEST(ConfigPreferenceStoreTest, PreferencesLiveInConfigIni)
{
    vaar::test::TempFolder folder("vaar-prefs");
    GameConfigSetup setup;
    setup.userFolder = folder.Path();
    GameConfig config(setup);
    config.Load();
    vaar::client::ConfigPreferenceStore store(config);

    store.SetVSync(false);
    store.SetAntialiasing(5);
    store.SetAnisotropy(4);
    store.SetRenderScale(70);
    store.SetSharpness(30);
    store.SetEdgeSmoothing(true);
    ASSERT_TRUE(store.Save());

    GameConfig reread(setup);
    reread.Load();
    vaar::client::ConfigPreferenceStore again(reread);
    EXPECT_FALSE(again.VSync());
    EXPECT_EQ(again.Antialiasing(), 4);  // validated to 0, 2, 4 or 8
    EXPECT_EQ(again.Anisotropy(), 4);
    EXPECT_EQ(again.RenderScale(), 70);
    EXPECT_EQ(again.Sharpness(), 30);
    EXPECT_TRUE(again.EdgeSmoothing());
}

}  // namespace
