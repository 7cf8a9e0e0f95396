#include "Engine/Object/WingModels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct WingCase {
    const char* name;
    int tier;
    int kind;
    std::uint8_t b16;
    std::uint8_t baseClass;
    int model;
};

class ViewportWingTest : public testing::TestWithParam<WingCase> {};

TEST_P(ViewportWingTest, Model)
{
    const WingCase& c = GetParam();
    std::array<unsigned char, 17> record{};
    record[4] = static_cast<unsigned char>(c.tier << 2);
    record[8] = static_cast<unsigned char>(c.kind);
    record[16] = c.b16;
    EXPECT_EQ(Engine::Object::ViewportWingModel(record.data(), c.baseClass), c.model) << c.name;
}

const WingCase kWings[] = {
    {"NoWing", 0, 3, 0, 0, -1},
    {"Tier1Kind0", 1, 0, 0, 0, 7349},
    {"Tier1Kind4", 1, 4, 0, 0, 7391},
    {"Tier1NeverSubstituted", 1, 7, 0, 7, 7356},
    {"Tier2Kind5", 2, 5, 0, 0, 7892},
    {"Tier2Kind7", 2, 7, 0, 0, 7399},
    {"Tier2Kind7Class7", 2, 7, 0, 7, 7401},
    {"Tier3Kind0ByB16", 3, 0, 0x40, 0, 7481},
    {"Tier3Kind0Index6Class7", 3, 0, 0xC0, 7, 7403},
    {"Tier3Kind6", 3, 6, 0, 0, 7393},
    {"Tier3Kind7Class7", 3, 7, 0, 7, 7402},
    {"Tier3Kind3", 3, 3, 0, 0, 7388},
};

INSTANTIATE_TEST_SUITE_P(Wings, ViewportWingTest, testing::ValuesIn(kWings),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WingModelsTest, CapeSubstitutionOnlyForClass7)
{
    EXPECT_EQ(Engine::Object::WornCapeModel(7399, 7), 7401);
    EXPECT_EQ(Engine::Object::WornCapeModel(7400, 7), 7402);
    EXPECT_EQ(Engine::Object::WornCapeModel(7485, 7), 7403);
    EXPECT_EQ(Engine::Object::WornCapeModel(7399, 6), 7399);
    EXPECT_EQ(Engine::Object::WornCapeModel(7350, 7), 7350);
    EXPECT_EQ(Engine::Object::ViewportWingModel(nullptr, 0), -1);
}

}  // namespace
