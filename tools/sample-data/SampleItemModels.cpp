#include "SampleItemModels.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelDirectory.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "SampleItems.h"

namespace Tools::SampleData {
namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr const char* kFlask = "SampleFlask";

ItemModelDefinition Model(int group, int number, std::string file)
{
    ItemModelDefinition model;
    model.group = group;
    model.number = number;
    model.file = std::move(file);
    model.textureFolders = {"Item"};
    return model;
}

}  // namespace

const std::vector<SampleItemModelFile>& SampleItemModelFiles()
{
    static const std::vector<SampleItemModelFile> files{
        {"Data/Item/SampleBlade01.bmd", "SampleBlade01.tga", {6, 4, 90}},
        {"Data/Item/SampleBlade02.bmd", "SampleBlade02.tga", {8, 4, 110}},
        {"Data/Item/SampleCap01.bmd", "SampleCap01.tga", {30, 30, 14}},
        {"Data/Item/SampleHood01.bmd", "SampleHood01.tga", {32, 34, 26}},
        {"Data/Item/SampleFlask.bmd", "SampleFlask.tga", {12, 12, 20}},
        {"Data/Item/SampleCrest15.bmd", "SampleCrest15.tga", {20, 4, 20}},
    };
    return files;
}

std::vector<ItemModelDefinition> MakeSampleItemModels()
{
    std::vector<ItemModelDefinition> models;
    ItemModelDefinition practice = Model(0, 0, "Item/SampleBlade01.bmd");
    practice.meshNames = {{0, "Blade"}};
    practice.inventory.scale = 0.004;
    practice.ground.scale = 0.8;
    models.push_back(practice);

    ItemModelDefinition glass = Model(0, 1, "Item/SampleBlade02.bmd");
    glass.glow.color = "azure";
    glass.glow.level = std::array<std::int32_t, 16>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    glass.material.specular = 0.6;
    models.push_back(glass);

    ItemModelDefinition cap = Model(7, 0, "Item/SampleCap01.bmd");
    cap.inventory.offset = {0.0, 0.05, 0.0};
    models.push_back(cap);

    ItemModelDefinition hood = Model(7, 1, "Item/SampleHood01.bmd");
    hood.cloth = true;
    hood.noneBlendMeshes = {0};
    models.push_back(hood);

    for (const ItemDefinition& item : MakeSampleItems()) {
        if (item.group != 14)
            continue;
        ItemModelDefinition draught;
        draught.group = item.group;
        draught.number = item.number;
        draught.model = kFlask;
        draught.glow.excellent = false;
        models.push_back(draught);
    }
    return models;
}

std::vector<SharedItemModel> MakeSampleSharedModels()
{
    return {SharedItemModel{kFlask, "Item/SampleFlask.bmd", {"Item"}, {}, {{0, "Flask"}}}};
}

std::vector<PartModel> MakeSamplePartModels()
{
    // Every part slot has its entry, all drawn with the one sample crest.
    std::vector<PartModel> parts;
    for (const PartModelSlot& slot : GetPartModelSlots())
        parts.push_back(PartModel{std::string(slot.name), "Item/SampleCrest15.bmd", {"Item"}, {}, {}, ""});
    // In the order the file keeps them.
    std::sort(parts.begin(), parts.end(), [](const PartModel& a, const PartModel& b) { return a.name < b.name; });
    return parts;
}

WriteSummary WriteSampleItemModels(const std::filesystem::path& dataRoot,
                                   std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code ignored;
    const std::filesystem::path root = std::filesystem::absolute(dataRoot, ignored);
    const std::string folder = GetItemModelDataDirectory() + "/";
    const std::vector<ItemModelDefinition> models = MakeSampleItemModels();
    for (const int group : SampleItemGroups())
        WriteSampleFile(root, folder + GetItemGroupFileName(group), WriteItemModelGroupJson(group, models),
                        upToDateSince, summary);
    WriteSampleFile(root, folder + std::string(SharedModelsFileName), WriteSharedItemModelsJson(MakeSampleSharedModels()),
                    upToDateSince, summary);
    WriteSampleFile(root, folder + std::string(PartModelsFileName), WritePartModelsJson(MakeSamplePartModels()),
                    upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData
