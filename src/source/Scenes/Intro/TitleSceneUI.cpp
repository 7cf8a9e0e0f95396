#include "Scenes/Intro/TitleSceneUI.h"

#include "Core/Random/LegacyRandom.h"

namespace TitleSceneUI {

void CreateSceneUI()
{
    ReleaseSceneUI();
}

void ReleaseSceneUI() {}

void DrawSceneUI(unsigned /*done*/, unsigned /*total*/) {}

void RenderSceneUI(void* /*deviceContext*/, unsigned done, unsigned total)
{
    DrawSceneUI(done, total);
}

}  // namespace TitleSceneUI

namespace vaar::scenes {

TitleBackgroundTheme ChosenTitleBackgroundTheme()
{
    static const TitleBackgroundTheme theme =
        Rand() % 100 > 70 ? TitleBackgroundTheme::Epoch5 : TitleBackgroundTheme::Classic;
    return theme;
}

}  // namespace vaar::scenes
