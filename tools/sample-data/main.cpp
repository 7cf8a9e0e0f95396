// Writes the sample data's generated files below a data root:
//   vaar_sample_data <data root>
// Files written since this program was built are left alone, so a second run
// is quick. Exits with 1 when a file could not be written.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ServerList/ServerListReader.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "SampleFiles.h"
#include "SampleGrading.h"
#include "SampleItemData.h"
#include "SampleItemModels.h"
#include "SampleItems.h"
#include "SampleListFiles.h"
#include "SampleMapData.h"
#include "SampleModels.h"
#include "SampleMonsterData.h"
#include "SampleMonsters.h"
#include "SampleObjects.h"
#include "SampleServerList.h"
#include "SampleSkills.h"
#include "SampleSounds.h"
#include "SampleTerrain.h"
#include "SampleTextures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vaar_sample_data <data root>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::error_code error;
    const auto builtTime = std::filesystem::last_write_time("/proc/self/exe", error);
    const auto built = error ? std::nullopt : std::optional<std::filesystem::file_time_type>(builtTime);
    auto summary = Tools::SampleData::WriteSampleTextures(root, built);

    std::string listError;
    if (Tools::SampleData::IsUpToDate(root / Data::ServerList::ServerListPath, built))
        ++summary.upToDate;
    else if (Tools::SampleData::WriteSampleServerList(root, listError))
        ++summary.written;
    else
        summary.failures.push_back(std::string(Data::ServerList::ServerListPath) + " (" + listError + ")");

    const auto grading = Tools::SampleData::WriteSampleGradingTable(root, built);
    summary.written += grading.written;
    summary.upToDate += grading.upToDate;
    summary.failures.insert(summary.failures.end(), grading.failures.begin(), grading.failures.end());

    const auto items = Tools::SampleData::WriteSampleItems(root, built);
    summary.written += items.written;
    summary.upToDate += items.upToDate;
    summary.failures.insert(summary.failures.end(), items.failures.begin(), items.failures.end());

    const auto itemData = Tools::SampleData::WriteSampleItemData(root, built);
    summary.written += itemData.written;
    summary.upToDate += itemData.upToDate;
    summary.failures.insert(summary.failures.end(), itemData.failures.begin(), itemData.failures.end());

    const auto itemModels = Tools::SampleData::WriteSampleItemModels(root, built);
    summary.written += itemModels.written;
    summary.upToDate += itemModels.upToDate;
    summary.failures.insert(summary.failures.end(), itemModels.failures.begin(), itemModels.failures.end());

    const auto monsters = Tools::SampleData::WriteSampleMonsters(root, built);
    summary.written += monsters.written;
    summary.upToDate += monsters.upToDate;
    summary.failures.insert(summary.failures.end(), monsters.failures.begin(), monsters.failures.end());

    const auto monsterData = Tools::SampleData::WriteSampleMonsterData(root, built);
    summary.written += monsterData.written;
    summary.upToDate += monsterData.upToDate;
    summary.failures.insert(summary.failures.end(), monsterData.failures.begin(), monsterData.failures.end());

    const auto mapData = Tools::SampleData::WriteSampleMapData(root, built);
    summary.written += mapData.written;
    summary.upToDate += mapData.upToDate;
    summary.failures.insert(summary.failures.end(), mapData.failures.begin(), mapData.failures.end());

    // The models are scrambled with the deployment's values: the sample's
    // deployment.cfg is in the data root by now.
    std::vector<std::string> problems;
    const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(root, problems));
    if (!keys.scrambler) {
        std::fprintf(stderr, "sample-data -- %s; the sample models are not written\n", keys.scramblerError.c_str());
        summary.failures.push_back("Data/Player/Player.bmd");
    } else {
        const auto models = Tools::SampleData::WriteSampleModels(root, keys, built);
        summary.written += models.written;
        summary.upToDate += models.upToDate;
        summary.failures.insert(summary.failures.end(), models.failures.begin(), models.failures.end());
    }

    const auto skills =
        Tools::SampleData::WriteSampleSkills(root, Data::Deployment::LoadDeploymentConfig(root, problems), built);
    summary.written += skills.written;
    summary.upToDate += skills.upToDate;
    summary.failures.insert(summary.failures.end(), skills.failures.begin(), skills.failures.end());

    const auto lists =
        Tools::SampleData::WriteSampleListFiles(root, Data::Deployment::LoadDeploymentConfig(root, problems), built);
    summary.written += lists.written;
    summary.upToDate += lists.upToDate;
    summary.failures.insert(summary.failures.end(), lists.failures.begin(), lists.failures.end());

    const auto sounds = Tools::SampleData::WriteSampleSounds(root, built);
    summary.written += sounds.written;
    summary.upToDate += sounds.upToDate;
    summary.failures.insert(summary.failures.end(), sounds.failures.begin(), sounds.failures.end());

    // The chat macros a new player starts with, one per line.
    Tools::SampleData::WriteSampleFile(root, "Data/Macro.txt", "Hello!\nThank you!\n\nSelling zud, ask me\n", built,
                                       summary);

    // The sample world, and its copy behind the character scene.
    for (const int folder : {Tools::SampleData::kSampleFilesFolder, Tools::SampleData::kCharacterSceneFilesFolder}) {
        const auto terrain = Tools::SampleData::WriteSampleTerrain(root, built, folder);
        summary.written += terrain.written;
        summary.upToDate += terrain.upToDate;
        summary.failures.insert(summary.failures.end(), terrain.failures.begin(), terrain.failures.end());

        const auto objects = Tools::SampleData::WriteSampleObjects(root, built, folder);
        summary.written += objects.written;
        summary.upToDate += objects.upToDate;
        summary.failures.insert(summary.failures.end(), objects.failures.begin(), objects.failures.end());
    }

    for (const std::string& failed : summary.failures)
        std::fprintf(stderr, "sample-data -- could not write %s\n", (root / failed).string().c_str());
    std::printf("sample-data -- %d files written, %d up to date, in %s\n", summary.written, summary.upToDate,
                root.string().c_str());
    return summary.failures.empty() ? 0 : 1;
}
