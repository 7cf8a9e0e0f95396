#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterModelNames.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Json::EntryIssues;

constexpr int kMaxMesh = 49;
constexpr std::size_t kMaxTextureName = 31;
constexpr std::size_t kMaxTimers = 4;
constexpr std::size_t kMaxLinkBones = 2;

const KeySet ModelKeys{"slot",       "file",          "textureFolders", "mapTextureFolders", "textureNames",
                       "animations", "holdLastFrame", "headBone",       "streamMesh",        "noneBlendMeshes",
                       "cues",       "timers",        "namedBones",     "bitmaps",           "parts",
                       "boundingBox", "linkBones",    "sounds",         "soundSlots",        "soundEvents",
                       "soundEventMaps", "worldTextureFolders", "soundEventWorlds"};
const KeySet PartKeys{"slot", "effect", "file", "textureFolders", "animations", "holdLastFrame", "maps", "worlds"};
const KeySet BitmapKeys{"file", "slot", "filter", "wrap"};
const KeySet MapFolderKeys{"maps", "folders"};
const KeySet BoxKeys{"min", "max"};
const KeySet CueKeys{"name", "animation", "frames"};
const KeySet TimerKeys{"name", "animation", "everyMs"};

const std::string kUnknown = "unknown field, ignored";

std::string Index(std::string_view key, std::size_t i)
{
    return std::string(key) + "[" + std::to_string(i) + "]";
}

std::string ModelEntry(std::string_view slot)
{
    return "model " + std::string(slot);
}

void AddFileIssue(std::vector<Items::ItemDataIssue>& issues, const std::string& file,
                  Items::ItemDataIssueSeverity severity, std::string field, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

bool ReadFolders(const JsonValue& value, const std::string& field, std::vector<std::string>& out, EntryIssues& issues)
{
    if (!value.is_array() || value.empty()) {
        issues.Fatal(field, "must be a list of one folder or more");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string folder;
        if (!Json::ReadPath(value[i], Index(field, i), folder, issues)) {
            return false;
        }
        out.push_back(std::move(folder));
    }
    return true;
}

void ReadAnimationSpeeds(const JsonValue& value, MonsterModelLoad& load, EntryIssues& issues)
{
    if (!value.is_object()) {
        issues.Fatal("animations", "must be an object of animation speeds");
        return;
    }
    std::vector<std::pair<int, float>> speeds;
    for (const auto& [key, speed] : value.items()) {
        const std::string field = "animations." + key;
        const auto action = FindMonsterAnimation(key);
        if (!action) {
            issues.Fatal(field, "is not an animation (stop1, stop2, walk, attack1, ... or a number from 12)");
            return;
        }
        // A number beyond the float range cannot be stored: refused like a negative one.
        const auto value = Json::ReadFloat(speed);
        if (!value || *value < 0.0F) {
            issues.Fatal(field, "must be a number of 0 or more");
            return;
        }
        speeds.emplace_back(*action, *value);
    }
    std::sort(speeds.begin(), speeds.end());
    load.animationSpeeds = std::move(speeds);
}

void ReadLoad(const JsonValue& object, MonsterModelLoad& load, EntryIssues& issues)
{
    if (!object.contains("file")) {
        issues.Fatal("file", "missing");
    } else if (Json::ReadPath(object["file"], "file", load.file, issues)) {
        std::string ending = load.file.size() >= 4 ? load.file.substr(load.file.size() - 4) : std::string();
        for (char& c : ending) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (ending != ".bmd") {
            issues.Fatal("file", "must be a .bmd file");
        }
    }
    if (!object.contains("textureFolders")) {
        issues.Fatal("textureFolders", "missing");
    } else {
        (void)ReadFolders(object["textureFolders"], "textureFolders", load.textureFolders, issues);
    }
    if (object.contains("animations")) {
        ReadAnimationSpeeds(object["animations"], load, issues);
    }
    if (object.contains("holdLastFrame")) {
        std::vector<std::int32_t> held;
        if (Json::ReadAnimationList(object["holdLastFrame"], "holdLastFrame", held, issues)) {
            load.holdLastFrame = std::vector<int>(held.begin(), held.end());
        }
    }
}

void RefuseRenamedKeys(const JsonValue& object, const std::string& prefix, std::string_view oldKey,
                       std::string_view newKey, EntryIssues& issues)
{
    if (object.contains(oldKey)) {
        issues.Fatal(prefix + std::string(oldKey),
                     "was renamed to " + std::string(newKey) + ", with the map numbers the server sends");
    }
}

void ReadMapFolders(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal("mapTextureFolders", "must be a list");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("mapTextureFolders", i);
        const JsonValue& entry = value[i];
        if (!entry.is_object() || !entry.contains("maps") || !entry.contains("folders")) {
            issues.Fatal(place, "must be an object with maps and folders");
            return;
        }
        MonsterModelMapFolders folders;
        if (!Json::ReadMaps(entry["maps"], place + ".maps", folders.maps, issues) ||
            !ReadFolders(entry["folders"], place + ".folders", folders.folders, issues)) {
            return;
        }
        issues.WarnAboutUnknownKeys(entry, MapFolderKeys, place + ".");
        definition.mapTextureFolders.push_back(std::move(folders));
    }
}

