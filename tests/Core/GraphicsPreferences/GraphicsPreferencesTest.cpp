#include "Core/GraphicsPreferences/GraphicsPreferences.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace {

namespace prefs = Core::GraphicsPreferences;

// A configuration that counts its saves and validates like the real one.
class FakeStore final : public prefs::PreferenceStore {
public:
    bool VSync() const override { return vsync; }
    void SetVSync(bool enabled) override { vsync = enabled; }
    int Antialiasing() const override { return antialiasing; }
    void SetAntialiasing(int samples) override { antialiasing = prefs::ValidAntialiasing(samples); }
    int Anisotropy() const override { return anisotropy; }
    void SetAnisotropy(int level) override { anisotropy = level; }
    int RenderScale() const override { return renderScale; }
    void SetRenderScale(int percent) override { renderScale = percent; }
    int Sharpness() const override { return sharpness; }
    void SetSharpness(int amount) override { sharpness = amount; }
    bool EdgeSmoothing() const override { return edgeSmoothing; }
    void SetEdgeSmoothing(bool enabled) override { edgeSmoothing = enabled; }
    bool Save() override
    {
        ++saves;
        return true;
    }

    bool vsync = false;
    int antialiasing = 0;
    int anisotropy = 1;
    int renderScale = 100;
    int sharpness = 0;
    bool edgeSmoothing = false;
    int saves = 0;
};

// A renderer that logs every call as text.
class FakeOutput final : public prefs::ImageOutput {
public:
    bool SupportsAntialiasingSamples() const override { return supportsSamples; }
    void SetAntialiasingSamples(int samples) override { calls.push_back("samples " + std::to_string(samples)); }
    void SetEdgeSmoothing(bool enabled) override { calls.push_back(enabled ? "smoothing on" : "smoothing off"); }
    void SetRenderScale(int percent) override { calls.push_back("scale " + std::to_string(percent)); }
    void SetSharpness(int amount) override { calls.push_back("sharpness " + std::to_string(amount)); }
    void ApplyAnisotropy(int level) override { calls.push_back("anisotropy " + std::to_string(level)); }
    void SetTextureFiltering(bool enabled, int anisotropy) override
    {
        calls.push_back(std::string(enabled ? "filtering on " : "filtering off ") + std::to_string(anisotropy));
    }

    bool supportsSamples = true;
    std::vector<std::string> calls;
};

class GraphicsPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefs::ResetForTests();
        prefs::SetPreferenceStore(&m_store);
        prefs::SetImageOutput(&m_output);
        m_sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
        m_sink->set_pattern("%v");
        vaar::log::Get("render")->sinks().push_back(m_sink);
    }

    void TearDown() override
    {
        auto& sinks = vaar::log::Get("render")->sinks();
        std::erase(sinks, m_sink);
        prefs::ResetForTests();
    }

    // The lines logged on `render` since SetUp, without their line ends.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines = m_sink->last_formatted();
        for (std::string& line : lines) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
        }
        return lines;
    }

    FakeStore m_store;
    FakeOutput m_output;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_sink;
};

struct SamplesCase {
    const char* name;
    int requested;
    int stored;
    const char* classicText;
};

void PrintTo(const SamplesCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.requested << ")";
}

class AntialiasingPreferenceTest : public GraphicsPreferencesTest,
                                   public ::testing::WithParamInterface<SamplesCase> {};

TEST_P(AntialiasingPreferenceTest, StoresValidatedSamplesAndSaysSoUnderClassic)
{
    const SamplesCase& c = GetParam();
    VaarSetAntialiasingPreference(c.requested);
    EXPECT_EQ(m_store.antialiasing, c.stored);
    EXPECT_EQ(m_store.saves, 1);
    EXPECT_TRUE(m_output.calls.empty()) << "Classic renders without";
    EXPECT_EQ(Logged(), std::vector<std::string>{std::string("Anti-aliasing: ") + c.classicText
        + " saved for the Enhanced look; Classic renders without"});
}

