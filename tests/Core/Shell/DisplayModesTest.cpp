#include "Core/Shell/DisplayModes.h"

#include <SDL3/SDL_init.h>
#include <SDL3/SDL_video.h>
#include <gtest/gtest.h>

namespace {

TEST(DisplayModesTest, NoWindowMeansNoResolutions)
{
    EXPECT_TRUE(Core::SupportedDisplayResolutions(nullptr).empty());
    EXPECT_TRUE(VaarGetSupportedDisplayResolutions().empty());
}

TEST(DisplayModesTest, ListsTheModesOfTheWindowsDisplay)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("modes", 320, 200, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const auto resolutions = Core::SupportedDisplayResolutions(window);
    int count = 0;
    SDL_DisplayMode** modes = SDL_GetFullscreenDisplayModes(SDL_GetDisplayForWindow(window), &count);
    ASSERT_NE(modes, nullptr);
    ASSERT_EQ(resolutions.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(resolutions[static_cast<size_t>(i)], std::make_pair(modes[i]->w, modes[i]->h));
    SDL_free(modes);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
