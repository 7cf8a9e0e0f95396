#include "Core/GraphicsPreferences/GraphicsPreferences.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core::GraphicsPreferences {
namespace {

// Holds the values until the configuration registers its own store.
class MemoryStore final : public PreferenceStore {
public:
    bool VSync() const override { return m_vsync; }
    void SetVSync(bool enabled) override { m_vsync = enabled; }
    int Antialiasing() const override { return m_antialiasing; }
    void SetAntialiasing(int samples) override { m_antialiasing = ValidAntialiasing(samples); }
    int Anisotropy() const override { return m_anisotropy; }
    void SetAnisotropy(int level) override { m_anisotropy = level; }
    int RenderScale() const override { return m_renderScale; }
    void SetRenderScale(int percent) override { m_renderScale = percent; }
    int Sharpness() const override { return m_sharpness; }
    void SetSharpness(int amount) override { m_sharpness = amount; }
    bool EdgeSmoothing() const override { return m_edgeSmoothing; }
    void SetEdgeSmoothing(bool enabled) override { m_edgeSmoothing = enabled; }
    bool Save() override { return true; }

private:
    bool m_vsync = true;
    int m_antialiasing = 0;
    int m_anisotropy = 1;
    int m_renderScale = 100;
    int m_sharpness = 0;
    bool m_edgeSmoothing = false;
};

struct State {
    MemoryStore memoryStore;
    PreferenceStore* store = nullptr;
    ImageOutput* output = nullptr;
    std::optional<bool> pendingVSync;
    bool enhancedActive = false;
};

State& Current()
{
    static State state;
    return state;
}

ImageOutput* Output()
{
    return Current().output;
}

void SaveStore()
{
    if (!Store().Save())
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "graphics preferences: the configuration could not be saved");
}

void LogClassic(const char* setting, const std::string& value)
{
    SPDLOG_LOGGER_INFO(vaar::log::Get("render"), "{}: {} saved for the Enhanced look; Classic renders without",
        setting, value);
}

}  // namespace

void SetPreferenceStore(PreferenceStore* store)
{
    Current().store = store;
}

void SetImageOutput(ImageOutput* output)
{
    Current().output = output;
}

PreferenceStore& Store()
{
    State& state = Current();
    return state.store != nullptr ? *state.store : state.memoryStore;
}

std::optional<bool> TakePendingVSync()
{
    std::optional<bool> pending = Current().pendingVSync;
    Current().pendingVSync.reset();
    return pending;
}

bool EnhancedImageActive()
{
    return Current().enhancedActive;
}

int ValidAntialiasing(int samples)
{
    if (samples > 7)
        return 8;
    if (samples > 3)
        return 4;
    if (samples > 1)
        return 2;
    return 0;
}

void ResetForTests()
{
    Current() = State{};
}

namespace detail {

void QueueVSync(bool enabled)
{
    Current().pendingVSync = enabled;
}

void SetEnhancedActive(bool active)
{
    Current().enhancedActive = active;
}

}  // namespace detail
}  // namespace Core::GraphicsPreferences

namespace prefs = Core::GraphicsPreferences;

void VaarSetVSyncPreference(bool enabled)
{
    prefs::Store().SetVSync(enabled);
    prefs::SaveStore();
    prefs::detail::QueueVSync(enabled);
}

void VaarSetVSyncForSession(bool enabled)
{
    prefs::detail::QueueVSync(enabled);
}

void VaarReapplyVSyncPreference()
{
    prefs::detail::QueueVSync(prefs::Store().VSync());
}

void VaarSetAntialiasingPreference(int samples)
{
    prefs::Store().SetAntialiasing(prefs::ValidAntialiasing(samples));
    prefs::SaveStore();
    const int stored = prefs::Store().Antialiasing();
    if (!prefs::EnhancedImageActive()) {
        prefs::LogClassic("Anti-aliasing", stored < 2 ? std::string("off") : std::to_string(stored) + "x");
        return;
    }
    prefs::ImageOutput* output = prefs::Output();
    if (output != nullptr && output->SupportsAntialiasingSamples())
        output->SetAntialiasingSamples(stored);
}

void VaarSetAnisotropyPreference(int level)
{
    prefs::Store().SetAnisotropy(std::max(level, 1));
    prefs::SaveStore();
    if (prefs::ImageOutput* output = prefs::Output())
        output->ApplyAnisotropy(prefs::Store().Anisotropy());
}

void VaarSetRenderScalePreference(int percent)
{
    prefs::Store().SetRenderScale(std::clamp(percent, 50, 100));
    prefs::SaveStore();
    const int stored = prefs::Store().RenderScale();
    if (!prefs::EnhancedImageActive()) {
        SPDLOG_LOGGER_INFO(vaar::log::Get("render"),
            "Render scale: {}% saved for the Enhanced look; Classic renders without", stored);
        return;
    }
    if (prefs::ImageOutput* output = prefs::Output())
        output->SetRenderScale(stored);
}

void VaarSetSharpnessPreference(int amount)
{
    prefs::Store().SetSharpness(std::clamp(amount, 0, 100));
    prefs::SaveStore();
    const int stored = prefs::Store().Sharpness();
    if (!prefs::EnhancedImageActive()) {
        prefs::LogClassic("Sharpness", std::to_string(stored));
        return;
    }
    if (prefs::ImageOutput* output = prefs::Output())
        output->SetSharpness(stored);
}

void VaarSetEdgeSmoothingPreference(bool enabled)
{
    prefs::Store().SetEdgeSmoothing(enabled);
    prefs::SaveStore();
    const bool stored = prefs::Store().EdgeSmoothing();
    if (!prefs::EnhancedImageActive()) {
        prefs::LogClassic("Edge smoothing", stored ? "on" : "off");
        return;
    }
    if (prefs::ImageOutput* output = prefs::Output())
        output->SetEdgeSmoothing(stored);
}

void VaarSetAntialiasingActive(bool active)
{
    prefs::detail::SetEnhancedActive(active);
    prefs::ImageOutput* output = prefs::Output();
    if (output == nullptr)
        return;
    const prefs::PreferenceStore& store = prefs::Store();
    if (output->SupportsAntialiasingSamples())
        output->SetAntialiasingSamples(active ? store.Antialiasing() : 0);
    output->SetEdgeSmoothing(active && store.EdgeSmoothing());
    output->SetRenderScale(active ? store.RenderScale() : 100);
    output->SetSharpness(active ? store.Sharpness() : 0);
}

void VaarSetTextureFilteringEnabled(bool enabled)
{
    if (prefs::ImageOutput* output = prefs::Output())
        output->SetTextureFiltering(enabled, prefs::Store().Anisotropy());
}