TEST_P(AntialiasingPreferenceTest, HandsTheStoredSamplesToTheRendererUnderEnhanced)
{
    const SamplesCase& c = GetParam();
    VaarSetAntialiasingActive(true);
    m_output.calls.clear();
    VaarSetAntialiasingPreference(c.requested);
    EXPECT_EQ(m_output.calls, std::vector<std::string>{"samples " + std::to_string(c.stored)});
    EXPECT_TRUE(Logged().empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, AntialiasingPreferenceTest,
    ::testing::Values(SamplesCase{"Negative", -4, 0, "off"}, SamplesCase{"Zero", 0, 0, "off"},
        SamplesCase{"One", 1, 0, "off"}, SamplesCase{"Two", 2, 2, "2x"}, SamplesCase{"Three", 3, 2, "2x"},
        SamplesCase{"Four", 4, 4, "4x"}, SamplesCase{"Seven", 7, 4, "4x"}, SamplesCase{"Eight", 8, 8, "8x"},
        SamplesCase{"Huge", 64, 8, "8x"}),
    [](const ::testing::TestParamInfo<SamplesCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(GraphicsPreferencesTest, VSyncIsQueuedForTheNextFrameStart)
{
    EXPECT_EQ(prefs::TakePendingVSync(), std::nullopt);
    VaarSetVSyncPreference(true);
    EXPECT_TRUE(m_store.vsync);
    EXPECT_EQ(m_store.saves, 1);
    EXPECT_EQ(prefs::TakePendingVSync(), true);
    EXPECT_EQ(prefs::TakePendingVSync(), std::nullopt) << "taking clears the queue";

    VaarSetVSyncForSession(false);
    EXPECT_TRUE(m_store.vsync) << "a session value leaves the configuration alone";
    EXPECT_EQ(m_store.saves, 1);
    VaarReapplyVSyncPreference();
    EXPECT_EQ(prefs::TakePendingVSync(), true) << "the last queued value wins";
}

TEST_F(GraphicsPreferencesTest, ClampsAndClassicLinesForTheEnhancedSettings)
{
    VaarSetRenderScalePreference(10);
    EXPECT_EQ(m_store.renderScale, 50);
    VaarSetRenderScalePreference(250);
    EXPECT_EQ(m_store.renderScale, 100);
    VaarSetSharpnessPreference(-1);
    EXPECT_EQ(m_store.sharpness, 0);
    VaarSetSharpnessPreference(101);
    EXPECT_EQ(m_store.sharpness, 100);
    VaarSetEdgeSmoothingPreference(true);
    EXPECT_TRUE(m_store.edgeSmoothing);
    EXPECT_EQ(m_store.saves, 5);
    EXPECT_TRUE(m_output.calls.empty());
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "Render scale: 50% saved for the Enhanced look; Classic renders without",
                            "Render scale: 100% saved for the Enhanced look; Classic renders without",
                            "Sharpness: 0 saved for the Enhanced look; Classic renders without",
                            "Sharpness: 100 saved for the Enhanced look; Classic renders without",
                            "Edge smoothing: on saved for the Enhanced look; Classic renders without",
                        }));
}

TEST_F(GraphicsPreferencesTest, EnhancedSettingsApplyAtOnceWhileActive)
{
    VaarSetAntialiasingActive(true);
    m_output.calls.clear();
    VaarSetRenderScalePreference(75);
    VaarSetSharpnessPreference(40);
    VaarSetEdgeSmoothingPreference(false);
    EXPECT_EQ(m_output.calls, (std::vector<std::string>{"scale 75", "sharpness 40", "smoothing off"}));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(GraphicsPreferencesTest, AnisotropyAppliesInEitherLookAndIsAtLeastOne)
{
    VaarSetAnisotropyPreference(0);
    EXPECT_EQ(m_store.anisotropy, 1);
    VaarSetAnisotropyPreference(16);
    EXPECT_EQ(m_output.calls, (std::vector<std::string>{"anisotropy 1", "anisotropy 16"}));
    VaarSetTextureFilteringEnabled(true);
    VaarSetTextureFilteringEnabled(false);
    EXPECT_EQ(m_output.calls.back(), "filtering off 16");
}

TEST_F(GraphicsPreferencesTest, EnhancedSwitchAppliesSavedValuesOrNeutralOnes)
{
    m_store.antialiasing = 4;
    m_store.edgeSmoothing = true;
    m_store.renderScale = 80;
    m_store.sharpness = 30;
    VaarSetAntialiasingActive(true);
    EXPECT_TRUE(prefs::EnhancedImageActive());
    EXPECT_EQ(m_output.calls,
        (std::vector<std::string>{"samples 4", "smoothing on", "scale 80", "sharpness 30"}));

    m_output.calls.clear();
    m_output.supportsSamples = false;
    VaarSetAntialiasingActive(false);
    EXPECT_FALSE(prefs::EnhancedImageActive());
    EXPECT_EQ(m_output.calls, (std::vector<std::string>{"smoothing off", "scale 100", "sharpness 0"}))
        << "a renderer without sample control is not asked";
    EXPECT_EQ(m_store.renderScale, 80) << "switching looks keeps the saved values";
}

TEST(GraphicsPreferencesDefaultsTest, WorkWithoutConfigurationOrRenderer)
{
    prefs::ResetForTests();
    VaarSetAntialiasingActive(true);
    VaarSetAntialiasingPreference(5);
    VaarSetAnisotropyPreference(4);
    VaarSetTextureFilteringEnabled(true);
    EXPECT_EQ(prefs::Store().Antialiasing(), 4);
    EXPECT_EQ(prefs::Store().Anisotropy(), 4);
    VaarReapplyVSyncPreference();
    EXPECT_EQ(prefs::TakePendingVSync(), prefs::Store().VSync());
    prefs::ResetForTests();
}

}  // namespace
