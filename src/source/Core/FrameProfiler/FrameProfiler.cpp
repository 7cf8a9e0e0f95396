#include "Core/FrameProfiler/FrameProfiler.h"

#include "Core/Time/Ticks.h"

namespace FrameProfiler {

const std::array<const char*, kPassCount> kPassNames = {
    "Terrain", "Objects", "Chars", "Items", "Effects", "Other", "CharWait", "MoveFx", "MovePart",
    "Skinning", "UI", "RenderBegin", "RenderEnd", "Submit", "UIUpdate", "RmlInput", "UILayout",
    "Flush", "Sprites", "Particles", "Joints", "Overlay", "RmlUpd", "RmlRend", "EndOffscr",
    "EndStage", "EndReplay", "EndPostUI", "ObjAnim", "ObjDraw", "UpdateFx", "SunShadow",
    "TerrainBake", "SceneDepth",
};

const std::array<const char*, kCounterCount> kCounterNames = {
    "DrawCalls", "MergedDraws", "Merged2DDraws", "GlyphUploads", "GpuSkinningSubmissions",
    "CpuSkinningIneligible", "GpuSkinningFailures", "VertexBytes", "TextureUploads", "BatchDraws",
    "BatchVertices", "BatchBreakTexture", "BatchBreakBlend", "BatchBreakDepth", "BatchBreakProgram",
    "BatchBreakUniform", "BatchBreakMatrix", "BatchBreakDraw", "BatchBreakOther", "BonePaletteBytes",
    "PipelineBinds", "SamplerBinds", "DistinctSkinnedDraws", "JointSegmentsCulled", "ParticlesCulled",
};

static_assert(static_cast<std::size_t>(Pass::SceneDepth) + 1 == kPassCount);
static_assert(static_cast<std::size_t>(Counter::ParticlesCulled) + 1 == kCounterCount);

bool g_CountersEnabled = false;
bool g_TimingForOverlay = false;
bool g_TimingForLog = false;

std::array<float, kPassCount> g_completedMilliseconds{};
std::array<CounterRow, kPassCount> g_completedCounters{};
CounterRow g_completedTotals{};

std::array<bool, kPassCount> NestedPass{};

namespace {

std::array<float, kPassCount> s_accumulators{};
std::array<CounterRow, kPassCount> s_counters{};
CounterRow s_totals{};

std::size_t Index(Pass pass)
{
    return static_cast<std::size_t>(pass);
}

std::size_t Index(Counter counter)
{
    return static_cast<std::size_t>(counter);
}

}  // namespace

namespace detail {

State& CurrentState()
{
    static State state;
    return state;
}

}  // namespace detail

float& AccumulatorMs(Pass pass)
{
    return s_accumulators[Index(pass)];
}

std::uint32_t& CounterValue(Pass pass, Counter counter)
{
    return s_counters[Index(pass)][Index(counter)];
}

std::uint32_t& CounterValue(Counter counter)
{
    return s_totals[Index(counter)];
}

void AddToCounter(Counter counter, std::uint32_t amount)
{
    if (!g_CountersEnabled)
        return;
    CounterValue(detail::CurrentState().current, counter) += amount;
    CounterValue(counter) += amount;
}

bool TimingEnabled()
{
    return g_CountersEnabled || g_TimingForOverlay || g_TimingForLog;
}

void PublishFrame()
{
    g_completedMilliseconds = s_accumulators;
    g_completedCounters = s_counters;
    g_completedTotals = s_totals;
    s_accumulators = {};
    s_counters = {};
    s_totals = {};
}

void ResetForTests()
{
    g_CountersEnabled = g_TimingForOverlay = g_TimingForLog = false;
    g_completedMilliseconds = {};
    g_completedCounters = {};
    g_completedTotals = {};
    NestedPass = {};
    s_accumulators = {};
    s_counters = {};
    s_totals = {};
    detail::CurrentState() = detail::State{};
}

Scope::Scope(Pass pass)
    : m_pass(pass)
{
    detail::State& state = detail::CurrentState();
    if (state.depth >= kMaxScopeDepth) {
        // Too deep to restore later: counted only, so that the matching
        // destructors leave the stack alone.
        ++state.overflow;
        return;
    }
    if (TimingEnabled()) {
        m_timed = true;
        m_startMs = Core::Time::TickMillisecondsPrecise();
    }
    if (state.depth > 0)
        NestedPass[Index(pass)] = true;
    state.stack[state.depth++] = state.current;
    state.current = pass;
}

Scope::~Scope()
{
    if (m_timed)
        AccumulatorMs(m_pass) += static_cast<float>(Core::Time::TickMillisecondsPrecise() - m_startMs);
    detail::State& state = detail::CurrentState();
    if (state.overflow > 0) {
        --state.overflow;
        return;
    }
    state.current = state.depth > 0 ? state.stack[--state.depth] : Pass::Other;
}

}  // namespace FrameProfiler
