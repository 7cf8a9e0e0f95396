#include "Engine/Items/ItemDrops.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    int type;
    int level;
    int model;
};

class ItemDropsTest : public testing::TestWithParam<Case> {};

TEST_P(ItemDropsTest, DrawnModel)
{
    const Case& c = GetParam();
    EXPECT_EQ(Engine::Items::Drops::DrawnModel(c.type, c.level), c.model) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemDropsTest,
    testing::Values(Case{"plain", 100, 7, 1306}, Case{"boxLevel1", 7179, 1, 9548}, Case{"boxLevel4", 7179, 4, 8385},
                    Case{"boxLevel15", 7179, 15, 9549}, Case{"boxLevel16", 7179, 16, 8385},
                    Case{"boxNegativeLevel", 7179, -1, 8385}, Case{"chocolateLevel1", 7201, 1, 9566},
                    Case{"chocolateLevel2", 7201, 2, 8407}, Case{"pouchLevel2", 7189, 2, 9555},
                    Case{"pouchLevel3", 7189, 3, 8395}, Case{"charmLevel0", 6675, 0, 3776},
                    Case{"charmLevel2", 6675, 2, 3272}, Case{"charmLevel3", 6675, 3, 7881},
                    Case{"ticketLevel1", 7191, 1, 9556}, Case{"ticketLevel2", 7191, 2, 8397},
                    Case{"scrollLevel1", 7192, 1, 9557}, Case{"ringLevel0", 6676, 0, 9559},
                    Case{"ringLevel3", 6676, 3, 9558}, Case{"ringLevel4", 6676, 4, 7882},
                    Case{"orbLevel1", 7177, 1, 9551}, Case{"petLevel1", 6670, 1, 9560},
                    Case{"hornLevel1", 6667, 1, 9562}, Case{"hornLevel0", 6667, 0, 7873}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
