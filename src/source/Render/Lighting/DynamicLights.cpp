#include "Render/Lighting/DynamicLights.h"

namespace Render::Lighting {

void DynamicLightList::Add(const DynamicLight& light)
{
    if (m_lights.size() < kCapacity) {
        m_lights.push_back(light);
        return;
    }
    const std::size_t end = m_marking ? m_lights.size() : m_displaceableTo;
    if (m_displaceableFrom >= end) {
        return;  // nothing may be displaced: the new light is dropped
    }
    const std::size_t span = end - m_displaceableFrom;
    m_lights[m_displaceableFrom + (m_nextDisplaced++ % span)] = light;
}

void DynamicLightList::Clear()
{
    m_lights.clear();
    m_displaceableFrom = kCapacity;
    m_displaceableTo = kCapacity;
    m_marking = false;
    m_nextDisplaced = 0;
}

void DynamicLightList::MarkDisplaceable()
{
    m_displaceableFrom = m_lights.size();
    m_marking = true;
}

void DynamicLightList::EndDisplaceable()
{
    if (m_marking) {
        m_displaceableTo = m_lights.size();
        m_marking = false;
    }
}

void DynamicLightHistory::BeginTick()
{
    m_calls.clear();
    m_classic = false;
    m_replayed = false;
    m_firstDisplaceable = 0;
}

bool DynamicLightHistory::Record(const LightCall& call)
{
    if (m_classic || m_calls.size() >= kCapacity) {
        ++m_refusals;
        return false;
    }
    if (call.range > 0) {
        m_calls.push_back(call);
    }
    return true;
}

std::vector<LightCall> DynamicLightHistory::DrainToClassic()
{
    m_classic = true;
    std::vector<LightCall> drained;
    drained.swap(m_calls);
    return drained;
}

void DynamicLightHistory::SyncWorld(int world)
{
    if (world != m_world) {
        m_world = world;
        m_calls.clear();
    }
}

std::vector<LightCall> DynamicLightHistory::Take(float /*seconds*/, const LightHistorySettings& /*settings*/)
{
    m_replayed = true;
    // Without smoothing nothing is followed across frames, so every light
    // of the tick may be displaced.
    m_firstDisplaceable = 0;
    std::vector<LightCall> taken;
    taken.swap(m_calls);
    return taken;
}

void DynamicLightHistory::Clear()
{
    m_calls.clear();
    m_classic = false;
    m_replayed = false;
    m_refusals = 0;
    m_firstDisplaceable = 0;
    ++m_epoch;
}

std::uint64_t DropReporter::Due(std::uint64_t count, std::uint32_t epoch, double seconds)
{
    if (epoch != m_epoch) {
        m_epoch = epoch;
        m_reported = 0;
        m_lastReport = -1.0e9;
    }
    if (count <= m_reported || seconds - m_lastReport < 60.0) {
        return 0;
    }
    const std::uint64_t due = count - m_reported;
    m_reported = count;
    m_lastReport = seconds;
    return due;
}

namespace {
bool s_dynamicLightsActive = false;
std::uint8_t s_lightSource = 2;
}  // namespace

DynamicLightList& FrameDynamicLights()
{
    static DynamicLightList list;
    return list;
}

DynamicLightHistory& FrameLightHistory()
{
    static DynamicLightHistory history;
    return history;
}

PinnedWorldLights& FrameWorldDynamicLights()
{
    static PinnedWorldLights pinned;
    return pinned;
}

const LightHistorySettings& ActiveLightHistorySettings()
{
    static const LightHistorySettings settings;
    return settings;
}

bool DynamicLightsActive()
{
    return s_dynamicLightsActive;
}

void SetDynamicLightsActive(bool on)
{
    s_dynamicLightsActive = on;
}

std::uint8_t CurrentLightSource()
{
    return s_lightSource;
}

void SetCurrentLightSource(std::uint8_t source)
{
    s_lightSource = source;
}

}  // namespace Render::Lighting
