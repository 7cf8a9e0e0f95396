#include "SampleObjects.h"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectFile.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "SampleTerrain.h"
#include "World/MapManager/MapManager.h"

namespace Tools::SampleData {

namespace {

// Stones and posts along the path and around the pond; the types are the
// sample's own and take no per-world defaults.
constexpr std::array<SampleObject, 8> kObjects = {{
    {1, 12400.0f, 12650.0f, 0.0f, 1.0f},
    {1, 13000.0f, 12650.0f, 90.0f, 1.2f},
    {2, 13600.0f, 12950.0f, 180.0f, 0.8f},
    {2, 14200.0f, 12950.0f, 270.0f, 1.0f},
    {3, 12600.0f, 14000.0f, 45.0f, 1.5f},
    {3, 13200.0f, 14300.0f, 135.0f, 1.0f},
    {4, 15000.0f, 15000.0f, 0.0f, 2.0f},
    {4, 15400.0f, 14600.0f, 315.0f, 1.0f},
}};

}  // namespace

const SampleObject* SampleObjects(int& count)
{
    count = static_cast<int>(kObjects.size());
    return kObjects.data();
}

WriteSummary WriteSampleObjectFile(const std::filesystem::path& dataRoot, int folder,
                                   std::span<const SampleObject> objects)
{
    WriteSummary summary;
    const std::string number = std::to_string(folder);
    const std::string path = "Data/World" + number + "/EncTerrain" + number + ".obj";
    std::error_code error;
    std::filesystem::create_directories(dataRoot / "Data" / ("World" + number), error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(dataRoot, error);
    if (error) {
        summary.failures.emplace_back(path);
        return summary;
    }

    std::vector<std::string> problems;
    Render::Models::SetCurrentModelFileKeys(
        Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(dataRoot, problems)));
    const int previousWorld = gMapManager.WorldActive;
    gMapManager.WorldActive = folder - 1;
    DeleteAllObjects();
    for (const SampleObject& object : objects) {
        const float position[3] = {object.x, object.y, kSampleGroundHeight};
        const float angle[3] = {0.0f, 0.0f, object.heading};
        (void)CreateObject(object.type, position, angle, object.scale);
    }
    const std::wstring file =
        L"Data\\World" + std::to_wstring(folder) + L"\\EncTerrain" + std::to_wstring(folder) + L".obj";
    if (SaveObjects(file.c_str(), folder) == 1)
        ++summary.written;
    else
        summary.failures.emplace_back(path);
    DeleteAllObjects();
    gMapManager.WorldActive = previousWorld;
    std::filesystem::current_path(previous, error);
    return summary;
}

WriteSummary WriteSampleObjects(const std::filesystem::path& dataRoot,
                                std::optional<std::filesystem::file_time_type> upToDateSince, int folder)
{
    const std::string number = std::to_string(folder);
    if (IsUpToDate(dataRoot / ("Data/World" + number + "/EncTerrain" + number + ".obj"), upToDateSince)) {
        WriteSummary summary;
        ++summary.upToDate;
        return summary;
    }
    return WriteSampleObjectFile(dataRoot, folder, kObjects);
}

}  // namespace Tools::SampleData
