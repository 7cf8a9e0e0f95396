// Attack objects, map variants and random variants of the monster file.

#include <algorithm>

#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterFile/Internal/MonsterFileIssues.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSetupFields.h"
#include "Data/Monsters/MonsterSoundIds.h"

namespace Data::Monsters::MonsterFile {
namespace {

using Items::ItemDataIssueSeverity;

constexpr std::int32_t kHighestSkill = 65534;

std::optional<std::int32_t> ReadSkillNumber(const std::string& text)
{
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    if (number > kHighestSkill) {
        return std::nullopt;
    }
    return number;
}

bool ReadAttackEntries(const JsonValue& attacks, const char* key, const std::string& place, std::int32_t number,
                       std::vector<std::pair<std::int32_t, std::int32_t>>& list, IssueList& issues)
{
    const auto found = attacks.find(key);
    if (found == attacks.end()) {
        return true;
    }
    const std::string keyPlace = place + "." + key;
    if (!found->is_object()) {
        issues.Add(keyPlace, "must be an object of skill numbers and animations", number);
        return false;
    }
    bool ok = true;
    for (const auto& [text, value] : found->items()) {
        const auto skill = ReadSkillNumber(text);
        if (!skill) {
            issues.Add(keyPlace + "." + text,
                       "must be a skill number from 0 to " + std::to_string(kHighestSkill) + ", without leading zeros",
                       number);
            ok = false;
            continue;
        }
        const auto action = ReadAttackAnimation(value);
        if (!action) {
            issues.Add(keyPlace + "." + text, "must be an animation (attack1, shock, appear, ...) or none", number);
            ok = false;
            continue;
        }
        list.emplace_back(*skill, *action);
    }
    std::sort(list.begin(), list.end());
    return ok;
}

bool ReadOtherwise(const JsonValue& value, MonsterAttacks& attacks)
{
    if (value.is_string() && value.get_ref<const std::string&>() == "generic") {
        attacks.generic = true;
        return true;
    }
    if (const auto action = ReadAttackAnimation(value)) {
        attacks.otherwise = {*action};
        return true;
    }
    if (!value.is_array() || value.size() < 2) {
        return false;
    }
    std::vector<std::int32_t> actions;
    for (const auto& element : value) {
        const auto action = ReadAttackAnimation(element);
        if (!action) {
            return false;
        }
        actions.push_back(*action);
    }
    attacks.otherwise = std::move(actions);
    return true;
}

}  // namespace

std::optional<std::int32_t> ReadAttackAnimation(const JsonValue& value)
{
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text == "none") {
        return kNoMonsterAction;
    }
    return FindMonsterAnimation(text);
}

