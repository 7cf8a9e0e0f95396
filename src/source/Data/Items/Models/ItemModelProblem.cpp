#include "Data/Items/Models/ItemModelProblem.h"

#include <optional>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelDirectory.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "Data/Items/Models/StoredTextureName.h"

namespace Data::Items {
namespace {

std::string DescribeFolders(const std::vector<std::string>& folders)
{
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0)
            text += i + 1 == folders.size() ? " or " : ", ";
        text += "Data/" + folders[i] + "/";
    }
    return text;
}

std::string DescribeTextureOfMesh(const ItemModelProblem& problem)
{
    std::string name = problem.texture;
    if (const std::optional<std::string> stored = GetStoredTextureFileName(problem.texture))
        name += " (" + *stored + ")";
    return "texture " + name + " of mesh " + std::to_string(problem.mesh);
}

std::string DescribeProblem(const ItemModelProblem& problem)
{
    const std::string meshes = ", but " + problem.file + " has " + std::to_string(problem.meshCount) + " meshes";
    switch (problem.type) {
    case ItemModelProblemType::modelFileUnreadable:
        return "model file " + problem.file + " could not be opened (missing or not a valid .bmd file)";
    case ItemModelProblemType::textureMissing:
        return DescribeTextureOfMesh(problem) + " not found or not readable in " +
               DescribeFolders(problem.textureFolders);
    case ItemModelProblemType::textureNotLoadable:
        return DescribeTextureOfMesh(problem) + " is not a .jpg or .tga texture, which the game cannot load";
    case ItemModelProblemType::textureFromOtherModel:
        return DescribeTextureOfMesh(problem) + " not found or not readable in " +
               DescribeFolders(problem.textureFolders) + "; the one another model loaded (" + problem.loadedTexture +
               ") is used, add its folder to textureFolders";
    case ItemModelProblemType::noneBlendMeshOutOfRange:
        return "noneBlendMeshes has mesh " + std::to_string(problem.mesh) + meshes;
    case ItemModelProblemType::glowMeshOutOfRange:
        return problem.glowKey + " has mesh " + std::to_string(problem.mesh) + meshes;
    case ItemModelProblemType::unknownRenderStyle:
        return "render style " + problem.lookName + " does not exist; " + problem.file + " is drawn plainly";
    case ItemModelProblemType::unknownItemEffect:
        return "item effect " + problem.lookName + " does not exist; " + problem.file + " is drawn without it";
    }
    return {};
}

// Where the item's model is defined: the shared model for problems of the
// model file, its textures and its none-blend meshes; the group file else.
std::string GetModelEntry(const ItemModelProblem& problem)
{
    const std::string folder = GetItemModelDataDirectory() + "/";
    if (!problem.model.empty() && static_cast<std::uint32_t>(problem.type) < 5)
        return folder + std::string(SharedModelsFileName) + ", shared model " + problem.model +
               ": all its items are affected";
    return folder + GetItemGroupFileName(problem.group);
}

}  // namespace

bool ItemModelProblem::IsError() const { return static_cast<std::uint32_t>(type) <= 2; }

std::string ItemModelProblem::ToString(const ItemDatabase& database) const
{
    // A record filled by hand may hold any group; such an item type is named
    // as invalid rather than as another item or with an overflow.
    const bool known = static_cast<unsigned>(group) < static_cast<unsigned>(ItemGroupCount) &&
                       static_cast<unsigned>(number) < static_cast<unsigned>(ItemsPerGroup);
    const int logType = known ? group * ItemsPerGroup + number : -1;
    return database.GetLogName(logType) + ": " + DescribeProblem(*this) + " (" + GetModelEntry(*this) + ")";
}

std::string ItemModelProblem::ToLogString() const
{
    return "(" + std::to_string(group) + "," + std::to_string(number) + "): " + DescribeProblem(*this) + " (" +
           GetModelEntry(*this) + ")";
}

std::string DescribeItemModelErrors(std::span<const ItemModelProblem> problems, const ItemDatabase& database,
                                    std::size_t maxListed)
{
    std::size_t count = 0;
    std::string list;
    for (const ItemModelProblem& problem : problems) {
        if (!problem.IsError())
            continue;
        ++count;
        if (count <= maxListed)
            list += "\n" + problem.ToString(database);
    }
    if (count == 0)
        return {};
    std::string message = "Some item models could not be loaded completely:\n" + list;
    if (count > maxListed)
        message += "\n... and " + std::to_string(count - maxListed) + " more";
    message += "\n\nAll problems are listed in VaarError.log.";
    return message;
}

}  // namespace Data::Items