std::optional<int> ReadMeshKey(std::string_view key)
{
    std::string_view digits = key;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || number < 0 || number > kMaxMesh) {
        return std::nullopt;
    }
    return number;
}

void ReadTextureNames(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_object()) {
        issues.Fatal("textureNames", "must be an object of texture names by mesh");
        return;
    }
    std::vector<std::pair<int, std::string>> names;
    for (const auto& [key, name] : value.items()) {
        const std::string field = "textureNames." + key;
        const auto mesh = ReadMeshKey(key);
        if (!mesh) {
            issues.Fatal(field, "the mesh must be a number from 0 to " + std::to_string(kMaxMesh));
            return;
        }
        std::string text;
        if (!Json::ReadText(name, field, text, issues)) {
            return;
        }
        if (text.size() > kMaxTextureName) {
            issues.Fatal(field, "must have at most " + std::to_string(kMaxTextureName) + " characters");
            return;
        }
        names.emplace_back(*mesh, std::move(text));
    }
    std::sort(names.begin(), names.end());
    definition.textureNames = std::move(names);
}

void ReadOptionalWhole(const JsonValue& object, std::string_view key, std::int64_t min, std::int64_t max,
                       std::optional<int>& out, EntryIssues& issues)
{
    if (!object.contains(key)) {
        return;
    }
    const auto number = Json::ReadWholeIn(object[std::string(key)], min, max);
    if (!number) {
        issues.Fatal(key, Json::RangeText(min, max));
        return;
    }
    out = *number;
}

bool ReadAnimationName(const JsonValue& value, const std::string& field, int& out, EntryIssues& issues)
{
    const auto action = value.is_string() ? FindMonsterAnimation(value.get_ref<const std::string&>())
                                          : std::optional<std::int32_t>();
    if (!action) {
        issues.Fatal(field, "is not an animation");
        return false;
    }
    out = *action;
    return true;
}

void ReadCues(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal("cues", "must be a list of cues");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("cues", i);
        const JsonValue& entry = value[i];
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("animation") ||
            !entry.contains("frames")) {
            issues.Fatal(place, "must be an object with name, animation and frames");
            return;
        }
        MonsterModelCue cue;
        if (!Json::ReadText(entry["name"], place + ".name", cue.name, issues) ||
            !ReadAnimationName(entry["animation"], place + ".animation", cue.animation, issues) ||
            !Json::ReadFrames(entry["frames"], place + ".frames", cue.frames, issues)) {
            return;
        }
        const bool repeated = std::any_of(definition.cues.begin(), definition.cues.end(),
                                          [&](const MonsterModelCue& other) { return other.name == cue.name; });
        if (repeated) {
            issues.Fatal(place + ".name", "\"" + cue.name + "\" is the name of another cue of the model");
            return;
        }
        issues.WarnAboutUnknownKeys(entry, CueKeys, place + ".");
        definition.cues.push_back(std::move(cue));
    }
}

void ReadTimers(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_array() || value.size() > kMaxTimers) {
        issues.Fatal("timers", "must be a list of " + std::to_string(kMaxTimers) + " timers or fewer");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("timers", i);
        const JsonValue& entry = value[i];
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("animation") ||
            !entry.contains("everyMs")) {
            issues.Fatal(place, "must be an object with name, animation and everyMs");
            return;
        }
        MonsterModelTimer timer;
        if (!Json::ReadText(entry["name"], place + ".name", timer.name, issues) ||
            !ReadAnimationName(entry["animation"], place + ".animation", timer.animation, issues)) {
            return;
        }
        const auto every = Json::ReadWholeIn(entry["everyMs"], 1, 60000);
        if (!every) {
            issues.Fatal(place + ".everyMs", Json::RangeText(1, 60000));
            return;
        }
        timer.everyMs = *every;
        const bool repeated = std::any_of(definition.timers.begin(), definition.timers.end(),
                                          [&](const MonsterModelTimer& other) { return other.name == timer.name; });
        if (repeated) {
            issues.Fatal(place + ".name", "\"" + timer.name + "\" is the name of another timer of the model");
            return;
        }
        issues.WarnAboutUnknownKeys(entry, TimerKeys, place + ".");
        definition.timers.push_back(std::move(timer));
    }
}