bool ReadAttacks(const JsonValue& object, const std::string& place, std::int32_t number,
                 std::optional<MonsterAttacks>& attacks, IssueList& issues)
{
    const auto found = object.find("attacks");
    if (found == object.end()) {
        return true;
    }
    const JsonValue& value = *found;
    if (!value.is_object()) {
        issues.Add(place, "must be an object", number);
        return false;
    }
    MonsterAttacks result;
    bool ok = ReadAttackEntries(value, "monsterSkills", place, number, result.monsterSkills, issues);
    ok = ReadAttackEntries(value, "skills", place, number, result.skills, issues) && ok;
    if (value.contains("otherwise") && value.contains("otherwiseRandom")) {
        issues.Add(place, "has otherwise or otherwiseRandom, not both", number);
        ok = false;
    }
    if (const auto otherwise = value.find("otherwise"); otherwise != value.end() && !ReadOtherwise(*otherwise, result)) {
        issues.Add(place + ".otherwise",
                   "must be an animation (attack1, shock, appear, ...), none, generic or a list of two or more "
                   "animations played in turn",
                   number);
        ok = false;
    }
    if (const auto random = value.find("otherwiseRandom"); random != value.end()) {
        std::optional<MonsterAttackRandom> mode;
        if (random->is_string()) {
            mode = FindMonsterAttackRandom(random->get_ref<const std::string&>());
        }
        if (mode) {
            result.otherwiseRandom = mode;
        } else {
            issues.Add(place + ".otherwiseRandom", "must be rand, randFps or bali", number);
            ok = false;
        }
    }
    if (const auto clear = value.find("clearSkill"); clear != value.end()) {
        std::optional<MonsterSkillClear> mode;
        if (clear->is_string()) {
            mode = FindMonsterSkillClear(clear->get_ref<const std::string&>());
        }
        if (mode) {
            result.clearSkill = *mode;
        } else {
            issues.Add(place + ".clearSkill", "must be never, onMatch, onNoMatch, always or afterAttack", number);
            ok = false;
        }
    }
    if (const auto sound = value.find("sound"); sound != value.end()) {
        if (sound->is_string() && FindMonsterSoundId(sound->get_ref<const std::string&>())) {
            result.sound = sound->get<std::string>();
        } else {
            issues.Add(place + ".sound", "must be a SOUND_ id that the monster data can name", number);
            ok = false;
        }
    }
    if (const auto atMonster = value.find("soundAtMonster"); atMonster != value.end()) {
        if (atMonster->is_boolean()) {
            result.soundAtMonster = atMonster->get<bool>();
        } else {
            issues.Add(place + ".soundAtMonster", "must be true or false", number);
            ok = false;
        }
    }
    static const KeySet kKnown{"monsterSkills", "skills", "otherwise", "otherwiseRandom",
                               "clearSkill",    "sound",  "soundAtMonster"};
    for (const auto& [key, member] : value.items()) {
        if (!kKnown.contains(key)) {
            issues.Add(ItemDataIssueSeverity::Warning, place + " " + key, "unknown field, ignored", number);
        }
    }
    if (ok) {
        attacks = std::move(result);
    }
    return ok;
}

bool ReadMapVariants(const JsonValue& object, std::int32_t number, std::vector<MonsterMapVariant>& variants,
                     IssueList& issues)
{
    const auto found = object.find("mapVariants");
    if (found == object.end()) {
        return true;
    }
    const std::string place = MonsterField(number, "mapVariants");
    if (!found->is_array()) {
        issues.Add(place, "must be a list of map variants", number);
        return false;
    }
    static const KeySet kKnown = [] {
        KeySet keys{"maps", "model", "attacks"};
        AddMonsterSetupKeys(keys);
        return keys;
    }();
    bool result = true;
    std::vector<Maps::MapRef> named;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto& member = (*found)[i];
        const std::string variantPlace = place + "[" + std::to_string(i) + "]";
        if (!member.is_object()) {
            issues.Add(variantPlace, "must be an object with maps and the fields it changes", number);
            result = false;
            continue;
        }
        MonsterMapVariant variant;
        bool ok = true;
        const auto maps = member.find("maps");
        if (maps == member.end() || (maps->is_array() && maps->empty())) {
            issues.Add(variantPlace + ".maps", "must be a list of one or more maps", number);
            ok = false;
        } else if (!Maps::ReadMapRefs(*maps, variantPlace + ".maps", variant.maps, issues.MapReport(number))) {
            ok = false;
        }
        for (const auto& ref : variant.maps) {
            const auto earlier = std::find_if(named.begin(), named.end(),
                                              [&ref](const Maps::MapRef& other) { return Maps::Overlaps(other, ref); });
            if (earlier != named.end()) {
                issues.Add(variantPlace + ".maps",
                           "names " + DescribeMapRef(ref) + ", which an earlier map variant names (" +
                               DescribeMapRef(*earlier) + ")",
                           number);
                ok = false;
            }
        }
        named.insert(named.end(), variant.maps.begin(), variant.maps.end());
        if (const auto model = member.find("model"); model != member.end()) {
            if (model->is_string() && FindMonsterModelReference(model->get_ref<const std::string&>())) {
                variant.model = model->get<std::string>();
            } else {
                issues.Add(variantPlace + ".model", "must be a model, as the monster's model names one", number);
                ok = false;
            }
        }
        ok = ReadAttacks(member, variantPlace + ".attacks", number, variant.attacks, issues) && ok;
        for (const auto& row : GetMonsterSetupFields()) {
            const auto key = member.find(row.key);
            if (key != member.end() && key->is_null()) {
                issues.Add(variantPlace + "." + std::string(row.key),
                           "must be a value: a map variant changes a field, it does not clear it", number);
                ok = false;
            }
        }
        ok = ReadMonsterSetup(member, variantPlace + ".", variant.setup, issues.ForMonster(number)) && ok;
        if (ok && !variant.model && !variant.attacks) {
            bool changes = false;
            for (const auto& row : GetMonsterSetupFields()) {
                changes = changes || row.isSet(variant.setup);
            }
            if (!changes) {
                issues.Add(ItemDataIssueSeverity::Warning, variantPlace,
                           "changes nothing: it has no model, attacks or setup field", number);
            }
        }
        for (const auto& [key, value] : member.items()) {
            if (!kKnown.contains(key)) {
                issues.Add(ItemDataIssueSeverity::Warning, variantPlace + " " + key, "unknown field, ignored", number);
            }
        }
        if (ok) {
            variants.push_back(std::move(variant));
        } else {
            result = false;
        }
    }
    return result;
}

