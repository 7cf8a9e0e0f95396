#include <gtest/gtest.h>

#include "Render/Items/DropBeams.h"

namespace {

using namespace Render::Items;

struct KindCase {
    const char* name;
    bool jewel;
    bool wing;
    bool excellent;
    bool set;
    int expected;
};

class DropBeamKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(DropBeamKindTest, PicksTheStrongestKind)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(DropBeamFor(c.jewel, c.wing, c.excellent, c.set), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DropBeamKindTest,
                         ::testing::Values(KindCase{"plain", false, false, false, false, kNoBeam},
                                           KindCase{"jewel", true, false, false, false, kJewelBeam},
                                           KindCase{"excellent", false, false, true, false, kExcellentBeam},
                                           KindCase{"excellent_wing", false, true, true, false, kNoBeam},
                                           KindCase{"set_wing", false, true, true, true, kSetBeam},
                                           KindCase{"set_jewel", true, false, false, true, kSetBeam},
                                           KindCase{"excellent_jewel", true, false, true, false, kExcellentBeam}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropBeamStyleTest, KindsHaveTheirLooksAndUnknownKindsDrawNothing)
{
    EXPECT_FLOAT_EQ(StyleFor(kJewelBeam).height, 150.0f);
    EXPECT_FALSE(StyleFor(kJewelBeam).ring);
    EXPECT_FLOAT_EQ(StyleFor(kExcellentBeam).width, 76.0f);
    EXPECT_FLOAT_EQ(StyleFor(kExcellentBeam).color[1], 1.0f);
    EXPECT_TRUE(StyleFor(kSetBeam).ring);
    EXPECT_FLOAT_EQ(StyleFor(kSetBeam).color[2], 1.0f);
    for (int kind : {kNoBeam, 4, -1})
        EXPECT_LE(StyleFor(kind).height, 0.0f) << kind;
}

TEST(DropBeamPulseTest, PulsesBetweenThreeQuartersAndFullOverOnePointSixSeconds)
{
    EXPECT_NEAR(DropBeamPulse(0), 0.875f, 1e-6f);
    EXPECT_NEAR(DropBeamPulse(400), 1.0f, 1e-6f);
    EXPECT_NEAR(DropBeamPulse(1200), 0.75f, 1e-6f);
    EXPECT_NEAR(DropBeamPulse(1600 + 400), DropBeamPulse(400), 1e-6f);
}

}  // namespace
