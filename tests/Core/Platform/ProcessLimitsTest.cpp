#include "Core/Platform/ProcessLimits.h"

#include <clocale>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(ProcessLimitsTest, RaisesTheSoftLimitToTheHardLimit)
{
    const long raised = Core::Platform::RaiseOpenFileLimit();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, limit.rlim_max);
    if (limit.rlim_cur != RLIM_INFINITY) {
        EXPECT_EQ(raised, static_cast<long>(limit.rlim_cur));
    }
}

int CountOf(const std::string& text, const std::string& kind)
{
    const auto at = text.find(kind + " ");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + kind.size() + 1));
}

TEST(ProcessLimitsTest, DescribesOpenDescriptorsByKind)
{
    const std::string before = Core::Platform::DescribeOpenFileDescriptors();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const std::string text = Core::Platform::DescribeOpenFileDescriptors();
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_EQ(text.rfind("fds ", 0), 0u) << text;
    EXPECT_EQ(CountOf(text, "pipe"), CountOf(before, "pipe") + 2) << before << " / " << text;
    EXPECT_EQ(CountOf(text, "fds"), CountOf(before, "fds") + 2) << before << " / " << text;
    EXPECT_NE(text.find("), limit "), std::string::npos) << text;
}

TEST(ProcessLimitsTest, NumbersUseADotWhateverTheUserLocale)
{
    Core::Platform::ApplyProcessLocale();
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
