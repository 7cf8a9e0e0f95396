#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolder.h"
#include "Data/Items/Models/ItemModelBlocks.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Paths/DataPaths.h"

namespace Data::Items {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MaxItemNumber = 511;
constexpr int MaxMeshNameNumber = 49;
constexpr std::int64_t MaxMeshIndex = std::numeric_limits<std::int32_t>::max();

std::string Compact(const Document& value)
{
    return value.dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool EndsWithBmd(std::string_view path)
{
    constexpr std::string_view suffix = ".bmd";
    if (path.size() < suffix.size())
        return false;
    const std::string_view tail = path.substr(path.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = tail[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i])
            return false;
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A mesh number of a "meshNames" key: one or two decimal digits, 0 to 49.
bool ReadMeshNumber(std::string_view key, std::int32_t& number)
{
    if (key.empty() || key.size() > 2)
        return false;
    std::int32_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > MaxMeshNameNumber)
        return false;
    number = value;
    return true;
}

const Document* FindMember(const Document& object, std::string_view key)
{
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

// The reading state of one list element of an item model file.
class ItemModelReader {
public:
    ItemModelReader(const std::string& fileName, int group, std::vector<ItemDataIssue>& issues)
        : fileName_(fileName), group_(group), issues_(issues)
    {
    }

    void AddIssue(ItemDataIssueSeverity severity, const std::string& place, std::string message)
    {
        issues_.push_back(ItemDataIssue{severity, fileName_, group_, number_, placePrefix_ + place, std::move(message)});
        if (severity == ItemDataIssueSeverity::Fatal)
            hasFatal_ = true;
    }
    void AddFatal(const std::string& place, std::string message)
    {
        AddIssue(ItemDataIssueSeverity::Fatal, place, std::move(message));
    }
    void AddWarning(const std::string& place, std::string message)
    {
        AddIssue(ItemDataIssueSeverity::Warning, place, std::move(message));
    }

    bool ReadFile(const Document& entry, std::string& file);
    void ReadTextureFolders(const Document& entry, std::vector<std::string>& folders);
    void ReadNoneBlendMeshes(const Document& entry, std::vector<std::int32_t>& meshes);
    void ReadMeshNames(const Document& entry, std::map<std::int32_t, std::string>& names);
    void ReadLookName(const Document& entry, std::string_view key, std::string& name);
    void ReadLookValues(const Document& entry, std::string_view key, std::map<std::string, std::string>& values);
    void WarnAboutUnknownKeys(const Document& entry, const KeySet& keys);

    template <typename NamedModel>
    bool ReadNamedModel(const Document& entry, const std::string& listPlace, NamedModel& model, const KeySet& keys);
    bool Read(const Document& entry, ItemModelDefinition& definition);

    [[nodiscard]] bool HasFatal() const { return hasFatal_; }

private:
    const std::string& fileName_;
    int group_;
    int number_ = -1;
    std::string placePrefix_;
    bool hasFatal_ = false;
    std::vector<ItemDataIssue>& issues_;
};

bool ItemModelReader::ReadFile(const Document& entry, std::string& file)
{
    const Document* value = FindMember(entry, "file");
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        AddFatal("file", "missing or not a text");
        return false;
    }
    file = value->get<std::string>();
    if (!EndsWithBmd(file)) {
        AddFatal("file", "must name a .bmd file");
        return false;
    }
    if (std::string problem = Paths::FindPathProblem(file); !problem.empty()) {
        AddFatal("file", std::move(problem));
        return false;
    }
    return true;
}

void ItemModelReader::ReadTextureFolders(const Document& entry, std::vector<std::string>& folders)
{
    const Document* value = FindMember(entry, "textureFolders");
    if (value == nullptr)
        return;
    if (!value->is_array()) {
        AddFatal("textureFolders", "must be a list of folder names");
        return;
    }
    for (const Document& element : *value) {
        if (!element.is_string() || element.get_ref<const std::string&>().empty()) {
            AddFatal("textureFolders", Compact(element) + " is not a folder name");
            continue;
        }
        const std::string& folder = element.get_ref<const std::string&>();
        if (const std::string problem = Paths::FindPathProblem(folder); !problem.empty()) {
            AddFatal("textureFolders", "\"" + folder + "\" " + problem);
            continue;
        }
        folders.push_back(folder);
    }
}

void ItemModelReader::ReadNoneBlendMeshes(const Document& entry, std::vector<std::int32_t>& meshes)
{
    const Document* value = FindMember(entry, "noneBlendMeshes");
    if (value == nullptr)
        return;
    if (!value->is_array()) {
        AddFatal("noneBlendMeshes", "must be a list of mesh indexes");
        return;
    }
    for (const Document& element : *value) {
        std::int64_t mesh = 0;
        if (Json::ReadWholeNumber(element, mesh) && mesh >= 0 && mesh <= MaxMeshIndex)
            meshes.push_back(static_cast<std::int32_t>(mesh));
        else
            AddFatal("noneBlendMeshes", Compact(element) + " is not a mesh index");
    }
}

void ItemModelReader::ReadMeshNames(const Document& entry, std::map<std::int32_t, std::string>& names)
{
    const Document* value = FindMember(entry, "meshNames");
    if (value == nullptr)
        return;
    if (!value->is_object()) {
        AddWarning("meshNames", "must be an object of mesh numbers and names, e.g. {\"0\": \"Shaft\"}; left out");
        return;
    }
    for (const auto& member : value->items()) {
        const std::string place = "meshNames." + member.key();
        std::int32_t number = 0;
        if (!ReadMeshNumber(member.key(), number)) {
            AddWarning(place, "is not a mesh number (0 to 49); left out");
            continue;
        }
        const Document& name = member.value();
        if (!name.is_string() || !Colors::IsColorFolderName(name.get_ref<const std::string&>())) {
            AddWarning(place,
                       "must be a name of 1 to 32 characters, without a space at either end or a control character; "
                       "left out");
            continue;
        }
        names[number] = name.get<std::string>();
    }
}

void ItemModelReader::ReadLookName(const Document& entry, std::string_view key, std::string& name)
{
    const Document* value = FindMember(entry, key);
    if (value == nullptr)
        return;
    if (!value->is_string() || !Json::IsName(value->get_ref<const std::string&>())) {
        AddFatal(std::string(key), "must be a name of letters and digits");
        return;
    }
    name = value->get<std::string>();
}

void ItemModelReader::ReadLookValues(const Document& entry, std::string_view key,
                                     std::map<std::string, std::string>& values)
{
    const Document* value = FindMember(entry, key);
    if (value == nullptr)
        return;
    if (!value->is_object()) {
        AddFatal(std::string(key),
                 "must be an object of the look's value names and the item's values, e.g. {\"color\": [1, 0, 0]}");
        return;
    }
    for (const auto& member : value->items()) {
        if (!Json::IsName(member.key())) {
            AddFatal(std::string(key) + "." + member.key(), "must be the name of a value of letters and digits");
            continue;
        }
        values[member.key()] = Compact(member.value());
    }
}

void ItemModelReader::WarnAboutUnknownKeys(const Document& entry, const KeySet& keys)
{
    for (const auto& member : entry.items()) {
        if (!keys.contains(member.key()))
            AddWarning(member.key(), "unknown field, ignored");
    }
}

template <typename NamedModel>
bool ItemModelReader::ReadNamedModel(const Document& entry, const std::string& listPlace, NamedModel& model,
                                     const KeySet& keys)
{
    if (!entry.is_object()) {
        AddFatal(listPlace, "must be an object");
        return false;
    }
    const Document* name = FindMember(entry, "name");
    if (name == nullptr || !name->is_string() || !Json::IsName(name->get_ref<const std::string&>())) {
        AddFatal(listPlace + ".name", "missing or not a name of letters and digits");
        return false;
    }
    model.name = name->get<std::string>();
    placePrefix_ = model.name + ".";
    if (!ReadFile(entry, model.file))
        return false;
    ReadTextureFolders(entry, model.textureFolders);
    ReadNoneBlendMeshes(entry, model.noneBlendMeshes);
    ReadMeshNames(entry, model.meshNames);
    WarnAboutUnknownKeys(entry, keys);
    return !hasFatal_;
}

bool ItemModelReader::Read(const Document& entry, ItemModelDefinition& definition)
{
    if (!entry.is_object()) {
        AddFatal("", "a model must be an object");
        return false;
    }
    const Document* number = FindMember(entry, "number");
    if (number == nullptr || !number->is_number_integer()) {
        AddFatal("number", "missing or not a whole number");
        return false;
    }
    std::int64_t value = 0;
    if (!Json::ReadWholeNumber(*number, value) || value < 0 || value > MaxItemNumber) {
        AddFatal("number", "must be between 0 and 511");
        return false;
    }
    number_ = static_cast<int>(value);
    definition.group = group_;
    definition.number = number_;

    if (entry.contains("model")) {
        ReadLookName(entry, "model", definition.model);
        for (const char* key : {"file", "textureFolders", "noneBlendMeshes", "meshNames"}) {
            if (entry.contains(key))
                AddFatal(key, "is the shared model's; leave it out with \"model\"");
        }
    } else {
        if (!ReadFile(entry, definition.file))
            return false;
        ReadTextureFolders(entry, definition.textureFolders);
        ReadNoneBlendMeshes(entry, definition.noneBlendMeshes);
        ReadMeshNames(entry, definition.meshNames);
    }

    const ModelJson::IssueCallback report = [this](ItemDataIssueSeverity severity, const std::string& place,
                                                   const std::string& message) { AddIssue(severity, place, message); };
    DisplayJson::Read(entry, definition, report);
    GlowJson::Read(entry, definition, report);
    MaterialJson::Read(entry, definition, report);

    ReadLookName(entry, "renderStyle", definition.renderStyle);
    ReadLookValues(entry, "renderStyleValues", definition.renderStyleValues);
    ReadLookName(entry, "itemEffect", definition.itemEffect);
    ReadLookValues(entry, "itemEffectValues", definition.itemEffectValues);
    WarnAboutUnknownKeys(entry, GetItemModelKeys());
    return !hasFatal_;
}

// The list under `key`, or null after one fatal issue about the file.
const Document* FindList(const Document& document, const char* key, const std::string& fileName, int group,
                         std::vector<ItemDataIssue>& issues)
{
    const Document* list = FindMember(document, key);
    if (list == nullptr || !list->is_array()) {
        Json::AddFileIssue(issues, fileName, group, key, "missing or not a list");
        return nullptr;
    }
    return list;
}

}  // namespace

const KeySet& GetItemModelKeys()
{
    static const KeySet keys{"number",   "model",         "file",        "textureFolders",    "noneBlendMeshes",
                             "meshNames", "inventory",    "ground",      "cloth",             "glow",
                             "material",  "renderStyle",  "renderStyleValues", "itemEffect", "itemEffectValues"};
    return keys;
}

const KeySet& GetSharedModelKeys()
{
    static const KeySet keys{"name", "file", "textureFolders", "noneBlendMeshes", "meshNames"};
    return keys;
}

const KeySet& GetPartModelKeys()
{
    static const KeySet keys{"name", "file", "textureFolders", "noneBlendMeshes", "meshNames", "renderStyle"};
    return keys;
}

bool IsSharedModelsFileName(std::string_view fileName) { return EqualsIgnoringCase(fileName, SharedModelsFileName); }
bool IsPartModelsFileName(std::string_view fileName) { return EqualsIgnoringCase(fileName, PartModelsFileName); }

void ReadItemModelGroupJson(std::string_view text, const std::string& fileName,
                            std::vector<ItemModelDefinition>& definitions, std::vector<ItemDataIssue>& issues)
{
    Document document;
    int group = 0;
    if (!Json::ReadFileHeader(text, fileName, ItemModelFormatVersion, document, group, issues))
        return;
    const Document* list = FindList(document, "models", fileName, group, issues);
    if (list == nullptr)
        return;
    for (const Document& entry : *list) {
        ItemModelReader reader(fileName, group, issues);
        ItemModelDefinition definition;
        if (reader.Read(entry, definition))
            definitions.push_back(std::move(definition));
    }
}

void ReadSharedItemModelsJson(std::string_view text, const std::string& fileName,
                              std::vector<SharedItemModel>& sharedModels, std::vector<ItemDataIssue>& issues)
{
    Document document;
    if (!Json::ReadFileVersion(text, fileName, ItemModelFormatVersion, document, issues))
        return;
    const Document* list = FindList(document, "models", fileName, -1, issues);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ItemModelReader reader(fileName, -1, issues);
        SharedItemModel model;
        if (reader.ReadNamedModel((*list)[i], "models[" + std::to_string(i) + "]", model, GetSharedModelKeys()))
            sharedModels.push_back(std::move(model));
    }
}

void ReadPartModelsJson(std::string_view text, const std::string& fileName, std::vector<PartModel>& partModels,
                        std::vector<ItemDataIssue>& issues)
{
    Document document;
    if (!Json::ReadFileVersion(text, fileName, ItemModelFormatVersion, document, issues))
        return;
    const Document* list = FindList(document, "partModels", fileName, -1, issues);
    if (list == nullptr)
        return;
    KeySet accepted;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ItemModelReader reader(fileName, -1, issues);
        PartModel model;
        const Document& entry = (*list)[i];
        if (!reader.ReadNamedModel(entry, "partModels[" + std::to_string(i) + "]", model, GetPartModelKeys()))
            continue;
        reader.ReadLookName(entry, "renderStyle", model.renderStyle);
        if (reader.HasFatal())
            continue;
        if (accepted.contains(model.name)) {
            reader.AddFatal("name", "is in the list more than once");
            continue;
        }
        accepted.insert(model.name);
        partModels.push_back(std::move(model));
    }
}

}  // namespace Data::Items
