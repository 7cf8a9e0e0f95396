// Writing setups, equipment and their nested records back as JSON.

#include <nlohmann/json.hpp>

#include "Data/Items/ItemEnums.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterSetupFields.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;
using Json::WriteFloat;

template <std::size_t N>
JsonValue WriteFloats(const std::array<float, N>& values)
{
    auto list = JsonValue::array();
    for (const float value : values) {
        list.push_back(WriteFloat(value));
    }
    return list;
}

JsonValue WriteItem(const MonsterItem& item)
{
    JsonValue object = JsonValue::object();
    if (!item.part.empty()) {
        object["part"] = item.part;
        return object;
    }
    object["group"] = item.group;
    object["number"] = item.number;
    if (item.level != 0) {
        object["level"] = item.level;
    }
    if (item.excellent != 0) {
        object["excellent"] = item.excellent;
    }
    if (!item.mountLook.empty()) {
        object["mountLook"] = item.mountLook;
    }
    return object;
}

JsonValue WriteEquipment(const MonsterEquipment& equipment)
{
    JsonValue object = JsonValue::object();
    const std::size_t hands = equipment.weapons[1] ? 2 : (equipment.weapons[0] ? 1 : 0);
    if (hands > 0) {
        auto weapons = JsonValue::array();
        for (std::size_t i = 0; i < hands; ++i) {
            weapons.push_back(equipment.weapons[i] ? WriteItem(*equipment.weapons[i]) : JsonValue());
        }
        object["weapons"] = std::move(weapons);
    }
    const std::pair<const char*, const std::optional<MonsterItem>*> places[] = {
        {"helm", &equipment.helm},     {"armor", &equipment.armor}, {"pants", &equipment.pants},
        {"gloves", &equipment.gloves}, {"boots", &equipment.boots}, {"wings", &equipment.wings},
        {"helper", &equipment.helper},
    };
    for (const auto& [key, item] : places) {
        if (*item) {
            object[key] = WriteItem(**item);
        }
    }
    return object;
}

JsonValue WriteSpawnEffects(const std::vector<MonsterSpawnEffect>& rows)
{
    auto list = JsonValue::array();
    for (const auto& row : rows) {
        JsonValue object = JsonValue::object();
        bool common = true;
        switch (row.kind) {
        case MonsterSpawnEffectKind::Joint:
            object["joint"] = row.typeName;
            break;
        case MonsterSpawnEffectKind::Effect:
            object["effect"] = row.typeName;
            break;
        case MonsterSpawnEffectKind::Particle:
            object["particle"] = row.typeName;
            break;
        case MonsterSpawnEffectKind::Object:
            object["object"] = row.typeName;
            if (row.angle) {
                object["angle"] = WriteFloat(*row.angle);
            }
            common = false;
            break;
        case MonsterSpawnEffectKind::Eyes:
            object["eyes"] = row.eyeBones;
            common = false;
            break;
        default:
            common = false;
            break;
        }
        if (common) {
            if (row.subType != 0) {
                object["subType"] = row.subType;
            }
            if (row.scale != 0.0F && row.kind != MonsterSpawnEffectKind::Effect) {
                object["scale"] = WriteFloat(row.scale);
            }
            if (row.key != -1 && row.kind != MonsterSpawnEffectKind::Particle) {
                object["key"] = row.key;
            }
            if (row.color) {
                object["color"] = WriteFloats(*row.color);
            }
            if (row.bone) {
                object["bone"] = *row.bone;
            }
            if (row.count != 1) {
                object["count"] = row.count;
            }
            if (row.offset) {
                object["offset"] = WriteFloats(*row.offset);
            }
            if (row.targetOffset) {
                object["targetOffset"] = WriteFloats(*row.targetOffset);
            }
            if (row.scaleRandom != 0) {
                object["scaleRandom"] = row.scaleRandom;
            }
        }
        list.push_back(std::move(object));
    }
    return list;
}

JsonValue WriteAppear(const MonsterAppear& appear)
{
    JsonValue object = JsonValue::object();
    if (appear.action) {
        object["action"] = *appear.action;
    }
    if (appear.blend) {
        object["blend"] = true;
    }
    if (appear.startFrame) {
        object["startFrame"] = WriteFloat(*appear.startFrame);
    }
    if (appear.fadeIn) {
        object["fadeIn"] = *appear.fadeIn;
    }
    if (appear.appearTime) {
        object["appearTime"] = *appear.appearTime;
    }
    if (appear.sound) {
        object["sound"] = *appear.sound;
    }
    if (!appear.effects.empty()) {
        object["effects"] = WriteSpawnEffects(appear.effects);
    }
    return object;
}

