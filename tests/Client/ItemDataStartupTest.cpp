#include "Client/ItemDataStartup.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Core/Shell/TeardownStack.h"
#include "Data/Items/ItemAttribute.h"

namespace {

TEST(ItemDataStartupTest, AllocatesZeroedRecordsUntilTeardown)
{
    Core::TeardownStack teardown;
    ASSERT_TRUE(vaar::client::StartItemAttributeTable(teardown));
    ASSERT_NE(ItemAttribute, nullptr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(ItemAttribute);
    EXPECT_TRUE(std::all_of(bytes, bytes + 8192 * sizeof(ITEM_ATTRIBUTE), [](unsigned char b) { return b == 0; }));
    ItemAttribute[8191].width = 2;  // the whole table is there
    teardown.RunAll();
    EXPECT_EQ(ItemAttribute, nullptr);
}

}  // namespace
