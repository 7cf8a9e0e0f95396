#include "Scenes/Intro/TitleSceneUI.h"

#include <array>
#include <memory>
#include <vector>

#include "Core/Input/Input.h"
#include "Core/Random/LegacyRandom.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/Sprite2D/Sprite.h"
#include "Scenes/Backdrop/LoadingScreen.h"
#include "Scenes/Backdrop/LoadingScreenLayout.h"

namespace {

using vaar::scenes::TitleBackgroundTheme;

// One title sprite: its size, bitmap slot, scale (small 800 x 600 or large
// 1280 x 1024 design space) and place in that space.
struct TitleSprite {
    int slot;
    int width;
    int height;
    int bitmap;
    bool large;
    int x;
    int y;
};

constexpr std::array<TitleSprite, 11> kTitleSpriteTable{{
    {0, 400, 69, 31117, false, 0, 0},
    {1, 400, 69, 31118, false, 400, 0},
    {3, 256, 206, 31120, false, 544, 60},
    {5, 400, 100, 31123, false, 0, 500},
    {6, 400, 100, 31124, false, 400, 500},
    {7, 512, 512, 31125, true, 0, 119},
    {8, 512, 512, 31126, true, 512, 119},
    {9, 256, 512, 31127, true, 1024, 119},
    {10, 512, 223, 31128, true, 0, 631},
    {11, 512, 223, 31129, true, 512, 631},
    {12, 256, 223, 31130, true, 1024, 631},
}};
constexpr int kHiddenSlot = 3;

std::unique_ptr<CSprite[]> s_asprTitle;
vaar::scenes::MonotonicFraction s_bar;

constexpr std::string_view kCommonAssets[] = {
    "Data/Interface/New_lo_back_01.OZJ", "Data/Interface/New_lo_back_02.OZJ", "Data/Interface/lo_121518.OZT",
    "Data/Interface/lo_lo.OZJ",          "Data/Interface/lo_back_e5_03.OZJ",  "Data/Interface/lo_back_e5_04.OZJ",
    "Data/Interface/FontInput.OZT",      "Data/Interface/FontTest.OZT",       "Data/Interface/hit.OZT",
    "Data/Interface/DamageDigits.OZT",
};
constexpr std::string_view kClassicBackgrounds[] = {
    "Data/Interface/lo_back_im01.OZJ", "Data/Interface/lo_back_im02.OZJ", "Data/Interface/lo_back_im03.OZJ",
    "Data/Interface/lo_back_im04.OZJ", "Data/Interface/lo_back_im05.OZJ", "Data/Interface/lo_back_im06.OZJ",
};
constexpr std::string_view kEpoch5Backgrounds[] = {
    "Data/Interface/lo_back_e5_im01.OZJ", "Data/Interface/lo_back_e5_im02.OZJ", "Data/Interface/lo_back_e5_im03.OZJ",
    "Data/Interface/lo_back_e5_im04.OZJ", "Data/Interface/lo_back_e5_im05.OZJ", "Data/Interface/lo_back_e5_im06.OZJ",
};
constexpr std::string_view kLiberationFonts[] = {"fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf",
                                                 "fonts/Cousine-Regular.ttf", "fonts/NanumGothic-Regular.ttf"};
constexpr std::string_view kNotoTcFonts[] = {"fonts/NotoSansTC-Regular.otf", "fonts/NotoSansTC-Bold.otf",
                                             "fonts/Cousine-Regular.ttf", "fonts/NanumGothic-Regular.ttf"};
constexpr std::string_view kNotoScFonts[] = {"fonts/NotoSansSC-Regular.otf", "fonts/NotoSansSC-Bold.otf",
                                             "fonts/Cousine-Regular.ttf", "fonts/NanumGothic-Regular.ttf"};
constexpr std::string_view kDejaVuFonts[] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf",
                                             "fonts/Cousine-Regular.ttf", "fonts/NanumGothic-Regular.ttf"};

