#include "Core/Shell/TeardownStack.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

TEST(TeardownStackTest, RunsUndoStepsNewestFirstAndOnlyOnce)
{
    std::vector<std::string> order;
    Core::TeardownStack stack;
    stack.Push("log", [&] { order.push_back("log"); });
    stack.Push("window", [&] { order.push_back("window"); });
    stack.Push("renderer", [&] { order.push_back("renderer"); });
    EXPECT_EQ(stack.Size(), 3u);
    stack.RunAll();
    EXPECT_EQ(order, (std::vector<std::string>{"renderer", "window", "log"}));
    EXPECT_EQ(stack.Size(), 0u);
    stack.RunAll();
    EXPECT_EQ(order.size(), 3u);
}

TEST(TeardownStackTest, DestructorRunsWhatIsLeft)
{
    std::vector<std::string> order;
    {
        Core::TeardownStack stack;
        stack.Push("a", [&] { order.push_back("a"); });
        stack.Push("b", [&] { order.push_back("b"); });
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(TeardownStackTest, LogsEachStepBeforeRunningIt)
{
    vaar::log::ResetForTests();
    vaar::test::TempFolder folder("vaar-teardown");
    ASSERT_TRUE(vaar::log::Open(folder.Path().string()));
    Core::TeardownStack stack;
    stack.Push("closing the log", [] { vaar::log::Close(); });
    stack.Push("window", [] {});
    stack.RunAll();
    const std::string text = folder.Read("VaarError.log");
    const auto window = text.find("shutdown -- window");
    const auto log = text.find("shutdown -- closing the log");
    ASSERT_NE(window, std::string::npos) << text;
    ASSERT_NE(log, std::string::npos) << text;
    EXPECT_LT(window, log);
    vaar::log::ResetForTests();
}

TEST(TeardownStackTest, EmptyStepIsSkipped)
{
    Core::TeardownStack stack;
    stack.Push("nothing to undo", nullptr);
    stack.RunAll();
    EXPECT_EQ(stack.Size(), 0u);
}

}  // namespace
