#include "Client/ItemDataStartup.h"

#include <memory>
#include <string>
#include <string_view>

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Config/GameConfig.h"
#include "Data/ItemData/ItemDataHandler.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelProblemList.h"
#include "Data/Loading/ItemModelLoader.h"
#include "Data/Loading/ItemTextures.h"
#include "Data/Loading/StartupSeams.h"

namespace vaar::client {
namespace {

std::unique_ptr<ITEM_ATTRIBUTE[]>& Table()
{
    static std::unique_ptr<ITEM_ATTRIBUTE[]> table;
    return table;
}

// The render styles and item effects are not loaded yet: every look name
// counts as known until the look store answers.
bool AnyLookName(std::string_view) { return true; }

const Data::Items::ModelLoader::LookNames& StartupLookNames()
{
    static const Data::Items::ModelLoader::LookNames looks{&AnyLookName, &AnyLookName};
    return looks;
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

    namespace ModelLoader = Data::Items::ModelLoader;
    auto& seams = Data::Loading::GetStartupSeams();
    seams.itemModelData = [](std::string& error) { return CItemDataHandler::GetInstance().LoadModels(error); };
    seams.openItemModels = [] { ModelLoader::OpenModels(StartupLookNames()); };
    seams.openPartModel = [](int slot) { ModelLoader::OpenPartModel(slot, StartupLookNames()); };
    seams.openItemTextures = [] { (void)OpenItemTextures(); };
    seams.itemData = [](std::string& error) {
        CItemDataHandler& handler = CItemDataHandler::GetInstance();
        handler.SetTranslateItemNames(GameConfig::GetInstance().Values().translateItemNames);
        return handler.Load(error);
    };
    seams.takeItemModelProblems = [] { return ModelLoader::TakeProblemMessage(); };
}

}  // namespace vaar::client
