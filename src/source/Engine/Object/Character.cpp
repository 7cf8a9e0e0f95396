#include "Engine/Object/Character.h"

std::array<CHARACTER, kMaxCharactersClient> CharactersClient;
CHARACTER* Hero = &CharactersClient[0];

namespace Engine::Characters::Detail {
bool s_enhancedMovement = false;
}

namespace Engine::Object {

void ResetCharactersForTests()
{
    for (CHARACTER& character : CharactersClient)
        character = CHARACTER{};
    Hero = &CharactersClient[0];
}

}  // namespace Engine::Object
