#pragma once
// A clean legacy drawing world per test: a recording renderer installed as
// the override, the legacy cache, view, shim and fill colour at their
// start, a 1024 x 768 window with the plain screen-overlay transform, no
// legacy call recorder and no 2D overlay recorder.

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "Render/Drawing/ColorPrimitives.h"
#include "Render/Drawing/GLCompatShim.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/RendererAccess.h"
#include "Support/RecordingRenderer.h"
#include "UI/Scaling/ScaleRules.h"

namespace vaar::test {

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetWorld();
        SetRendererOverride(&renderer);
    }
    void TearDown() override
    {
        SetRendererOverride(nullptr);
        ResetWorld();
    }

    static void ResetWorld()
    {
        WindowWidth = 1024;
        WindowHeight = 768;
        OpenglWindowWidth = 1024;
        OpenglWindowHeight = 768;
        UI::Scaling::ResetScalingForTests();
        Render::Drawing::ResetLegacyViewForTests();
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::Drawing::ResetGLCompatShimForTests();
        Render::Drawing::ResetRenderColorForTests();
        Render::Drawing::SetLegacyCallRecorder(nullptr);
    }

    RecordingRenderer renderer;
};

/// Keeps the legacy calls handed to it.
class CallList final : public Render::Drawing::LegacyCallRecorder {
public:
    struct Entry {
        Render::Drawing::LegacyCall call;
        std::int32_t argument;
        bool operator==(const Entry&) const = default;
    };
    void RecordLegacyCall(Render::Drawing::LegacyCall call, std::int32_t argument) override
    {
        entries.push_back({call, argument});
    }
    std::vector<Entry> entries;
};

/// Makes a legacy call recorder active for its life.
class RecordingScope {
public:
    explicit RecordingScope(Render::Drawing::LegacyCallRecorder& recorder)
    {
        Render::Drawing::SetLegacyCallRecorder(&recorder);
    }
    ~RecordingScope() { Render::Drawing::SetLegacyCallRecorder(nullptr); }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;
};

}  // namespace vaar::test
