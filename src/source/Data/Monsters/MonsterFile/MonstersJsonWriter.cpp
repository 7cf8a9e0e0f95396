// Writing the monster file: groups in order of their smallest number,
// shared values on the entry, per number only what differs.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/MonsterValueFields.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;

std::string ActionName(std::int32_t action)
{
    return action == kNoMonsterAction ? std::string("none") : GetMonsterAnimationName(action);
}

JsonValue WriteAttackEntries(const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs)
{
    JsonValue object = JsonValue::object();
    for (const auto& [skill, action] : pairs) {
        object[std::to_string(skill)] = ActionName(action);
    }
    return object;
}

JsonValue WriteAttacks(const MonsterAttacks& attacks)
{
    JsonValue object = JsonValue::object();
    if (!attacks.monsterSkills.empty()) {
        object["monsterSkills"] = WriteAttackEntries(attacks.monsterSkills);
    }
    if (!attacks.skills.empty()) {
        object["skills"] = WriteAttackEntries(attacks.skills);
    }
    if (attacks.otherwiseRandom) {
        object["otherwiseRandom"] = std::string(GetMonsterAttackRandomName(*attacks.otherwiseRandom));
    } else if (attacks.generic) {
        object["otherwise"] = "generic";
    } else if (IsRotation(attacks)) {
        auto list = JsonValue::array();
        for (const std::int32_t action : attacks.otherwise) {
            list.push_back(ActionName(action));
        }
        object["otherwise"] = std::move(list);
    } else {
        object["otherwise"] = attacks.otherwise.empty() ? GetMonsterAnimationName(kMonsterActionAttack1)
                                                        : ActionName(attacks.otherwise.front());
    }
    object["clearSkill"] = std::string(GetMonsterSkillClearName(attacks.clearSkill));
    if (!attacks.sound.empty()) {
        object["sound"] = attacks.sound;
        if (attacks.soundAtMonster) {
            object["soundAtMonster"] = true;
        }
    }
    return object;
}

JsonValue WriteMapVariants(const std::vector<MonsterMapVariant>& variants)
{
    auto list = JsonValue::array();
    for (const auto& variant : variants) {
        JsonValue object = JsonValue::object();
        object["maps"] = Maps::WriteMapRefs(variant.maps);
        if (variant.model) {
            object["model"] = *variant.model;
        }
        if (variant.attacks) {
            object["attacks"] = WriteAttacks(*variant.attacks);
        }
        WriteMonsterSetup(object, variant.setup);
        list.push_back(std::move(object));
    }
    return list;
}

JsonValue WriteRandomVariants(const std::vector<MonsterRandomVariant>& variants)
{
    auto list = JsonValue::array();
    for (const auto& variant : variants) {
        JsonValue object = JsonValue::object();
        object["model"] = variant.model;
        if (variant.soundSet) {
            object["soundSet"] = *variant.soundSet;
        }
        if (variant.equipment) {
            object["equipment"] = WriteMonsterEquipment(*variant.equipment);
        }
        list.push_back(std::move(object));
    }
    return list;
}

void WriteOwnValue(JsonValue& object, const MonsterDefinition& entry, MonsterValueField field)
{
    switch (field) {
    case MonsterValueField::Name:
        object["name"] = Items::Json::WriteLocalizedString(entry.name);
        break;
    case MonsterValueField::Kind:
        object["kind"] = std::string(GetMonsterKindName(entry.kind));
        break;
    case MonsterValueField::Model:
        object["model"] = entry.model;
        break;
    case MonsterValueField::SoundSet:
        object["soundSet"] = entry.soundSet;
        break;
    case MonsterValueField::Attacks:
        object["attacks"] = entry.attacks ? WriteAttacks(*entry.attacks) : JsonValue();
        break;
    case MonsterValueField::MapVariants:
        object["mapVariants"] = WriteMapVariants(entry.mapVariants);
        break;
    case MonsterValueField::RandomVariants:
        object["randomVariants"] = WriteRandomVariants(entry.randomVariants);
        break;
    }
}

