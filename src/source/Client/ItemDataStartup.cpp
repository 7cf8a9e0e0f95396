#include "Client/ItemDataStartup.h"

#include <memory>

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemEnums.h"

namespace vaar::client {
namespace {

std::unique_ptr<ITEM_ATTRIBUTE[]>& Table()
{
    static std::unique_ptr<ITEM_ATTRIBUTE[]> table;
    return table;
}

}  // namespace

bool StartItemAttributeTable(Core::TeardownStack& teardown)
{
    // Value-initialised: every record all zero until the item data load
    // fills it.
    Table() = std::make_unique<ITEM_ATTRIBUTE[]>(Data::Items::ItemTypeCount);
    ItemAttribute = Table().get();
    teardown.Push("item attribute table", [] {
        ItemAttribute = nullptr;
        Table().reset();
    });
    return true;
}

void InstallItemData()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "item attribute table", &StartItemAttributeTable);
}

}  // namespace vaar::client
