#include "GameLogic/Party/PartyKeys.h"

namespace GameLogic::Party {

bool PartyKeyOpensFinder(bool inventoryShown)
{
    return !inventoryShown;
}

}  // namespace GameLogic::Party