JsonValue WriteGroup(const MonsterGroup& group)
{
    const MonsterDefinition& shared = GetSharedValues(group);
    JsonValue object = JsonValue::object();
    object["name"] = Items::Json::WriteLocalizedString(shared.name);
    object["kind"] = std::string(GetMonsterKindName(shared.kind));
    if (!shared.model.empty()) {
        object["model"] = shared.model;
    }
    if (!shared.soundSet.empty()) {
        object["soundSet"] = shared.soundSet;
    }
    if (shared.attacks) {
        object["attacks"] = WriteAttacks(*shared.attacks);
    }
    if (!shared.mapVariants.empty()) {
        object["mapVariants"] = WriteMapVariants(shared.mapVariants);
    }
    if (!shared.randomVariants.empty()) {
        object["randomVariants"] = WriteRandomVariants(shared.randomVariants);
    }
    WriteMonsterSetup(object, shared.setup);

    std::vector<const MonsterDefinition*> entries;
    for (const auto& entry : group.numbers) {
        entries.push_back(&entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MonsterDefinition* a, const MonsterDefinition* b) { return a->number < b->number; });
    auto numbers = JsonValue::array();
    for (const MonsterDefinition* entry : entries) {
        JsonValue own = JsonValue::object();
        own["number"] = entry->number;
        if (!entry->maps.empty()) {
            own["maps"] = Maps::WriteMapRefs(entry->maps);
        }
        for (const MonsterValueField field : GetMonsterEntryValueFields()) {
            if (!HasSameValue(*entry, shared, field)) {
                WriteOwnValue(own, *entry, field);
            }
        }
        WriteMonsterSetupDifferences(own, shared.setup, entry->setup);
        numbers.push_back(std::move(own));
    }
    object["numbers"] = std::move(numbers);
    return object;
}

std::int32_t SmallestNumber(const MonsterGroup& group)
{
    std::int32_t smallest = group.numbers.front().number;
    for (const auto& entry : group.numbers) {
        smallest = std::min(smallest, entry.number);
    }
    return smallest;
}

std::string WriteFile(std::span<const MonsterGroup> groups, const UnknownMonsterLook* look,
                      const MonsterTalkTexts* talkTexts)
{
    JsonValue root = JsonValue::object();
    root["formatVersion"] = 2;
    if (look != nullptr) {
        JsonValue object = JsonValue::object();
        object["model"] = look->model;
        object["scale"] = Json::WriteFloat(look->scale);
        object["glow"] = JsonValue::array(
            {Json::WriteFloat(look->glow[0]), Json::WriteFloat(look->glow[1]), Json::WriteFloat(look->glow[2])});
        object["marks"] = look->marks;
        object["messageSeconds"] = look->messageSeconds;
        auto reasons = JsonValue::array();
        if (look->noEntry) {
            reasons.push_back("noEntry");
        }
        if (look->noModel) {
            reasons.push_back("noModel");
        }
        if (look->missingFile) {
            reasons.push_back("missingFile");
        }
        object["for"] = std::move(reasons);
        root["unknownMonsters"] = std::move(object);
    }
    if (talkTexts != nullptr && !talkTexts->empty()) {
        JsonValue sets = JsonValue::object();
        const auto keys = GetAltarContractTextKeys();
        for (const auto& [name, contract] : *talkTexts) {
            JsonValue set = JsonValue::object();
            const auto texts = AltarContractTexts(contract);
            for (std::size_t k = 0; k < keys.size(); ++k) {
                set[keys[k]] = Items::Json::WriteLocalizedString(*texts[k]);
            }
            sets[name] = std::move(set);
        }
        root["talkTexts"] = std::move(sets);
    }
    std::vector<const MonsterGroup*> ordered;
    for (const auto& group : groups) {
        if (!group.numbers.empty()) {
            ordered.push_back(&group);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const MonsterGroup* a, const MonsterGroup* b) {
        return SmallestNumber(*a) < SmallestNumber(*b);
    });
    auto monsters = JsonValue::array();
    for (const MonsterGroup* group : ordered) {
        monsters.push_back(WriteGroup(*group));
    }
    root["monsters"] = std::move(monsters);

    std::string text = Items::Json::PrintDocument(root);
    for (const char* key : {"name", "monsterSkills", "skills"}) {
        text = Items::Json::PutObjectsOnOneLine(text, key);
    }
    for (const char* key : {"otherwise", "maps", "glow", "for"}) {
        text = Items::Json::PutListsOnOneLine(text, key);
    }
    for (const char* key : {"randomVariants", "numbers"}) {
        text = Items::Json::PutListEntriesOnOneLine(text, key);
    }
    text += '\n';
    return text;
}

}  // namespace

std::string WriteMonstersJson(std::span<const MonsterGroup> groups, const UnknownMonsterLook& look,
                              const MonsterTalkTexts& talkTexts)
{
    return WriteFile(groups, &look, &talkTexts);
}

std::string WriteMonstersJson(std::span<const MonsterGroup> groups)
{
    return WriteFile(groups, nullptr, nullptr);
}

std::string WriteMonstersJson(std::span<const MonsterDefinition> definitions)
{
    const auto groups = MakeOneNumberGroups(definitions);
    return WriteFile(groups, nullptr, nullptr);
}

}  // namespace Data::Monsters
