#pragma once
// SDL_ttf started and DejaVu Sans (regular and bold) opened straight from
// the system's fonts, for tests of text engines, caches and the legacy text
// that need real fonts but no GPU. Header only: link SDL3_ttf.

#include <filesystem>
#include <initializer_list>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

namespace vaar::test {

class SystemFontTest : public ::testing::Test {
protected:
    static inline const std::filesystem::path kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static inline const std::filesystem::path kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    void SetUp() override
    {
        if (!std::filesystem::exists(kFont) || !std::filesystem::exists(kBoldFont))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_TRUE(TTF_Init());
        font = TTF_OpenFont(kFont.c_str(), 16.0f);
        ASSERT_NE(font, nullptr) << SDL_GetError();
        boldFont = TTF_OpenFont(kBoldFont.c_str(), 16.0f);
        ASSERT_NE(boldFont, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        for (TTF_Font** open : {&font, &boldFont}) {
            if (*open != nullptr)
                TTF_CloseFont(*open);
            *open = nullptr;
        }
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
    TTF_Font* boldFont = nullptr;
};

}  // namespace vaar::test
