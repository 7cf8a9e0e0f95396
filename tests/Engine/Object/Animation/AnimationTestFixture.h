#pragma once
// A small world for the animation tests: a model table with a player body of
// 314 actions and a few monster models of 12, item attributes with a
// two-handed sword, the hero stat machine, a fresh character table, seeded
// random streams and the recording neighbour services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Object/Animation/AnimationServices.h"

class CHARACTER;

namespace AnimationTest {

inline constexpr int kTwoHandedSword = 1206 + 3;  // item 0/3
inline constexpr int kSword = 1206 + 0;           // item 0/0
inline constexpr int kSpecialSword = 1206 + 21;   // item 0/21, two-handed
inline constexpr int kMace = 1206 + 512 * 2 + 1;  // item 2/1
inline constexpr int kStaff = 1206 + 512 * 5 + 0; // item 5/0
inline constexpr int kShield = 1206 + 512 * 6 + 0;
inline constexpr int kBow = 1206 + 512 * 4 + 0;   // bow in the left hand
inline constexpr int kCrossbow = 1206 + 512 * 4 + 8;
inline constexpr int kSpear = 1206 + 512 * 3 + 5;
inline constexpr int kWing = 1206 + 512 * 12 + 0;

/// Names a parameterised case after its `name` field.
struct CaseNameOf {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& param) const
    {
        return param.param.name;
    }
};

class AnimationFixture : public testing::Test {
protected:
    AnimationFixture();
    ~AnimationFixture() override;

    /// A live character in slot `slot` of model `type`, class `cls`.
    CHARACTER* Make(int slot, int type, int cls = 0);
    /// Names of the recorded calls, in order.
    [[nodiscard]] static std::vector<std::string> CallNames();
    /// The sound ids of the recorded PlayBuffer calls, in order.
    [[nodiscard]] static std::vector<int> Sounds();
    [[nodiscard]] static float PlaySpeed(int action);
};

}  // namespace AnimationTest
