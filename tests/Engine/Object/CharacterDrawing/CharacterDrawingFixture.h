#pragma once
// A small world for the character drawing tests: a model table with a loaded
// player body and one monster model, a fresh character table in the world
// scene of world 0, seeded random streams, the recording neighbour services
// and a renderer that notes its bloom exclusion brackets in the call log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object/Animation/AnimationServices.h"

class CHARACTER;

namespace CharacterDrawingTest {

inline constexpr int kMonsterModel = 233;

/// Names a parameterised case after its `name` field.
struct CaseName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& param) const
    {
        return param.param.name;
    }
};

class CharacterDrawingFixture : public testing::Test {
protected:
    CharacterDrawingFixture();
    ~CharacterDrawingFixture() override;

    /// A live, visible character in `slot` of model `type`.
    CHARACTER* Make(int slot, int type, int kind);
    /// The recorded calls whose first argument is `slot` (bracket calls, which
    /// carry none, are kept too), by name, in order.
    [[nodiscard]] static std::vector<std::string> CallNamesOf(int slot);
    /// Every recorded call with that name, in order.
    [[nodiscard]] static std::vector<Engine::Object::AnimationCall> Calls(const std::string& name);

private:
    struct Renderer;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace CharacterDrawingTest
