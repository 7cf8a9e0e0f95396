#include "UI/Placement/PlayerPanel.h"

namespace UI::PlayerPanel {

bool Hosts(unsigned /*id*/)
{
    return false;
}

}  // namespace UI::PlayerPanel
