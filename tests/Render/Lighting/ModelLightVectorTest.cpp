#include "Render/Lighting/ModelLightVector.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
#include "Render/Lighting/LightMood.h"
#include "World/MapManager/MapManager.h"

namespace {

struct Case {
    const char* name;
    bool highlight;
    int world;
    float sun;
    std::array<float, 3> expected;
};

// The castle siege vector (0.5, -1, 1) is turned back by -45 degrees about z.
const Case kCases[] = {
    {"Everywhere", false, 0, 1.0f, {0.0f, -1.5f, 0.0f}},
    {"Highlighted", true, 0, 1.0f, {1.3f, 0.0f, 2.0f}},
    {"HighlightedInTheCastleSiege", true, 30, 1.0f, {1.3f, 0.0f, 2.0f}},
    {"CastleSiege", false, 30, 1.0f, {1.0606602f, -0.35355338f, 1.0f}},
    {"BrighterSun", false, 0, 2.0f, {0.0f, -3.0f, 0.0f}},
};

class ModelLightVectorTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        gMapManager.WorldActive = -1;
        Render::Lighting::LightMood::SetActive({});
        SceneFlag = 0;
    }
};

TEST_P(ModelLightVectorTest, PicksTurnsAndScalesTheBaseVector)
{
    const Case& c = GetParam();
    gMapManager.WorldActive = c.world;
    Render::Lighting::LightMood mood;
    mood.sun = c.sun;
    Render::Lighting::LightMood::SetActive(mood);
    SceneFlag = 5;  // the world scene: no frame sun yet, so nothing turns
    const auto light = Render::Lighting::ModelLightVector(c.highlight);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(light[static_cast<std::size_t>(k)], c.expected[static_cast<std::size_t>(k)], 1e-5f) << k;
}

INSTANTIATE_TEST_SUITE_P(Lights, ModelLightVectorTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