std::vector<std::string_view> BuildAssetSet(TitleBackgroundTheme theme)
{
    std::vector<std::string_view> set(std::begin(kCommonAssets), std::end(kCommonAssets));
    const auto backgrounds = vaar::scenes::TitleSceneBackgroundAssets(theme);
    set.insert(set.end(), backgrounds.begin(), backgrounds.end());
    return set;
}

}  // namespace

namespace TitleSceneUI {

void CreateSceneUI()
{
    ReleaseSceneUI();
    const CInput& input = CInput::Instance();
    const float width = static_cast<float>(input.GetScreenWidth());
    const float height = static_cast<float>(input.GetScreenHeight());
    const float small[2] = {width / 800.0f, height / 600.0f};
    const float large[2] = {width / 1280.0f, height / 1024.0f};
    s_asprTitle = std::make_unique<CSprite[]>(kTitleSprites);
    for (const TitleSprite& entry : kTitleSpriteTable) {
        CSprite& sprite = s_asprTitle[static_cast<std::size_t>(entry.slot)];
        const float* scale = entry.large ? large : small;
        sprite.Create(entry.width, entry.height, entry.bitmap, 0, nullptr, 0, 0, false, 0, scale[0], scale[1]);
        sprite.SetPosition(entry.x, entry.y, CHANGE_PRAM::XY);
    }
    for (const TitleSprite& entry : kTitleSpriteTable)
        s_asprTitle[static_cast<std::size_t>(entry.slot)].visible = entry.slot != kHiddenSlot;
}

void ReleaseSceneUI()
{
    s_asprTitle.reset();
    vaar::scenes::TitleSceneView().Release();
}

void DrawSceneUI(unsigned done, unsigned total)
{
    vaar::scenes::SettleLoadingScreen();
    const float fraction = s_bar.Advance(vaar::scenes::LoadingFractionOfFrames(done, total));
    vaar::scenes::DrawLoadingScreenFrame(fraction);
}

void RenderSceneUI(void* /*deviceContext*/, unsigned done, unsigned total)
{
    DrawSceneUI(done, total);
}

std::span<CSprite> TitleSprites()
{
    if (!s_asprTitle)
        return {};
    return {s_asprTitle.get(), static_cast<std::size_t>(kTitleSprites)};
}

float TitleBarFraction()
{
    return s_bar.value;
}

void ResetTitleBarForTests()
{
    s_bar = {};
}

}  // namespace TitleSceneUI

namespace vaar::scenes {

TitleBackgroundTheme ChosenTitleBackgroundTheme()
{
    static const TitleBackgroundTheme theme =
        Rand() % 100 > 70 ? TitleBackgroundTheme::Epoch5 : TitleBackgroundTheme::Classic;
    return theme;
}

std::span<const std::string_view> TitleSceneCommonAssets()
{
    return kCommonAssets;
}

std::span<const std::string_view> TitleSceneBackgroundAssets(TitleBackgroundTheme theme)
{
    if (theme == TitleBackgroundTheme::Epoch5)
        return kEpoch5Backgrounds;
    return kClassicBackgrounds;
}

std::span<const std::string_view> TitleSceneAssetSet(TitleBackgroundTheme theme)
{
    static const std::vector<std::string_view> classic = BuildAssetSet(TitleBackgroundTheme::Classic);
    static const std::vector<std::string_view> epoch5 = BuildAssetSet(TitleBackgroundTheme::Epoch5);
    return theme == TitleBackgroundTheme::Epoch5 ? epoch5 : classic;
}

std::span<const std::string_view> TitleSceneFontAssets(std::string_view fontName)
{
    if (fontName == "Liberation Sans")
        return kLiberationFonts;
    if (fontName == "Noto Sans TC")
        return kNotoTcFonts;
    if (fontName == "Noto Sans SC")
        return kNotoScFonts;
    return kDejaVuFonts;
}

UI::RmlBridge::ThemedView<void>& TitleSceneView()
{
    static UI::RmlBridge::ThemedView<void> view = [] {
        UI::RmlBridge::ThemedViewOptions options;
        options.onLoaded = [] {};
        return UI::RmlBridge::ThemedView<void>({{"Data/Interface/RmlUi/title_scene.rml"}}, std::move(options));
    }();
    return view;
}

}  // namespace vaar::scenes
