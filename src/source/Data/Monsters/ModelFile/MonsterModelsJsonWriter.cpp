#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterModelNames.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;

JsonValue WriteTexts(const std::vector<std::string>& texts)
{
    JsonValue list = JsonValue::array();
    for (const auto& text : texts) {
        list.push_back(text);
    }
    return list;
}

void WriteLoad(const MonsterModelLoad& load, JsonValue& object)
{
    object["file"] = load.file;
    object["textureFolders"] = WriteTexts(load.textureFolders);
}

void WriteAnimations(const MonsterModelLoad& load, JsonValue& object)
{
    if (!load.animationSpeeds.empty()) {
        JsonValue speeds = JsonValue::object();
        for (const auto& [action, speed] : load.animationSpeeds) {
            speeds[GetMonsterAnimationName(action)] = Json::WriteFloat(speed);
        }
        object["animations"] = std::move(speeds);
    }
    if (load.holdLastFrame) {
        object["holdLastFrame"] =
            Json::WriteAnimationList(std::vector<std::int32_t>(load.holdLastFrame->begin(), load.holdLastFrame->end()));
    }
}

JsonValue WritePoint(const std::array<float, 3>& point)
{
    return JsonValue::array({Json::WriteFloat(point[0]), Json::WriteFloat(point[1]), Json::WriteFloat(point[2])});
}

JsonValue WritePart(const MonsterModelPart& part)
{
    JsonValue object = JsonValue::object();
    if (!part.slot.empty()) {
        object["slot"] = part.slot;
    } else {
        object["effect"] = part.effect;
    }
    WriteLoad(part.load, object);
    WriteAnimations(part.load, object);
    if (!part.maps.empty()) {
        object["maps"] = Maps::WriteMapRefs(part.maps);
    }
    return object;
}

JsonValue WriteModel(const MonsterModelDefinition& definition)
{
    JsonValue object = JsonValue::object();
    object["slot"] = definition.slot;
    WriteLoad(definition.load, object);
    if (!definition.mapTextureFolders.empty()) {
        JsonValue list = JsonValue::array();
        for (const auto& entry : definition.mapTextureFolders) {
            JsonValue item = JsonValue::object();
            item["maps"] = Maps::WriteMapRefs(entry.maps);
            item["folders"] = WriteTexts(entry.folders);
            list.push_back(std::move(item));
        }
        object["mapTextureFolders"] = std::move(list);
    }
    if (!definition.textureNames.empty()) {
        JsonValue names = JsonValue::object();
        for (const auto& [mesh, name] : definition.textureNames) {
            names[std::to_string(mesh)] = name;
        }
        object["textureNames"] = std::move(names);
    }
    WriteAnimations(definition.load, object);
    if (definition.headBone) {
        object["headBone"] = *definition.headBone;
    }
    if (definition.streamMesh) {
        object["streamMesh"] = *definition.streamMesh;
    }
    if (!definition.noneBlendMeshes.empty()) {
        object["noneBlendMeshes"] = definition.noneBlendMeshes;
    }
    if (!definition.cues.empty()) {
        JsonValue list = JsonValue::array();
        for (const auto& cue : definition.cues) {
            JsonValue item = JsonValue::object();
            item["name"] = cue.name;
            item["animation"] = GetMonsterAnimationName(cue.animation);
            item["frames"] = Json::WriteFrames(cue.frames);
            list.push_back(std::move(item));
        }
        object["cues"] = std::move(list);
    }
    if (!definition.timers.empty()) {
        JsonValue list = JsonValue::array();
        for (const auto& timer : definition.timers) {
            JsonValue item = JsonValue::object();
            item["name"] = timer.name;
            item["animation"] = GetMonsterAnimationName(timer.animation);
            item["everyMs"] = timer.everyMs;
            list.push_back(std::move(item));
        }
        object["timers"] = std::move(list);
    }
    if (!definition.namedBones.empty()) {
        JsonValue bones = JsonValue::object();
        for (const auto& [name, bone] : definition.namedBones) {
            bones[name] = bone;
        }
        object["namedBones"] = std::move(bones);
    }
    if (!definition.bitmaps.empty()) {
        JsonValue list = JsonValue::array();
        for (const auto& bitmap : definition.bitmaps) {
            JsonValue item = JsonValue::object();
            item["file"] = bitmap.file;
            item["slot"] = bitmap.slot;
            item["filter"] = bitmap.linearFilter ? "linear" : "nearest";
            item["wrap"] = bitmap.repeatWrap ? "repeat" : "clamp";
            list.push_back(std::move(item));
        }
        object["bitmaps"] = std::move(list);
    }
    if (!definition.parts.empty()) {
        JsonValue list = JsonValue::array();
        for (const auto& part : definition.parts) {
            list.push_back(WritePart(part));
        }
        object["parts"] = std::move(list);
    }
    if (definition.body.min || definition.body.max) {
        JsonValue box = JsonValue::object();
        if (definition.body.min) {
            box["min"] = WritePoint(*definition.body.min);
        }
        if (definition.body.max) {
            box["max"] = WritePoint(*definition.body.max);
        }
        object["boundingBox"] = std::move(box);
    }
    if (definition.body.linkBones) {
        object["linkBones"] = *definition.body.linkBones;
    }
    return object;
}

}  // namespace

std::string WriteMonsterModelsJson(std::span<const MonsterModelDefinition> definitions)
{
    std::vector<const MonsterModelDefinition*> order;
    order.reserve(definitions.size());
    for (const auto& definition : definitions) {
        order.push_back(&definition);
    }
    const auto slotOf = [](const MonsterModelDefinition* definition) {
        return FindMonsterModelSlot(definition->slot).value_or(INT_MAX);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto* a, const auto* b) { return slotOf(a) < slotOf(b); });

    JsonValue models = JsonValue::array();
    for (const auto* definition : order) {
        models.push_back(WriteModel(*definition));
    }
    JsonValue document = JsonValue::object();
    document["formatVersion"] = 2;
    document["models"] = std::move(models);

    std::string text = Items::Json::PrintDocument(document);
    for (const char* key : {"textureFolders", "holdLastFrame", "noneBlendMeshes", "maps", "folders", "linkBones"}) {
        text = Items::Json::PutListsOnOneLine(text, key);
    }
    for (const char* key : {"animations", "textureNames", "namedBones", "boundingBox"}) {
        text = Items::Json::PutObjectsOnOneLine(text, key);
    }
    for (const char* key : {"cues", "timers", "bitmaps", "mapTextureFolders"}) {
        text = Items::Json::PutListEntriesOnOneLine(text, key);
    }
    text += '\n';
    return text;
}

}  // namespace Data::Monsters
