// The filtering mode switch, its log lines and the texture error dispatch,
// without a GPU.
#include "Render/Textures/TextureFiltering.h"

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Textures/ZzzTexture.h"
#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

using Render::Textures::ClampAnisotropy;

struct ClampCase {
    const char* name;
    int level;
    int expected;
    bool lowered;
};

class ClampAnisotropyTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampAnisotropyTest, KeepsTwoToSixteen)
{
    const auto clamped = ClampAnisotropy(GetParam().level);
    EXPECT_EQ(clamped.level, GetParam().expected);
    EXPECT_EQ(clamped.lowered, GetParam().lowered);
}

INSTANTIATE_TEST_SUITE_P(TextureFilteringTest, ClampAnisotropyTest,
                         ::testing::Values(ClampCase{"Negative", -3, 1, false}, ClampCase{"Zero", 0, 1, false},
                                           ClampCase{"One", 1, 1, false}, ClampCase{"Two", 2, 2, false},
                                           ClampCase{"Sixteen", 16, 16, false},
                                           ClampCase{"Seventeen", 17, 16, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

class TextureFilteringTest : public vaar::test::TextureDataRoot {
protected:
    void TearDown() override
    {
        vaar::SetTextureFilteringEnabled(false);
        vaar::ClearSamplerRegistry();
        TextureDataRoot::TearDown();
    }
};

TEST_F(TextureFilteringTest, SwitchingWritesOneSummaryLinePerChange)
{
    vaar::test::LogCapture log("render");
    m_table->SetTextureFiltering(true, 8);
    EXPECT_FALSE(m_table->Filtering().enhancedFiltering) << "applied at the next update";
    m_table->UpdateTextureFiltering();
    EXPECT_TRUE(m_table->Filtering().enhancedFiltering);
    EXPECT_EQ(m_table->Filtering().appliedAnisotropy, 8);
    EXPECT_TRUE(vaar::TextureFilteringEnabled());
    EXPECT_EQ(log.Count("info", "Texture filtering (switched to Enhanced): Enhanced, anisotropy 8; 0 world textures "
                                "(0 mipmapped), 0 screen-space; 0.0 MiB on the GPU; texture loading "),
              1u)
        << log.Text();
    m_table->SetTextureFiltering(true, 8);
    m_table->UpdateTextureFiltering();
    m_table->SetTextureFiltering(false, 8);
    m_table->UpdateTextureFiltering();
    EXPECT_FALSE(vaar::TextureFilteringEnabled());
    EXPECT_EQ(log.Count("info", "Texture filtering ("), 2u) << log.Text();
    EXPECT_EQ(log.Count("info", "Texture filtering (switched to Classic): Classic"), 1u) << log.Text();
}

TEST_F(TextureFilteringTest, AnisotropyAboveSixteenWarnsOncePerTable)
{
    vaar::test::LogCapture log("render");
    m_table->SetTextureFiltering(false, 32);
    m_table->UpdateTextureFiltering();
    m_table->SetTextureFiltering(false, 32);
    m_table->UpdateTextureFiltering();
    EXPECT_EQ(log.CountExact("warning",
                             "Texture filtering: anisotropy 32 is above the highest level the GPU supports; using 16"),
              1u)
        << log.Text();
    EXPECT_EQ(m_table->Filtering().appliedAnisotropy, 16);
}

TEST_F(TextureFilteringTest, TheSummaryCountsWorldAndScreenTextures)
{
    WriteFile("Data/World41/TileGrass01.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(512, 512, {0, 99, 0}), 512, 512));
    WriteFile("Data/Interface/Frame.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(512, 512, {9, 9, 9}), 512, 512));
    ASSERT_TRUE(m_table->LoadImage(30256, L"Data\\World41\\TileGrass01.jpg", 9728, 10497));
    ASSERT_TRUE(m_table->LoadImage(31000, L"Data\\Interface\\Frame.jpg", 9728, 33071));
    vaar::test::LogCapture log("render");
    m_table->LogTextureFilteringSummary("startup");
    EXPECT_EQ(log.Count("info", "Texture filtering (startup): Classic, anisotropy 0; 1 world textures (0 mipmapped), "
                                "1 screen-space; 2.0 MiB on the GPU;"),
              1u)
        << log.Text();
}

TEST_F(TextureFilteringTest, EnhancedModeMarksWorldTexturesWithoutChains)
{
    WriteFile("Data/World41/TileGrass01.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(8, 8, {0, 99, 0}), 8, 8));
    WriteFile("Data/Interface/Frame.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(8, 8, {9, 9, 9}), 8, 8));
    ASSERT_TRUE(m_table->LoadImage(30256, L"Data\\World41\\TileGrass01.jpg", 9728, 10497));
    ASSERT_TRUE(m_table->LoadImage(31000, L"Data\\Interface\\Frame.jpg", 9728, 33071));
    m_table->SetTextureFiltering(true, 4);
    m_table->UpdateTextureFiltering();
    // The renderer turns a mark into a request at the texture's first world draw.
    (void)vaar::LookupWorldSampler(30256);
    (void)vaar::LookupWorldSampler(31000);
    std::vector<std::uint32_t> requests;
    vaar::TakeFilteredSamplerRequests(requests);
    EXPECT_EQ(requests, std::vector<std::uint32_t>{30256});
    // Without a device no chain is built: the request is dropped, not retried.
    vaar::MarkFilteredSamplerPending(30256);
    (void)vaar::LookupWorldSampler(30256);
    m_table->UpdateTextureFiltering();
    EXPECT_TRUE(m_table->Filtering().mipChainRequests.empty());
    EXPECT_EQ(m_table->FindTexture(30256u)->MipLevelCount, 1);
}

TEST_F(TextureFilteringTest, SummaryBytesCountEveryMipLevel)
{
    BITMAP_t bitmap;
    bitmap.Width = 256;
    bitmap.Height = 256;
    bitmap.MipLevelCount = 9;
    EXPECT_EQ(Render::Textures::SummaryGpuBytes(bitmap), 349524u);
    bitmap.MipLevelCount = 1;
    EXPECT_EQ(Render::Textures::SummaryGpuBytes(bitmap), 262144u);
    bitmap.MipLevelCount = 2;
    bitmap.UpscaleFactor = 2;
    EXPECT_EQ(Render::Textures::SummaryGpuBytes(bitmap), 512u * 512u * 4u + 256u * 256u * 4u);
}

std::vector<std::string> s_collected;
void Collect(const std::string& message)
{
    s_collected.push_back(message);
}

class TextureErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::Platform::ResetQuitRequestForTests();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_shown.push_back(request);
            return m_choice;
        });
    }
    void TearDown() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        Render::Textures::SetTextureErrorCollector(nullptr);
        Core::Platform::ResetQuitRequestForTests();
        s_collected.clear();
    }

    std::vector<Core::Platform::ErrorDialogRequest> m_shown;
    Core::Platform::ErrorDialogChoice m_choice = Core::Platform::ErrorDialogChoice::Continue;
};

TEST_F(TextureErrorTest, ACollectorTakesTheMessageInsteadOfTheDialog)
{
    Render::Textures::SetTextureErrorCollector(&Collect);
    PopUpErrorCheckMsgBox("Texture", "Data\\x.OZJ is broken", false);
    EXPECT_EQ(s_collected, std::vector<std::string>{"Data\\x.OZJ is broken"});
    EXPECT_TRUE(m_shown.empty());
    EXPECT_FALSE(Core::Platform::QuitRequested());
}

TEST_F(TextureErrorTest, AFatalErrorQuitsWhateverThePlayerChose)
{
    PopUpErrorCheckMsgBox(L"Data\\x.OZJ is broken", true);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Error");
    EXPECT_FALSE(m_shown[0].withContinue);
    EXPECT_TRUE(Core::Platform::QuitRequested());
}

TEST_F(TextureErrorTest, AnErrorThePlayerContinuesFromKeepsTheGameGoing)
{
    PopUpErrorCheckMsgBox("Texture", "missing", true);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(m_shown[0].withContinue);
    EXPECT_FALSE(Core::Platform::QuitRequested());
    m_choice = Core::Platform::ErrorDialogChoice::Quit;
    PopUpErrorCheckMsgBox("Texture", "missing", true);
    EXPECT_TRUE(Core::Platform::QuitRequested());
    PopUpErrorCheckMsgBox("Texture", "again", true);
    EXPECT_EQ(m_shown.size(), 2u) << "no dialog once a quit was asked for";
}

TEST(TextureErrorDispatchTest, QuitsUnlessShownAndNotFatal)
{
    int quits = 0;
    Render::Textures::TextureErrorActions actions{[](const std::string&, const std::string&, bool) { return true; },
                                                  [&quits] { ++quits; }};
    Render::Textures::DispatchTextureError("t", "m", false, actions);
    EXPECT_EQ(quits, 0);
    Render::Textures::DispatchTextureError("t", "m", true, actions);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Render::Textures::ContinueAfterTextureError(false, true));
    EXPECT_FALSE(Render::Textures::ContinueAfterTextureError(true, true));
}

}  // namespace
