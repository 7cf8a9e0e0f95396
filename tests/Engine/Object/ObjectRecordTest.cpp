#include <gtest/gtest.h>

#include <type_traits>

#include "Engine/Object/Object.h"

namespace {

TEST(ObjectRecordTest, FreshRecordHasTheDefaults)
{
    const OBJECT o;
    EXPECT_FALSE(o.Live);
    EXPECT_EQ(o.HiddenMesh, 0);
    EXPECT_EQ(o.BlendMesh, 0);
    EXPECT_EQ(o.Alpha, 0.0f);
    EXPECT_EQ(o.Scale, 0.0f);
    EXPECT_EQ(o.PoseCache.Type, -1);  // nothing recorded
    EXPECT_EQ(o.BoneTransform, nullptr);
    EXPECT_EQ(o.Cloth, nullptr);
    EXPECT_EQ(o.Prev, nullptr);
    EXPECT_EQ(o.Next, nullptr);
    EXPECT_EQ(o.Buff.GetBuffSize(), 0u);
    EXPECT_EQ(o.LinkedCharacter, 0);
    EXPECT_TRUE(std::has_virtual_destructor_v<OBJECT>);
}

TEST(ObjectRecordTest, CopyHasItsOwnBuffsAndKeyFrames)
{
    OBJECT source;
    source.Buff.RegisterBuff(56);
    source.Interpolation.m_vecInterpolatesAlpha.push_back({0.0f, 1.0f, 0.0f, 1.0f});
    source.Position[0] = 1234.0f;

    OBJECT copy(source);
    copy.Buff.RegisterBuff(61);
    copy.Buff.UnRegisterBuff(56);
    copy.Interpolation.ClearContainer();

    EXPECT_TRUE(source.Buff.isBuff(56));
    EXPECT_FALSE(source.Buff.isBuff(61));
    EXPECT_EQ(source.Interpolation.m_vecInterpolatesAlpha.size(), 1u);
    EXPECT_EQ(copy.Position[0], 1234.0f);
}

TEST(ObjectRecordTest, InitializeKeepsBuffsLinkAndKeyFrames)
{
    OBJECT o;
    o.Live = true;
    o.Type = 42;
    o.HelperPlate = 1;
    o.PoseCache.Type = 7;
    o.Buff.RegisterBuff(18);
    o.LinkedCharacter = 5;
    o.Interpolation.m_vecInterpolatesPos.push_back({});

    o.Initialize();

    EXPECT_FALSE(o.Live);
    EXPECT_EQ(o.Type, 0);
    EXPECT_EQ(o.HelperPlate, 0);
    EXPECT_EQ(o.PoseCache.Type, -1);
    EXPECT_TRUE(o.Buff.isBuff(18));
    EXPECT_EQ(o.LinkedCharacter, 5);
    EXPECT_EQ(o.Interpolation.m_vecInterpolatesPos.size(), 1u);
}

TEST(ObjectRecordTest, BuffKeepsEachStateOnce)
{
    Buff buffs;
    buffs.RegisterBuff(55);
    buffs.RegisterBuff(55);
    EXPECT_EQ(buffs.GetBuffCount(55), 1u);
    buffs.UnRegisterBuff(55);  // one removal takes it away whatever was registered
    EXPECT_FALSE(buffs.isBuff(55));
    buffs.UnRegisterBuff(99);  // not active: nothing
    buffs.RegisterBuff(86);
    buffs.ClearBuff();
    EXPECT_EQ(buffs.GetBuffSize(), 0u);
}

TEST(ObjectRecordTest, KeyFramesBlendInsideTheirSpan)
{
    CInterpolateContainer keys;
    keys.m_vecInterpolatesScale.push_back({0.0f, 0.5f, 1.0f, 2.0f});
    keys.m_vecInterpolatesPos.push_back({0.5f, 1.0f, {0, 0, 0}, {10, 20, 30}});
    float scale = -1.0f;
    CInterpolateContainer::GetCurrentValueF(scale, 0.25f, keys.m_vecInterpolatesScale);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    float position[3] = {-1, -1, -1};
    CInterpolateContainer::GetCurrentValue(position, 0.75f, keys.m_vecInterpolatesPos);
    EXPECT_FLOAT_EQ(position[1], 10.0f);
    float untouched[3] = {7, 7, 7};
    CInterpolateContainer::GetCurrentValue(untouched, 0.25f, keys.m_vecInterpolatesPos);
    EXPECT_EQ(untouched[0], 7.0f);
}

}  // namespace