void ReadNamedBones(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_object()) {
        issues.Fatal("namedBones", "must be an object of bones by name");
        return;
    }
    for (const auto& [name, bone] : value.items()) {
        if (name.empty()) {
            issues.Fatal("namedBones", "a name must not be empty");
            return;
        }
        const auto number = Json::ReadWholeIn(bone, 0, 2147483647);
        if (!number) {
            issues.Fatal("namedBones." + name, Json::RangeText(0, 2147483647));
            return;
        }
        definition.namedBones.emplace_back(name, *number);
    }
}

bool ReadChoice(const JsonValue& object, std::string_view key, const std::string& prefix, std::string_view first,
                std::string_view second, bool& out, EntryIssues& issues)
{
    out = false;
    if (!object.contains(key)) {
        return true;
    }
    const JsonValue& value = object[std::string(key)];
    if (value.is_string() && value.get_ref<const std::string&>() == first) {
        out = true;
        return true;
    }
    if (value.is_string() && value.get_ref<const std::string&>() == second) {
        return true;
    }
    issues.Fatal(prefix + std::string(key),
                 "must be " + std::string(first) + " or " + std::string(second));
    return false;
}

void ReadBitmaps(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal("bitmaps", "must be a list of bitmaps");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("bitmaps", i);
        const JsonValue& entry = value[i];
        if (!entry.is_object() || !entry.contains("file") || !entry.contains("slot")) {
            issues.Fatal(place, "must be an object with file and slot");
            return;
        }
        MonsterModelBitmap bitmap;
        if (!Json::ReadPath(entry["file"], place + ".file", bitmap.file, issues) ||
            !Json::ReadText(entry["slot"], place + ".slot", bitmap.slot, issues) ||
            !ReadChoice(entry, "filter", place + ".", "linear", "nearest", bitmap.linearFilter, issues) ||
            !ReadChoice(entry, "wrap", place + ".", "repeat", "clamp", bitmap.repeatWrap, issues)) {
            return;
        }
        issues.WarnAboutUnknownKeys(entry, BitmapKeys, place + ".");
        definition.bitmaps.push_back(std::move(bitmap));
    }
}

void ReadParts(const JsonValue& value, MonsterModelDefinition& definition, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal("parts", "must be a list of part models");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("parts", i);
        const JsonValue& entry = value[i];
        if (!entry.is_object()) {
            issues.Fatal(place, "must be an object");
            return;
        }
        const bool hasSlot = entry.contains("slot");
        if (hasSlot == entry.contains("effect")) {
            issues.Fatal(place, "must have a slot or an effect, not both");
            return;
        }
        MonsterModelPart part;
        const bool named = hasSlot ? Json::ReadText(entry["slot"], place + ".slot", part.slot, issues)
                                   : Json::ReadText(entry["effect"], place + ".effect", part.effect, issues);
        if (!named) {
            return;
        }
        ReadLoad(entry, part.load, issues);
        RefuseRenamedKeys(entry, place + ".", "worlds", "maps", issues);
        if (entry.contains("maps")) {
            (void)Json::ReadMaps(entry["maps"], place + ".maps", part.maps, issues);
        }
        issues.WarnAboutUnknownKeys(entry, PartKeys, place + ".");
        definition.parts.push_back(std::move(part));
    }
}

bool ReadPoint(const JsonValue& value, const std::string& field, std::array<float, 3>& out, EntryIssues& issues)
{
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const JsonValue& v) { return Json::ReadFloat(v).has_value(); })) {
        issues.Fatal(field, "must be a list of three numbers");
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = *Json::ReadFloat(value[i]);
    }
    return true;
}

void ReadBox(const JsonValue& value, MonsterModelBody& body, EntryIssues& issues)
{
    if (!value.is_object()) {
        issues.Fatal("boundingBox", "must be an object with min and max");
        return;
    }
    std::array<float, 3> corner{};
    if (value.contains("min") && ReadPoint(value["min"], "boundingBox.min", corner, issues)) {
        body.min = corner;
    }
    if (value.contains("max") && ReadPoint(value["max"], "boundingBox.max", corner, issues)) {
        body.max = corner;
    }
    issues.WarnAboutUnknownKeys(value, BoxKeys, "boundingBox.");
}

void ReadLinkBones(const JsonValue& value, MonsterModelBody& body, EntryIssues& issues)
{
    if (!value.is_array() || value.size() > kMaxLinkBones) {
        issues.Fatal("linkBones", "must be a list of at most two bones");
        return;
    }
    std::vector<std::int32_t> bones;
    if (Json::ReadWholeList(value, "linkBones", 0, 255, bones, issues, true)) {
        body.linkBones = std::vector<int>(bones.begin(), bones.end());
    }
}

