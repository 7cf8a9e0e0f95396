#include "Data/Maps/MapRefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Data::Maps::MapRef;
using Json = nlohmann::ordered_json;

struct Reported {
    std::vector<std::pair<std::string, std::string>> lines;
    Data::Maps::MapRefReport Handler()
    {
        return [this](const std::string& place, const std::string& message) { lines.emplace_back(place, message); };
    }
};

const char* const kElementMessage = "must be a map number from 0 to 255, or {\"map\": number, \"stage\": 1 to 255}";

TEST(MapRefsTest, ReadsSortsAndDropsRepeats)
{
    Reported reported;
    std::vector<MapRef> refs;
    const auto value = Json::parse(R"([5, 3, 5, {"stage": 2, "map": 3}])");
    EXPECT_TRUE(Data::Maps::ReadMapRefs(value, "maps", refs, reported.Handler()));
    EXPECT_EQ(refs, (std::vector<MapRef>{{3, 0}, {3, 2}, {5, 0}}));
    EXPECT_TRUE(reported.lines.empty());
}

TEST(MapRefsTest, RefusesBadElementsOnePlaceEach)
{
    for (const char* text : {R"([{"map": 3, "stage": 0}])", R"([{"map": 3}])", R"([{"map": 3, "stage": 1, "x": 1}])",
                             "[256]", "[-1]", "[3.0]", "[true]", R"(["3"])"}) {
        Reported reported;
        std::vector<MapRef> refs;
        EXPECT_FALSE(Data::Maps::ReadMapRefs(Json::parse(text), "a.maps", refs, reported.Handler())) << text;
        ASSERT_EQ(reported.lines.size(), 1U) << text;
        EXPECT_EQ(reported.lines[0].first, "a.maps[0]");
        EXPECT_EQ(reported.lines[0].second, kElementMessage);
        EXPECT_TRUE(refs.empty());
    }
}

TEST(MapRefsTest, KeepsGoodElementsAroundABadOne)
{
    Reported reported;
    std::vector<MapRef> refs;
    EXPECT_FALSE(Data::Maps::ReadMapRefs(Json::parse("[4, true, 2]"), "maps", refs, reported.Handler()));
    EXPECT_EQ(refs, (std::vector<MapRef>{{2, 0}, {4, 0}}));
    ASSERT_EQ(reported.lines.size(), 1U);
    EXPECT_EQ(reported.lines[0].first, "maps[1]");
}

TEST(MapRefsTest, RefusesAValueThatIsNoList)
{
    Reported reported;
    std::vector<MapRef> refs{{7, 0}};
    EXPECT_FALSE(Data::Maps::ReadMapRefs(Json::parse(R"({"map": 3})"), "maps", refs, reported.Handler()));
    ASSERT_EQ(reported.lines.size(), 1U);
    EXPECT_EQ(reported.lines[0], std::make_pair(std::string("maps"), std::string("must be a list of maps")));
    EXPECT_EQ(refs, (std::vector<MapRef>{{7, 0}}));

    EXPECT_TRUE(Data::Maps::ReadMapRefs(Json::array(), "maps", refs, reported.Handler()));
}

TEST(MapRefsTest, WritesAndReadsBack)
{
    const std::vector<MapRef> refs{{3, 0}, {4, 7}};
    const auto written = Data::Maps::WriteMapRefs(refs);
    EXPECT_EQ(written.dump(), R"([3,{"map":4,"stage":7}])");
    Reported reported;
    std::vector<MapRef> back;
    EXPECT_TRUE(Data::Maps::ReadMapRefs(written, "maps", back, reported.Handler()));
    EXPECT_EQ(back, refs);
}

TEST(MapRefsTest, NamesAndOverlaps)
{
    const std::vector<MapRef> every{{3, 0}};
    EXPECT_TRUE(Data::Maps::Names(every, 3, 0));
    EXPECT_TRUE(Data::Maps::Names(every, 3, 1));
    EXPECT_TRUE(Data::Maps::Names(every, 3, 200));
    EXPECT_FALSE(Data::Maps::Names(every, 4, 0));
    const std::vector<MapRef> one{{3, 2}};
    EXPECT_TRUE(Data::Maps::Names(one, 3, 2));
    EXPECT_FALSE(Data::Maps::Names(one, 3, 0));
    EXPECT_FALSE(Data::Maps::Names(one, 3, 1));
    EXPECT_FALSE(Data::Maps::Names({}, 3, 0));

    EXPECT_TRUE(Data::Maps::Overlaps({3, 0}, {3, 5}));
    EXPECT_TRUE(Data::Maps::Overlaps({3, 5}, {3, 0}));
    EXPECT_FALSE(Data::Maps::Overlaps({3, 2}, {3, 5}));
    EXPECT_FALSE(Data::Maps::Overlaps({3, 2}, {4, 0}));
}

}  // namespace
