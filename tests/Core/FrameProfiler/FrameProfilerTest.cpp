#include "Core/FrameProfiler/FrameProfiler.h"

#include <string_view>

#include <gtest/gtest.h>

#include "Core/Time/FakeClock.h"

namespace {

using FrameProfiler::Counter;
using FrameProfiler::Pass;

class FrameProfilerTest : public ::testing::Test {
protected:
    void SetUp() override { FrameProfiler::ResetForTests(); }
    void TearDown() override { FrameProfiler::ResetForTests(); }

    vaar::test::FakeClock m_clock;
};

TEST_F(FrameProfilerTest, NamesFollowTheEnumerations)
{
    EXPECT_EQ(std::string_view(FrameProfiler::kPassNames[static_cast<int>(Pass::Other)]), "Other");
    EXPECT_EQ(std::string_view(FrameProfiler::kPassNames[13]), "Submit");
    EXPECT_EQ(std::string_view(FrameProfiler::kPassNames[static_cast<int>(Pass::SceneDepth)]), "SceneDepth");
    EXPECT_EQ(std::string_view(FrameProfiler::kCounterNames[static_cast<int>(Counter::DrawCalls)]), "DrawCalls");
    EXPECT_EQ(std::string_view(FrameProfiler::kCounterNames[static_cast<int>(Counter::ParticlesCulled)]),
        "ParticlesCulled");
}

TEST_F(FrameProfilerTest, ScopesTimeTheirPassOnlyWhileAFlagIsOn)
{
    {
        FrameProfiler::Scope scope{Pass::Terrain};
        m_clock.Advance(3.0);
    }
    EXPECT_EQ(FrameProfiler::AccumulatorMs(Pass::Terrain), 0.0f);

    FrameProfiler::g_TimingForLog = true;
    {
        FrameProfiler::Scope scope{Pass::Terrain};
        m_clock.Advance(2.5);
    }
    {
        FrameProfiler::Scope scope{Pass::Terrain};
        m_clock.Advance(1.0);
    }
    EXPECT_FLOAT_EQ(FrameProfiler::AccumulatorMs(Pass::Terrain), 3.5f);
}

TEST_F(FrameProfilerTest, NestedScopesChargeCountersToTheInnermostPass)
{
    FrameProfiler::g_CountersEnabled = true;
    FrameProfiler::AddToCounter(Counter::DrawCalls);
    {
        FrameProfiler::Scope outer{Pass::RenderEnd};
        FrameProfiler::AddToCounter(Counter::DrawCalls, 2);
        {
            FrameProfiler::Scope inner{Pass::Submit};
            m_clock.Advance(4.0);
            FrameProfiler::AddToCounter(Counter::DrawCalls, 5);
        }
        FrameProfiler::AddToCounter(Counter::VertexBytes, 64);
        m_clock.Advance(1.0);
    }
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::Other, Counter::DrawCalls), 1u);
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::RenderEnd, Counter::DrawCalls), 2u);
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::Submit, Counter::DrawCalls), 5u);
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::RenderEnd, Counter::VertexBytes), 64u);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::DrawCalls), 8u);
    EXPECT_FLOAT_EQ(FrameProfiler::AccumulatorMs(Pass::Submit), 4.0f);
    EXPECT_FLOAT_EQ(FrameProfiler::AccumulatorMs(Pass::RenderEnd), 5.0f) << "an outer pass includes its inner ones";
    EXPECT_TRUE(FrameProfiler::NestedPass[static_cast<int>(Pass::Submit)]);
    EXPECT_FALSE(FrameProfiler::NestedPass[static_cast<int>(Pass::RenderEnd)]);
    EXPECT_EQ(FrameProfiler::detail::CurrentState().current, Pass::Other);
}

TEST_F(FrameProfilerTest, CountersStayUntouchedWhileDisabled)
{
    FrameProfiler::g_TimingForOverlay = true;
    FrameProfiler::AddToCounter(Counter::PipelineBinds, 3);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::PipelineBinds), 0u);
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::Other, Counter::PipelineBinds), 0u);
}

TEST_F(FrameProfilerTest, ScopesPastEightDeepAreOnlyCounted)
{
    FrameProfiler::g_CountersEnabled = true;
    auto& state = FrameProfiler::detail::CurrentState();
    {
        FrameProfiler::Scope s0{Pass::Terrain}, s1{Pass::Objects}, s2{Pass::Chars}, s3{Pass::Items};
        FrameProfiler::Scope s4{Pass::Effects}, s5{Pass::CharWait}, s6{Pass::MoveFx}, s7{Pass::MovePart};
        ASSERT_EQ(state.depth, 8u);
        {
            FrameProfiler::Scope deep{Pass::Flush};
            EXPECT_EQ(state.overflow, 1u);
            EXPECT_EQ(state.current, Pass::MovePart) << "the ninth scope leaves the current pass";
            m_clock.Advance(2.0);
            FrameProfiler::AddToCounter(Counter::DrawCalls);
        }
        EXPECT_EQ(state.overflow, 0u);
        EXPECT_EQ(state.current, Pass::MovePart);
        EXPECT_EQ(state.depth, 8u);
        EXPECT_EQ(FrameProfiler::AccumulatorMs(Pass::Flush), 0.0f);
        EXPECT_FALSE(FrameProfiler::NestedPass[static_cast<int>(Pass::Flush)]);
        EXPECT_EQ(FrameProfiler::CounterValue(Pass::MovePart, Counter::DrawCalls), 1u);
    }
    EXPECT_EQ(state.depth, 0u);
    EXPECT_EQ(state.current, Pass::Other);
}

TEST_F(FrameProfilerTest, PublishCopiesTheFrameAndStartsTheNextAtZero)
{
    FrameProfiler::g_CountersEnabled = true;
    {
        FrameProfiler::Scope scope{Pass::UI};
        m_clock.Advance(6.0);
        FrameProfiler::AddToCounter(Counter::GlyphUploads, 7);
    }
    FrameProfiler::PublishFrame();
    EXPECT_FLOAT_EQ(FrameProfiler::g_completedMilliseconds[static_cast<int>(Pass::UI)], 6.0f);
    EXPECT_EQ(FrameProfiler::g_completedCounters[static_cast<int>(Pass::UI)][static_cast<int>(Counter::GlyphUploads)], 7u);
    EXPECT_EQ(FrameProfiler::g_completedTotals[static_cast<int>(Counter::GlyphUploads)], 7u);
    EXPECT_EQ(FrameProfiler::AccumulatorMs(Pass::UI), 0.0f);
    EXPECT_EQ(FrameProfiler::CounterValue(Pass::UI, Counter::GlyphUploads), 0u);
    EXPECT_EQ(FrameProfiler::CounterValue(Counter::GlyphUploads), 0u);

    FrameProfiler::PublishFrame();
    EXPECT_EQ(FrameProfiler::g_completedMilliseconds[static_cast<int>(Pass::UI)], 0.0f)
        << "a frame without scopes publishes zeros";
}

}  // namespace
