#include "Data/Maps/WarpDatabase.h"

#include <gtest/gtest.h>

#include "Text/I18N/GameTexts.h"

namespace {

using namespace Data::Maps;
using Data::Items::ItemTag;

ItemTag Tag(const char* name)
{
    return ItemTag{*Data::Items::FindEnumValue(Data::Items::GetEnumNames(ItemTag{}), name)};
}

WarpList ListWithTags()
{
    WarpList list;
    Warp warp;
    warp.index = 3;
    warp.name = Data::LocalizedString("Rovadi");
    warp.command = "rovadi";
    WarpItemMatch flying;
    flying.kind = WarpItemMatchKind::Tag;
    flying.tag = "flying";
    flying.exceptTag = "unknownTag";
    warp.needsOneOf = {flying};
    WarpItemMatch mount;
    mount.kind = WarpItemMatchKind::Tag;
    mount.tag = "mount";
    mount.resolvedTag = Tag("cape");  // stale: the build resolves again
    warp.notWith = {mount};
    list.warps = {warp};
    return list;
}

TEST(WarpDatabaseTest, BuildsCopyTheListResolveTheTagsAndRaiseTheVersion)
{
    WarpDatabase& database = WarpDatabase::GetInstance();
    ASSERT_EQ(&database, &WarpDatabase::GetInstance());
    const int before = database.version;
    const WarpList list = ListWithTags();
    database.Build(list);
    database.Build(list);
    EXPECT_EQ(database.list, list);
    EXPECT_EQ(database.version, before + 2);
    EXPECT_EQ(database.list.warps[0].needsOneOf[0].resolvedTag, Tag("flying"));
    EXPECT_FALSE(database.list.warps[0].needsOneOf[0].resolvedExceptTag.has_value());
    EXPECT_EQ(database.list.warps[0].notWith[0].resolvedTag, Tag("mount"));

    database.Build(database.list);
    EXPECT_EQ(database.list, list) << "a build from its own list keeps it";
    EXPECT_EQ(database.version, before + 3);
}

TEST(WarpDatabaseTest, MessageKeysAreExact)
{
    const auto keys = GetWarpMessageKeys();
    ASSERT_EQ(keys.size(), 3U);
    EXPECT_EQ(keys[0], "WarpBlockedByEquipment");
    for (const auto key : keys)
        EXPECT_TRUE(IsWarpMessageKey(key)) << key;
    EXPECT_FALSE(IsWarpMessageKey("YouCanEnterRovadiOnlyWithWingsZorivadVozuve"));
    EXPECT_FALSE(IsWarpMessageKey("warpblockedbyequipment"));
    EXPECT_FALSE(IsWarpMessageKey(""));
}

TEST(WarpDatabaseTest, MessageTextsFallBackToTheGeneralOne)
{
    EXPECT_EQ(GetWarpMessageText("YouCannotGoToVirivaWhileRidingAUnicorn"),
              std::wstring(L"You cannot go to Viriva while riding a Unicorn"));
    EXPECT_EQ(GetWarpMessageText("YouCanEnterRovadiOnlyWithWingsZorivadVozuver"),
              std::wstring(L"You can enter Rovadi only with wings, zorivad, vozuver"));
    for (const char* other : {"", "warpblockedbyequipment", "NoWay", "WarpBlockedByEquipment"})
        EXPECT_EQ(GetWarpMessageText(other), std::wstring(L"You can't warp there with your equipment.")) << other;
}

TEST(WarpDatabaseTest, MessageTextsFollowTheLanguage)
{
    const wchar_t* saved = I18N::Game::YouCannotGoToVirivaWhileRidingAUnicorn;
    I18N::Game::YouCannotGoToVirivaWhileRidingAUnicorn = L"Nicht nach Viriva";
    const std::wstring text = GetWarpMessageText("YouCannotGoToVirivaWhileRidingAUnicorn");
    I18N::Game::YouCannotGoToVirivaWhileRidingAUnicorn = saved;
    EXPECT_EQ(text, L"Nicht nach Viriva");
}

}  // namespace
