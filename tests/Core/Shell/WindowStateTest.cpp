#include "Core/Shell/WindowState.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class WindowStateTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Core::ClearWindowResizeListenersForTests();
        HandleWindowResize(1024, 768);
    }
};

TEST_F(WindowStateTest, StartsAt1024By768)
{
    EXPECT_EQ(WindowWidth, 1024);
    EXPECT_EQ(WindowHeight, 768);
}

TEST_F(WindowStateTest, ResizeUpdatesGlobalsBeforeListenersInOrder)
{
    std::vector<std::string> calls;
    Core::AddWindowResizeListener([&](int w, int h) {
        calls.push_back("first " + std::to_string(w) + "x" + std::to_string(h) + " sees " +
                        std::to_string(WindowWidth) + "x" + std::to_string(OpenglWindowHeight));
    });
    Core::AddWindowResizeListener([&](int, int) { calls.push_back("second"); });
    HandleWindowResize(1920, 1080);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1920x1080 sees 1920x1080", "second"}));
    EXPECT_EQ(OpenglWindowWidth, 1920);
    EXPECT_EQ(WindowHeight, 1080);
}

TEST_F(WindowStateTest, VaarResizeIgnoresEmptySizes)
{
    int calls = 0;
    Core::AddWindowResizeListener([&](int, int) { ++calls; });
    VaarHandleWindowResize(0, 600);
    VaarHandleWindowResize(800, 0);
    VaarHandleWindowResize(-5, 600);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WindowWidth, 1024);
    VaarHandleWindowResize(800, 600);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WindowWidth, 800);
}

}  // namespace