void ReadModel(const JsonValue& entry, MonsterModelDefinition& definition, EntryIssues& issues)
{
    ReadLoad(entry, definition.load, issues);
    RefuseRenamedKeys(entry, "", "worldTextureFolders", "mapTextureFolders", issues);
    if (entry.contains("mapTextureFolders")) {
        ReadMapFolders(entry["mapTextureFolders"], definition, issues);
    }
    if (entry.contains("textureNames")) {
        ReadTextureNames(entry["textureNames"], definition, issues);
    }
    ReadOptionalWhole(entry, "headBone", -1, 2147483647, definition.headBone, issues);
    ReadOptionalWhole(entry, "streamMesh", -128, 127, definition.streamMesh, issues);
    if (entry.contains("noneBlendMeshes")) {
        std::vector<std::int32_t> meshes;
        if (Json::ReadWholeList(entry["noneBlendMeshes"], "noneBlendMeshes", 0, kMaxMesh, meshes, issues, false)) {
            definition.noneBlendMeshes.assign(meshes.begin(), meshes.end());
        }
    }
    for (const char* moved : {"sounds", "soundSlots", "soundEvents", "soundEventMaps", "soundEventWorlds"}) {
        if (entry.contains(moved)) {
            issues.Fatal(moved, "is gone since format 2: sounds are in the sound sets of Sounds.json, which the "
                                "monsters name (soundSet)");
        }
    }
    if (entry.contains("cues")) {
        ReadCues(entry["cues"], definition, issues);
    }
    if (entry.contains("timers")) {
        ReadTimers(entry["timers"], definition, issues);
    }
    if (entry.contains("namedBones")) {
        ReadNamedBones(entry["namedBones"], definition, issues);
    }
    if (entry.contains("bitmaps")) {
        ReadBitmaps(entry["bitmaps"], definition, issues);
    }
    if (entry.contains("parts")) {
        ReadParts(entry["parts"], definition, issues);
    }
    if (entry.contains("boundingBox")) {
        ReadBox(entry["boundingBox"], definition.body, issues);
    }
    if (entry.contains("linkBones")) {
        ReadLinkBones(entry["linkBones"], definition.body, issues);
    }
    issues.WarnAboutUnknownKeys(entry, ModelKeys, "");
}

}  // namespace

std::string MonsterModelField(std::string_view slot, std::string_view path)
{
    return ModelEntry(slot) + " " + std::string(path);
}

void ReadMonsterModelsJson(std::string_view text, const std::string& file,
                           std::vector<MonsterModelDefinition>& definitions,
                           std::vector<Items::ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, 2, document, issues)) {
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "formatVersion" && key != "models") {
            AddFileIssue(issues, file, Items::ItemDataIssueSeverity::Warning, key, kUnknown);
        }
    }
    const auto models = document.find("models");
    if (models == document.end() || !models->is_array()) {
        AddFileIssue(issues, file, Items::ItemDataIssueSeverity::Fatal, "models", "missing or not a list of models");
        return;
    }
    std::set<int> acceptedSlots;
    for (std::size_t j = 0; j < models->size(); ++j) {
        const JsonValue& entry = (*models)[j];
        if (!entry.is_object()) {
            AddFileIssue(issues, file, Items::ItemDataIssueSeverity::Fatal, Index("models", j), "must be an object");
            continue;
        }
        const auto slotValue = entry.find("slot");
        const std::optional<int> slot = slotValue != entry.end() && slotValue->is_string()
                                            ? FindMonsterModelSlot(slotValue->get_ref<const std::string&>())
                                            : std::nullopt;
        if (!slot) {
            AddFileIssue(issues, file, Items::ItemDataIssueSeverity::Fatal, Index("models", j) + ".slot",
                         "missing or not a monster model type (MONSTER_MODEL_...) or an NPC model slot");
            continue;
        }
        MonsterModelDefinition definition;
        definition.slot = slotValue->get<std::string>();
        EntryIssues entryIssues(file, ModelEntry(definition.slot), issues);
        ReadModel(entry, definition, entryIssues);
        if (!entryIssues.entryOk) {
            continue;
        }
        if (!acceptedSlots.insert(*slot).second) {
            AddFileIssue(issues, file, Items::ItemDataIssueSeverity::Fatal, MonsterModelField(definition.slot, "slot"),
                         "is in the list more than once");
            continue;
        }
        definitions.push_back(std::move(definition));
    }
}

}  // namespace Data::Monsters
