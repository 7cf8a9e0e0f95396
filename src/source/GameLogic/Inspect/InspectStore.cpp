#include "GameLogic/Inspect/InspectStore.h"

namespace GameLogic::Inspect {

void InspectStore::Clear()
{
    m_asked.reset();
    m_items.clear();
    m_items.shrink_to_fit();
}

InspectStore& Store()
{
    static InspectStore store;
    return store;
}

}  // namespace GameLogic::Inspect
