#pragma once
// Per-frame timing and counters of the frame's passes.
//
// Workflow: the shell switches the profiler on through the three flags below.
// Code that wants its time charged to a pass opens a FrameProfiler::Scope for
// it; the innermost open scope's pass is the current pass. While
// g_CountersEnabled is set, the renderer adds its events with AddToCounter
// (current pass and total). After every frame that drew the scene the shell
// calls PublishFrame(), which copies the accumulators into the g_completed*
// tables that the overlay and the log read, and zeroes them.
//
// Everything here belongs to the main thread.

#include <array>
#include <cstdint>

namespace FrameProfiler {

enum class Pass : std::uint8_t {
    Terrain, Objects, Chars, Items, Effects, Other, CharWait, MoveFx, MovePart, Skinning,
    UI, RenderBegin, RenderEnd, Submit, UIUpdate, RmlInput, UILayout, Flush, Sprites, Particles,
    Joints, Overlay, RmlUpd, RmlRend, EndOffscr, EndStage, EndReplay, EndPostUI, ObjAnim, ObjDraw,
    UpdateFx, SunShadow, TerrainBake, SceneDepth,
};

enum class Counter : std::uint8_t {
    DrawCalls, MergedDraws, Merged2DDraws, GlyphUploads, GpuSkinningSubmissions,
    CpuSkinningIneligible, GpuSkinningFailures, VertexBytes, TextureUploads, BatchDraws,
    BatchVertices, BatchBreakTexture, BatchBreakBlend, BatchBreakDepth, BatchBreakProgram,
    BatchBreakUniform, BatchBreakMatrix, BatchBreakDraw, BatchBreakOther, BonePaletteBytes,
    PipelineBinds, SamplerBinds, DistinctSkinnedDraws, JointSegmentsCulled, ParticlesCulled,
};

inline constexpr std::size_t kPassCount = 34;
inline constexpr std::size_t kCounterCount = 25;
inline constexpr std::size_t kMaxScopeDepth = 8;

using CounterRow = std::array<std::uint32_t, kCounterCount>;

/// Display names by pass and by counter, in enumeration order.
extern const std::array<const char*, kPassCount> kPassNames;
extern const std::array<const char*, kCounterCount> kCounterNames;

/// While any of the three is set, scopes take times. Set by the shell.
extern bool g_CountersEnabled;
extern bool g_TimingForOverlay;
extern bool g_TimingForLog;

/// The last published frame: milliseconds per pass, counters per pass, and
/// the counters' totals over all passes.
extern std::array<float, kPassCount> g_completedMilliseconds;
extern std::array<CounterRow, kPassCount> g_completedCounters;
extern CounterRow g_completedTotals;

/// One flag per pass: set when the pass was opened while another scope was
/// open, so that its time is already inside an outer pass's time.
extern std::array<bool, kPassCount> NestedPass;

namespace detail {

/// The scope bookkeeping: the current pass, the passes it replaced and the
/// number of scopes opened while that stack was full.
struct State {
    Pass current = Pass::Other;
    std::array<Pass, kMaxScopeDepth> stack{};
    std::uint32_t depth = 0;
    std::uint32_t overflow = 0;
};

[[nodiscard]] State& CurrentState();

}  // namespace detail

/// Milliseconds that the scopes of `pass` added since the last PublishFrame.
[[nodiscard]] float& AccumulatorMs(Pass pass);

/// The running count of `counter` within `pass`, and its total over passes.
[[nodiscard]] std::uint32_t& CounterValue(Pass pass, Counter counter);
[[nodiscard]] std::uint32_t& CounterValue(Counter counter);

/// Adds `amount` to `counter` of the current pass and to its total, only
/// while g_CountersEnabled is set.
void AddToCounter(Counter counter, std::uint32_t amount = 1);

/// Whether scopes take times now (any of the three flags set).
[[nodiscard]] bool TimingEnabled();

/// Copies accumulators, counters and totals into the g_completed* tables,
/// then zeroes the accumulators, counters and totals.
void PublishFrame();

/// Clears every table, flag and the scope state: for tests.
void ResetForTests();

/// Charges the time between construction and destruction to a pass, and makes
/// that pass the current pass meanwhile. Scopes nest up to kMaxScopeDepth
/// deep; a deeper scope is only counted and leaves the current pass as it is.
class Scope {
public:
    explicit Scope(Pass pass);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Pass m_pass;
    bool m_timed = false;
    double m_startMs = 0.0;
};

}  // namespace FrameProfiler
