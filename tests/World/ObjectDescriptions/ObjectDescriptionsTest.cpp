#include "World/ObjectDescriptions/ObjectDescriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Drawn {
    int x;
    int y;
    std::wstring text;
};

class ObjectDescriptionsTest : public testing::Test {
protected:
    void SetUp() override { Drain(); }
    void TearDown() override { Drain(); }

    /// Projects a point to (x / 10, y / 10) and notes the lifted height.
    std::vector<Drawn> Draw()
    {
        std::vector<Drawn> drawn;
        DrawObjectDescriptions(
            [this](const float point[3], int& x, int& y) {
                heights.push_back(point[2]);
                x = static_cast<int>(point[0] / 10.0f);
                y = static_cast<int>(point[1] / 10.0f);
            },
            [&drawn](int x, int y, const wchar_t* text) { drawn.push_back({x, y, text}); });
        return drawn;
    }

    static void Drain()
    {
        DrawObjectDescriptions([](const float*, int& x, int& y) { x = y = -1; }, [](int, int, const wchar_t*) {});
    }

    std::vector<float> heights;
};

TEST_F(ObjectDescriptionsTest, EmptyQueueDrawsNothing)
{
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(heights.empty());
}

TEST_F(ObjectDescriptionsTest, CaptionsAreDrawnInArrivalOrderAboveTheirPointAndOnce)
{
    const float first[3] = {100, 200, 30};
    const float second[3] = {500, 600, 0};
    AddObjectDescription(L"North Gate 1 to Vodaro", first);
    AddObjectDescription(L"South Gate 2 to Vodaro", second);
    EXPECT_EQ(QueuedObjectDescriptions(), 2u);
    const std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, L"North Gate 1 to Vodaro");
    EXPECT_EQ(drawn[0].x, 10);
    EXPECT_EQ(drawn[0].y, 20);
    EXPECT_EQ(drawn[1].text, L"South Gate 2 to Vodaro");
    EXPECT_EQ(heights, (std::vector<float>{400.0f, 370.0f}));
    EXPECT_EQ(QueuedObjectDescriptions(), 0u);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(ObjectDescriptionsTest, CaptionsLeftOrAboveTheScreenAreDroppedUndrawn)
{
    const float left[3] = {-10, 50, 0};
    const float above[3] = {50, -10, 0};
    const float corner[3] = {0, 0, 0};
    AddObjectDescription(L"left", left);
    AddObjectDescription(L"above", above);
    AddObjectDescription(L"corner", corner);
    const std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, L"corner");
    EXPECT_EQ(QueuedObjectDescriptions(), 0u);
}

TEST_F(ObjectDescriptionsTest, LongTextsAreCutTo63Characters)
{
    const std::wstring longText(80, L'g');
    const float position[3] = {10, 10, 0};
    AddObjectDescription(longText.c_str(), position);
    AddObjectDescription(nullptr, position);
    AddObjectDescription(L"no position", nullptr);
    const std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, std::wstring(63, L'g'));
}

}  // namespace
