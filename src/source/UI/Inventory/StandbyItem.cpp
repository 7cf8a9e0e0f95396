#include "UI/Inventory/StandbyItem.h"

#include <optional>

#include "Gameplay/CharacterStats/ItemRecord.h"

namespace UI::Inventory {
namespace {

struct Standby {
    std::optional<tagITEM> item;
    int slot = -1;
};

Standby& Held()
{
    static Standby standby;
    return standby;
}

}  // namespace

const tagITEM* StandbyItem()
{
    const auto& item = Held().item;
    return item ? &*item : nullptr;
}

int StandbyItemIndex()
{
    return Held().item ? Held().slot : -1;
}

void SetStandbyItem(const tagITEM& item, int slot)
{
    Held().item = item;
    Held().slot = slot;
}

void ClearStandbyItem()
{
    Held() = Standby{};
}

}  // namespace UI::Inventory