bool HasText(const LocalizedString& text)
{
    return !text.text.empty() || !text.localeTexts.empty();
}

std::string ClassKey(std::int32_t index)
{
    const auto keys = Items::GetClassKeys();
    return index >= 0 && static_cast<std::size_t>(index) < keys.size() ? std::string(keys[index]) : std::string();
}

JsonValue WriteTalk(const std::vector<MonsterTalkBlock>& blocks)
{
    auto list = JsonValue::array();
    for (const auto& block : blocks) {
        JsonValue object = JsonValue::object();
        switch (block.kind) {
        case MonsterTalkBlockKind::Dialog: {
            JsonValue dialog = JsonValue::object();
            if (HasText(block.dialog.title)) {
                dialog["title"] = Items::Json::WriteLocalizedString(block.dialog.title);
            }
            auto lines = JsonValue::array();
            for (const auto& line : block.dialog.lines) {
                lines.push_back(Items::Json::WriteLocalizedString(line));
            }
            dialog["lines"] = std::move(lines);
            if (block.dialog.ok) {
                const auto& ok = *block.dialog.ok;
                JsonValue okObject = JsonValue::object();
                okObject["request"] = ok.request;
                if (!ok.quest.empty()) {
                    okObject["if"] = JsonValue::object({{"quest", ok.quest}, {"is", ok.states}});
                }
                if (ok.zud != 0) {
                    okObject["zud"] = ok.zud;
                }
                if (HasText(ok.failure)) {
                    okObject["failure"] = Items::Json::WriteLocalizedString(ok.failure);
                }
                dialog["ok"] = std::move(okObject);
            }
            object["dialog"] = std::move(dialog);
            break;
        }
        case MonsterTalkBlockKind::SendTalk:
            object["send"] = "talk";
            break;
        case MonsterTalkBlockKind::SendPetInfo:
            object["send"] = "petInfo";
            break;
        case MonsterTalkBlockKind::Message:
            object["message"] = Items::Json::WriteLocalizedString(block.message);
            break;
        case MonsterTalkBlockKind::QuestWindow: {
            auto classes = JsonValue::array();
            for (const std::int32_t index : block.noQuestTitleFor) {
                classes.push_back(ClassKey(index));
            }
            object["questWindow"] = JsonValue::object({{"noQuestTitleFor", std::move(classes)}});
            break;
        }
        case MonsterTalkBlockKind::DizovezAltarContract:
            object["dizovezAltarContract"] = block.dizovezAltarContract;
            break;
        }
        list.push_back(std::move(object));
    }
    return list;
}

