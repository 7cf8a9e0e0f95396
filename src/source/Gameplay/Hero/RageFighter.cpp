#include "Gameplay/Hero/RageFighter.h"

namespace Gameplay::Hero {

namespace {
constexpr int kLastRisingLowerEffect = 3;
}

bool RageFighter::SetLowerEffect()
{
    if (m_lowerEffects > kLastRisingLowerEffect)
        return false;
    ++m_lowerEffects;
    return true;
}

void RageFighter::Reset()
{
    m_lowerEffects = 0;
    m_darksideHits = 0;
}

RageFighter& GetRageFighter()
{
    static RageFighter counters;
    return counters;
}

}  // namespace Gameplay::Hero
