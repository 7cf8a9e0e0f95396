#include "Engine/Object/Animation/CharacterMotionState.h"

#include <array>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace Engine::Object {
namespace {

std::array<CharacterMotionState, kCharacterTableSize + 1>& States()
{
    static std::array<CharacterMotionState, kCharacterTableSize + 1> states;
    return states;
}

}  // namespace

CharacterMotionState& MotionStateOf(const CHARACTER& c)
{
    auto& states = States();
    if (CharactersClient != nullptr && &c >= CharactersClient && &c < CharactersClient + kCharacterTableSize)
        return states[static_cast<std::size_t>(&c - CharactersClient)];
    return states[kCharacterTableSize];
}

void ResetMotionState(const CHARACTER& c)
{
    MotionStateOf(c) = CharacterMotionState{};
}

void ResetAllMotionStates()
{
    States().fill(CharacterMotionState{});
}

}  // namespace Engine::Object
