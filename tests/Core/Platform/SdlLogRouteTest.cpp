#include "Core/Platform/SdlLogRoute.h"

#include <string>

#include <SDL3/SDL_log.h>
#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

TEST(SdlLogRouteTest, SdlLinesReachTheSdlChannelAtTheirLevel)
{
    vaar::log::ResetForTests();
    vaar::test::TempFolder folder("vaar-sdllog");
    ASSERT_TRUE(vaar::log::Open(folder.Path().string()));
    Core::Platform::RouteSdlLogToChannel();
    SDL_Log("net -- %d frames", 3);
    SDL_LogError(SDL_LOG_CATEGORY_VIDEO, "no display");
    Core::Platform::RestoreSdlLogOutput();
    SDL_Log("after restore");

    const std::string text = folder.Read("VaarError.log");
    EXPECT_NE(text.find("[sdl] [info] net -- 3 frames"), std::string::npos) << text;
    EXPECT_NE(text.find("[sdl] [error] no display"), std::string::npos) << text;
    EXPECT_EQ(text.find("after restore"), std::string::npos) << text;
    vaar::log::ResetForTests();
}

}  // namespace