JsonValue WriteField(std::string_view key, const MonsterSetup& setup)
{
    const auto floatOf = [](const std::optional<float>& value) { return WriteFloat(value.value_or(0.0F)); };
    if (key == "scale") {
        return setup.useCharacterScale ? JsonValue("character") : floatOf(setup.scale);
    }
    const std::pair<std::string_view, const std::optional<float>*> floats[] = {
        {"outline", &setup.outline},         {"glowLight", &setup.glowLight}, {"alphaTarget", &setup.alphaTarget},
        {"heightOffset", &setup.heightOffset}, {"height", &setup.height},     {"startFrame", &setup.startFrame},
        {"facing", &setup.facing},           {"facingStep", &setup.facingStep},
    };
    for (const auto& [name, value] : floats) {
        if (name == key) {
            return floatOf(*value);
        }
    }
    const std::pair<std::string_view, const std::optional<std::int32_t>*> wholes[] = {
        {"lookLevel", &setup.lookLevel},     {"glowMesh", &setup.glowMesh},   {"hiddenMesh", &setup.hiddenMesh},
        {"classStep", &setup.classStep},     {"startAction", &setup.startAction},
        {"deathEffect", &setup.deathEffect}, {"moveSpeed", &setup.moveSpeed},
    };
    for (const auto& [name, value] : wholes) {
        if (name == key) {
            return value->value_or(0);
        }
    }
    const std::pair<std::string_view, const std::optional<bool>*> flags[] = {
        {"shadow", &setup.shadow},
        {"hideShadow", &setup.hideShadow},
        {"light", &setup.light},
        {"helperPlate", &setup.helperPlate},
        {"selectable", &setup.selectable},
        {"keepGroundHeight", &setup.keepGroundHeight},
        {"live", &setup.live},
        {"noTurnOnHit", &setup.noTurnOnHit},
        {"noBloodPool", &setup.noBloodPool},
        {"talks", &setup.talks},
        {"repairShop", &setup.repairShop},
        {"dizovezContract", &setup.dizovezContract},
    };
    for (const auto& [name, value] : flags) {
        if (name == key) {
            return value->value_or(false);
        }
    }
    if (key == "randomStart") {
        return setup.randomStart;
    }
    if (key == "subType") {
        const std::int32_t value = setup.subType.value_or(0);
        const auto symbol = GetMonsterSkinModelSymbol(value);
        return symbol.empty() ? JsonValue(value) : JsonValue(std::string(symbol));
    }
    if (key == "pkColor") {
        return std::string(GetPkColorName(setup.pkColor.value_or(0)));
    }
    if (key == "class") {
        return ClassKey(setup.characterClass.value_or(-1));
    }
    if (key == "equipment") {
        return WriteEquipment(setup.equipment);
    }
    if (key == "spawnEffects") {
        return WriteSpawnEffects(setup.spawnEffects);
    }
    if (key == "spawnBuffs") {
        return setup.spawnBuffs;
    }
    if (key == "spawnSound") {
        return setup.spawnSound.value_or(std::string());
    }
    if (key == "randomLook") {
        return setup.randomLook;
    }
    if (key == "positionOffset") {
        return WriteFloats(setup.positionOffset.value_or(std::array<float, 2>{}));
    }
    if (key == "tileOffset") {
        const auto offset = setup.tileOffset.value_or(std::array<std::int32_t, 2>{});
        return JsonValue::array({offset[0], offset[1]});
    }
    if (key == "boundingBox") {
        JsonValue box = JsonValue::object();
        if (setup.boundingBoxMin) {
            box["min"] = WriteFloats(*setup.boundingBoxMin);
        }
        if (setup.boundingBoxMax) {
            box["max"] = WriteFloats(*setup.boundingBoxMax);
        }
        return box;
    }
    if (key == "facingByTile") {
        auto list = JsonValue::array();
        for (const auto& facing : setup.facingByTile) {
            JsonValue object = JsonValue::object();
            if (facing.tileX) {
                object["tileX"] = *facing.tileX;
            }
            if (facing.tileY) {
                object["tileY"] = *facing.tileY;
            }
            object["facingStep"] = WriteFloat(facing.facingStep);
            list.push_back(std::move(object));
        }
        return list;
    }
    if (key == "appear" || key == "teleport") {
        const auto& appear = key == "appear" ? setup.appear : setup.teleport;
        return appear ? WriteAppear(*appear) : JsonValue();
    }
    if (key == "gate") {
        if (!setup.gate) {
            return nullptr;
        }
        return JsonValue::object({{"closed", setup.gate->closed},
                                  {"opening", setup.gate->opening},
                                  {"open", setup.gate->open},
                                  {"arrival", setup.gate->arrivalOpening ? "opening" : "open"}});
    }
    if (key == "stateVariants") {
        auto list = JsonValue::array();
        for (const auto& variant : setup.stateVariants) {
            JsonValue object = JsonValue::object({{"state", variant.state}});
            WriteMonsterSetup(object, variant.setup);
            list.push_back(std::move(object));
        }
        return list;
    }
    if (key == "hooks") {
        auto list = JsonValue::array();
        for (const auto& hook : setup.hooks) {
            JsonValue object = JsonValue::object({{"hook", hook.hook}});
            for (const auto& [name, value] : hook.values) {
                object[name] = value;
            }
            list.push_back(std::move(object));
        }
        return list;
    }
    if (key == "talkLevel") {
        if (!setup.talkLevel) {
            return nullptr;
        }
        return JsonValue::object({{"level", setup.talkLevel->level},
                                  {"message", Items::Json::WriteLocalizedString(setup.talkLevel->message)}});
    }
    if (key == "onTalk") {
        return WriteTalk(setup.onTalk);
    }
    return nullptr;
}

}  // namespace

void WriteMonsterSetup(nlohmann::ordered_json& target, const MonsterSetup& setup)
{
    for (const auto& row : GetMonsterSetupFields()) {
        if (row.isSet(setup)) {
            target[std::string(row.key)] = WriteField(row.key, setup);
        }
    }
}

void WriteMonsterSetupDifferences(nlohmann::ordered_json& target, const MonsterSetup& base,
                                  const MonsterSetup& setup)
{
    for (const auto& row : GetMonsterSetupFields()) {
        if (row.sameValue(base, setup)) {
            continue;
        }
        target[std::string(row.key)] = row.isSet(setup) ? WriteField(row.key, setup) : JsonValue();
    }
}

nlohmann::ordered_json WriteMonsterEquipment(const MonsterEquipment& equipment)
{
    return WriteEquipment(equipment);
}

}  // namespace Data::Monsters
