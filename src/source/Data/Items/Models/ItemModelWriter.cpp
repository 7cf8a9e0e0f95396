#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Data/Items/Models/ItemModelBlocks.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "Data/Json/JsonLayout.h"

namespace Data::Items {
namespace {

using Document = nlohmann::ordered_json;

void WriteModelFile(const std::string& file, const std::vector<std::string>& textureFolders,
                    const std::vector<std::int32_t>& noneBlendMeshes,
                    const std::map<std::int32_t, std::string>& meshNames, Document& object)
{
    object["file"] = file;
    if (!textureFolders.empty())
        object["textureFolders"] = textureFolders;
    if (!noneBlendMeshes.empty())
        object["noneBlendMeshes"] = noneBlendMeshes;
    if (!meshNames.empty()) {
        Document names = Document::object();
        for (const auto& [number, name] : meshNames)
            names[std::to_string(number)] = name;
        object["meshNames"] = std::move(names);
    }
}

// A stored value that is not JSON (only code that fills the map by hand
// makes one) is written as a text, so that the file still reads.
Document WriteLookValues(const std::map<std::string, std::string>& values)
{
    Document object = Document::object();
    for (const auto& [name, text] : values) {
        Document value = Document::parse(text, nullptr, false);
        object[name] = value.is_discarded() ? Document(text) : std::move(value);
    }
    return object;
}

Document WriteModel(const ItemModelDefinition& definition)
{
    Document entry = Document::object();
    entry["number"] = definition.number;
    if (!definition.model.empty())
        entry["model"] = definition.model;
    else
        WriteModelFile(definition.file, definition.textureFolders, definition.noneBlendMeshes, definition.meshNames,
                       entry);
    DisplayJson::Write(definition, entry);
    GlowJson::Write(definition, entry);
    MaterialJson::Write(definition, entry);
    if (!definition.renderStyle.empty())
        entry["renderStyle"] = definition.renderStyle;
    if (!definition.renderStyleValues.empty())
        entry["renderStyleValues"] = WriteLookValues(definition.renderStyleValues);
    if (!definition.itemEffect.empty())
        entry["itemEffect"] = definition.itemEffect;
    if (!definition.itemEffectValues.empty())
        entry["itemEffectValues"] = WriteLookValues(definition.itemEffectValues);
    return entry;
}

std::string DumpModelFile(const Document& document)
{
    std::string text = Json::PrintDocument(document);
    for (const std::string_view key :
         {"textureFolders", "noneBlendMeshes", "anchor", "offset", "rotation", "level", "meshes", "shineMeshes"})
        text = Json::PutListsOnOneLine(text, key);
    for (const std::string_view key : {"meshNames", "renderStyleValues", "itemEffectValues"})
        text = Json::PutObjectsOnOneLine(text, key);
    text += '\n';
    return text;
}

template <typename NamedModel>
std::vector<const NamedModel*> SortedByName(std::span<const NamedModel> models)
{
    std::vector<const NamedModel*> sorted;
    sorted.reserve(models.size());
    for (const NamedModel& model : models)
        sorted.push_back(&model);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const NamedModel* a, const NamedModel* b) { return a->name < b->name; });
    return sorted;
}

}  // namespace

std::string WriteItemModelGroupJson(int group, std::span<const ItemModelDefinition> definitions)
{
    std::vector<const ItemModelDefinition*> selected;
    for (const ItemModelDefinition& definition : definitions) {
        if (definition.group == group && IsDefined(definition))
            selected.push_back(&definition);
    }
    std::stable_sort(selected.begin(), selected.end(),
                     [](const ItemModelDefinition* a, const ItemModelDefinition* b) { return a->number < b->number; });
    Document document = Document::object();
    document["formatVersion"] = ItemModelFormatVersion;
    document["group"] = group;
    Document models = Document::array();
    for (const ItemModelDefinition* definition : selected)
        models.push_back(WriteModel(*definition));
    document["models"] = std::move(models);
    return DumpModelFile(document);
}

std::string WriteSharedItemModelsJson(std::span<const SharedItemModel> sharedModels)
{
    Document document = Document::object();
    document["formatVersion"] = ItemModelFormatVersion;
    Document models = Document::array();
    for (const SharedItemModel* model : SortedByName(sharedModels)) {
        Document entry = Document::object();
        entry["name"] = model->name;
        WriteModelFile(model->file, model->textureFolders, model->noneBlendMeshes, model->meshNames, entry);
        models.push_back(std::move(entry));
    }
    document["models"] = std::move(models);
    return DumpModelFile(document);
}

std::string WritePartModelsJson(std::span<const PartModel> partModels)
{
    Document document = Document::object();
    document["formatVersion"] = ItemModelFormatVersion;
    Document models = Document::array();
    for (const PartModel* model : SortedByName(partModels)) {
        Document entry = Document::object();
        entry["name"] = model->name;
        WriteModelFile(model->file, model->textureFolders, model->noneBlendMeshes, model->meshNames, entry);
        if (!model->renderStyle.empty())
            entry["renderStyle"] = model->renderStyle;
        models.push_back(std::move(entry));
    }
    document["partModels"] = std::move(models);
    return DumpModelFile(document);
}

}  // namespace Data::Items
