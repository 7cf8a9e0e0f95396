#pragma once
// SDL_ttf started and DejaVu Sans opened straight from the system's fonts,
// for tests of text engines and caches that need a real font but no GPU.

#include <filesystem>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

namespace vaar::test {

class SystemFontTest : public ::testing::Test {
protected:
    static inline const std::filesystem::path kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    void SetUp() override
    {
        if (!std::filesystem::exists(kFont))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_TRUE(TTF_Init());
        font = TTF_OpenFont(kFont.c_str(), 16.0f);
        ASSERT_NE(font, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (font != nullptr)
            TTF_CloseFont(font);
        font = nullptr;
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

}  // namespace vaar::test