bool ReadRandomVariants(const JsonValue& object, const MonsterDefinition& definition,
                        std::vector<MonsterRandomVariant>& variants, IssueList& issues)
{
    const auto found = object.find("randomVariants");
    if (found == object.end()) {
        return true;
    }
    const std::int32_t number = definition.number;
    const std::string place = MonsterField(number, "randomVariants");
    if (!found->is_array()) {
        issues.Add(place, "must be a list of random variants", number);
        return false;
    }
    bool result = true;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto& member = (*found)[i];
        const std::string variantPlace = place + "[" + std::to_string(i) + "]";
        const JsonValue* model = nullptr;
        if (member.is_object()) {
            const auto it = member.find("model");
            if (it != member.end() && it->is_string() && FindMonsterModelReference(it->get_ref<const std::string&>())) {
                model = &*it;
            }
        }
        if (model == nullptr) {
            issues.Add(variantPlace + ".model", "must be the model of the look, as the monster's model names one",
                       number);
            result = false;
            continue;
        }
        MonsterRandomVariant variant;
        variant.model = model->get<std::string>();
        const bool repeated =
            variant.model == definition.model ||
            std::any_of(variants.begin(), variants.end(),
                        [&variant](const MonsterRandomVariant& other) { return other.model == variant.model; });
        if (repeated) {
            issues.Add(variantPlace + ".model", variant.model + " is the entry's model or another variant's", number);
            result = false;
            continue;
        }
        std::string soundSet;
        if (!ReadSoundSet(member, variantPlace + ".soundSet", number, soundSet, issues)) {
            result = false;
            continue;
        }
        if (member.contains("soundSet")) {
            variant.soundSet = std::move(soundSet);
        }
        if (const auto equipment = member.find("equipment"); equipment != member.end()) {
            MonsterEquipment read;
            if (!ReadMonsterEquipment(*equipment, variantPlace + ".equipment", read, issues.ForMonster(number))) {
                result = false;
                continue;
            }
            variant.equipment = std::move(read);
        }
        static const KeySet kKnown{"model", "soundSet", "equipment"};
        for (const auto& [key, value] : member.items()) {
            if (!kKnown.contains(key)) {
                issues.Add(ItemDataIssueSeverity::Warning, variantPlace + " " + key, "unknown field, ignored", number);
            }
        }
        variants.push_back(std::move(variant));
    }
    return result;
}

}  // namespace Data::Monsters::MonsterFile
