#pragma once
// The frame's point lights, in least form: the records the terrain and the
// models exchange, the frame's dynamic-light list for per-pixel lighting,
// the light history that replays a frame's lights, and the switches that
// say whether dynamic lights are on and who is emitting them.
//
// Flow: the terrain's per-frame reset clears the list and starts a history
// tick; AddTerrainLight records each call in the history (or adds it at
// once); the world update replays the history into the terrain light and
// this list once per frame. This least form replays each tick's calls as
// recorded, without smoothing across frames. Main thread only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Render::Lighting {

/// One call that adds a light: position in world units, colour, range in
/// cells and the source (0 world objects, 1 characters, 2 anything else).
struct LightCall {
    float x = 0.0f;
    float y = 0.0f;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    int range = 0;
    std::uint8_t source = 2;
};

/// A point light for the renderer's per-pixel lighting.
struct DynamicLight {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    int range = 0;
    float radius = 0.0f;  // range x 100
    bool flag = false;
};

/// The frame's lights, at most 1024. Lights added between MarkDisplaceable
/// and EndDisplaceable may be replaced by later adds when the list is full;
/// otherwise a full list drops the new light.
class DynamicLightList {
public:
    static constexpr std::size_t kCapacity = 1024;

    void Add(const DynamicLight& light);
    void Clear();
    [[nodiscard]] std::span<const DynamicLight> Lights() const { return m_lights; }
    void MarkDisplaceable();
    void EndDisplaceable();

private:
    std::vector<DynamicLight> m_lights;
    std::size_t m_displaceableFrom = kCapacity;
    std::size_t m_displaceableTo = kCapacity;
    bool m_marking = false;
    std::size_t m_nextDisplaced = 0;
};

/// How the history smooths lights across frames; nothing to set yet.
struct LightHistorySettings {};

/// The lights of a frame, recorded and replayed in order.
class DynamicLightHistory {
public:
    static constexpr std::size_t kCapacity = 1024;

    /// Starts a tick: forgets the last tick's calls, clears the classic and
    /// replayed flags.
    void BeginTick();
    /// Takes a call; false (counted as a refusal) when in classic mode or
    /// full. A call with range 0 or less counts as taken.
    [[nodiscard]] bool Record(const LightCall& call);
    /// The calls recorded so far (none when already drained); from now on
    /// this tick applies calls directly.
    [[nodiscard]] std::vector<LightCall> DrainToClassic();
    /// Forgets the followed lights when the world changed.
    void SyncWorld(int world);
    /// This tick's lights in order; sets the replayed flag.
    [[nodiscard]] std::vector<LightCall> Take(float seconds, const LightHistorySettings& settings);
    /// Empties everything and starts a new epoch.
    void Clear();

    [[nodiscard]] bool Replayed() const { return m_replayed; }
    [[nodiscard]] std::uint64_t Refusals() const { return m_refusals; }
    [[nodiscard]] std::uint32_t Epoch() const { return m_epoch; }
    [[nodiscard]] std::size_t FirstDisplaceable() const { return m_firstDisplaceable; }

private:
    std::vector<LightCall> m_calls;
    bool m_classic = false;
    bool m_replayed = false;
    std::uint64_t m_refusals = 0;
    std::uint32_t m_epoch = 0;
    std::size_t m_firstDisplaceable = 0;
    int m_world = -1;
};

/// Throttles the "history full" warning: the refusals to report now, 0
/// unless the count changed and no report was made in the last 60 seconds
/// of the same epoch.
class DropReporter {
public:
    [[nodiscard]] std::uint64_t Due(std::uint64_t count, std::uint32_t epoch, double seconds);

private:
    std::uint64_t m_reported = 0;
    std::uint32_t m_epoch = 0;
    double m_lastReport = -1.0e9;
};

/// Lights the renderer lights per pixel near the hero, pinned for the frame.
struct PinnedWorldLights {
    std::vector<DynamicLight> lights;
    bool prepared = false;
};

[[nodiscard]] DynamicLightList& FrameDynamicLights();
[[nodiscard]] DynamicLightHistory& FrameLightHistory();
[[nodiscard]] PinnedWorldLights& FrameWorldDynamicLights();
[[nodiscard]] const LightHistorySettings& ActiveLightHistorySettings();

/// Whether dynamic lights are on (setting on and enhanced lighting active).
[[nodiscard]] bool DynamicLightsActive();
void SetDynamicLightsActive(bool on);

/// Who emits the lights added now; 2 outside the world update's scopes.
[[nodiscard]] std::uint8_t CurrentLightSource();
void SetCurrentLightSource(std::uint8_t source);

}  // namespace Render::Lighting
