#include "Core/Shell/FramePacing.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacingTest, FpsLimitWithoutDisplayIsSixty)
{
    // No video subsystem: no display to ask.
    EXPECT_EQ(GetFPSLimit(), 60);
}

}  // namespace
