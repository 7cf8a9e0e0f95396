#include "Scenes/Loading/LoadingScene.h"

#include <gtest/gtest.h>

#include "Core/Input/Input.h"
#include "Core/Input/LegacyTextInput.h"
#include "Core/Shell/SceneState.h"
#include "Render/Sprite2D/Sprite.h"
#include "Scenes/Loading/LoadingBackground.h"
#include "Scenes/SceneServices.h"

namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HideLoadingSceneOverlay();
        SetLoadingOverlayDocument({[this] {
                                       ++m_opens;
                                       return m_documentLoads;
                                   },
                                   [this] { ++m_closes; }});
        *InitLoading = false;
        LoadingWorld = 0;
        SceneFlag = 3;
    }
    void TearDown() override
    {
        HideLoadingSceneOverlay();
        SetLoadingOverlayDocument({});
    }

    int m_opens = 0;
    int m_closes = 0;
    bool m_documentLoads = true;
};

TEST_F(LoadingSceneTest, FirstFrameHoldsTheWorldOpensTheOverlayAndSwitches)
{
    LoadingScene(nullptr);
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_EQ(LoadingWorld, 9999999);
    EXPECT_TRUE(*InitLoading);
    EXPECT_TRUE(IsLoadingSceneOverlayOpen());
    EXPECT_EQ(m_opens, 1);
}

TEST_F(LoadingSceneTest, SecondVisitWithoutStartGameOnlySwitchesAndClearsInput)
{
    LoadingScene(nullptr);
    HideLoadingSceneOverlay();
    LoadingWorld = 120;
    SceneFlag = 3;
    InputText[0][0] = L'x';
    InputLength[0] = 1;
    LoadingScene(nullptr);
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_EQ(LoadingWorld, 120);
    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
    EXPECT_EQ(m_opens, 1);
    EXPECT_EQ(InputLength[0], 0);
}

TEST_F(LoadingSceneTest, SkippedDrawEntersWithoutTheOverlay)
{
    AdvanceLoadingSceneWithoutDrawing();
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_EQ(LoadingWorld, 9999999);
    EXPECT_TRUE(*InitLoading);
    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
    EXPECT_EQ(m_opens, 0);
}

TEST_F(LoadingSceneTest, OverlayOpensOnceAndClosesOnce)
{
    for (int frame = 0; frame < 5; ++frame)
        ShowLoadingSceneOverlay();
    EXPECT_EQ(m_opens, 1);
    HideLoadingSceneOverlay();
    HideLoadingSceneOverlay();
    EXPECT_EQ(m_closes, 1);
}

TEST_F(LoadingSceneTest, OverlayWithoutItsDocumentTriesAgainNextTime)
{
    m_documentLoads = false;
    LoadingScene(nullptr);
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
    ShowLoadingSceneOverlay();
    EXPECT_EQ(m_opens, 2);
    HideLoadingSceneOverlay();
    EXPECT_EQ(m_closes, 0);
}

TEST_F(LoadingSceneTest, OverlayWithoutTheUiOpensNothing)
{
    SetLoadingOverlayDocument({});
    Scenes::Loading::InstallLoadingOverlay();  // no UI context in this program
    LoadingScene(nullptr);
    EXPECT_EQ(SceneFlag, 5);
    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
}

TEST(LoadingBackgroundTest, SpritesScaleToTheScreen)
{
    CInput::Instance().SetScreenSize(1024, 768);
    CLoadingScene background;
    background.Create();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(background.Sprite(i).scaleX, 1.28f) << i;
        EXPECT_FLOAT_EQ(background.Sprite(i).scaleY, 1.28f) << i;
        EXPECT_TRUE(background.Sprite(i).visible);
        EXPECT_EQ(background.Sprite(i).bitmapIndex, static_cast<int>(31117 + i));
    }
    background.Render();
    background.Release();
}

TEST(LoadingBackgroundTest, CensusNamesTheFourImages)
{
    const vaar::assets::AssetCensusResult census = CensusLoadingSceneBitmaps();
    ASSERT_EQ(census.bitmaps.size(), 4u);
    EXPECT_NE(census.bitmaps[0].find("LSBg01"), std::string::npos);
    EXPECT_NE(census.bitmaps[3].find("LSBg04"), std::string::npos);
}

}  // namespace
