// One entry of the "monsters" list: format 1 (one number) and format 2
// (numbers sharing values).

#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterFile/Internal/MonsterFileIssues.h"
#include "Data/Monsters/MonsterKind.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSetupFields.h"

namespace Data::Monsters::MonsterFile {
namespace {

constexpr std::int64_t kHighestNumber = 1023;

std::string SetupPrefix(std::int32_t number)
{
    return "monster " + std::to_string(number) + " ";
}

std::optional<std::int32_t> ReadMonsterNumber(const JsonValue& object, const std::string& place, IssueList& issues)
{
    const auto found = object.find("number");
    std::optional<std::int32_t> number;
    if (found != object.end()) {
        number = Json::ReadWholeIn(*found, 0, kHighestNumber);
    }
    if (!number) {
        issues.Add(place + ".number", "missing or not a whole number from 0 to " + std::to_string(kHighestNumber),
                   -1);
    }
    return number;
}

bool ReadNames(const JsonValue& object, std::int32_t number, LocalizedString& names, IssueList& issues)
{
    const auto found = object.find("name");
    if (found == object.end()) {
        issues.Add(MonsterField(number, "name"), "missing", number);
        return false;
    }
    if (found->is_string()) {
        names.Set(NeutralLocale, found->get<std::string>());
        return true;
    }
    if (!found->is_object()) {
        issues.Add(MonsterField(number, "name"), "must be a text or an object of texts by language", number);
        return false;
    }
    bool ok = true;
    for (const auto& [code, text] : found->items()) {
        if (text.is_string()) {
            names.Set(code, text.get<std::string>());
        } else {
            issues.Add(MonsterField(number, "name." + code), "must be a text", number);
            ok = false;
        }
    }
    return ok;
}

bool ReadKind(const JsonValue& object, std::int32_t number, MonsterKind& kind, IssueList& issues)
{
    const auto found = object.find("kind");
    std::optional<MonsterKind> read;
    if (found != object.end() && found->is_string()) {
        read = FindMonsterKind(found->get_ref<const std::string&>());
    }
    if (!read) {
        issues.Add(MonsterField(number, "kind"), "missing or not monster, npc, trap or other", number);
        return false;
    }
    kind = *read;
    return true;
}

bool ReadModel(const JsonValue& object, std::int32_t number, std::string& model, IssueList& issues)
{
    const auto found = object.find("model");
    if (found == object.end()) {
        return true;
    }
    if (found->is_string() && FindMonsterModelReference(found->get_ref<const std::string&>())) {
        model = found->get<std::string>();
        return true;
    }
    issues.Add(MonsterField(number, "model"),
               "must be a model of the model list (MONSTER_MODEL_..., MODEL_...), player, MODEL_WARCRAFT, MODEL_BALL "
               "or mapObject <number>",
               number);
    return false;
}

bool ReadSharedValues(const JsonValue& object, std::int32_t number, MonsterDefinition& definition,
                      IssueList& issues)
{
    definition.number = number;
    bool ok = ReadNames(object, number, definition.name, issues);
    ok = ReadKind(object, number, definition.kind, issues) && ok;
    ok = ReadModel(object, number, definition.model, issues) && ok;
    ok = ReadAttacks(object, MonsterField(number, "attacks"), number, definition.attacks, issues) && ok;
    ok = ReadMapVariants(object, number, definition.mapVariants, issues) && ok;
    ok = ReadSoundSet(object, MonsterField(number, "soundSet"), number, definition.soundSet, issues) && ok;
    ok = ReadRandomVariants(object, definition, definition.randomVariants, issues) && ok;
    ok = ReadMonsterSetup(object, SetupPrefix(number), definition.setup, issues.ForMonster(number)) && ok;
    return ok;
}

KeySet KeysWithSetup(std::initializer_list<const char*> keys)
{
    KeySet set;
    for (const char* key : keys) {
        set.emplace(key);
    }
    AddMonsterSetupKeys(set);
    return set;
}

bool ReadOwnValues(const JsonValue& object, std::int32_t number, MonsterDefinition& definition, IssueList& issues)
{
    bool ok = true;
    if (object.contains("name")) {
        LocalizedString names;
        ok = ReadNames(object, number, names, issues);
        definition.name = std::move(names);
    }
    if (object.contains("kind")) {
        ok = ReadKind(object, number, definition.kind, issues) && ok;
    }
    bool modelOk = true;
    if (HasEmptyText(object, "model")) {
        definition.model.clear();
    } else {
        modelOk = ReadModel(object, number, definition.model, issues);
    }
    if (HasEmptyText(object, "soundSet")) {
        definition.soundSet.clear();
    } else if (!ReadSoundSet(object, MonsterField(number, "soundSet"), number, definition.soundSet, issues)) {
        modelOk = false;
    }
    const auto attacks = object.find("attacks");
    if (attacks != object.end() && attacks->is_null()) {
        definition.attacks.reset();
    } else {
        ok = ReadAttacks(object, MonsterField(number, "attacks"), number, definition.attacks, issues) && ok;
    }
    ok = modelOk && ok;
    bool listsOk = true;
    if (object.contains("mapVariants")) {
        definition.mapVariants.clear();
        listsOk = ReadMapVariants(object, number, definition.mapVariants, issues);
    }
    if (object.contains("randomVariants")) {
        definition.randomVariants.clear();
        listsOk = ReadRandomVariants(object, definition, definition.randomVariants, issues) && listsOk;
    }
    if (const auto maps = object.find("maps"); maps != object.end()) {
        definition.maps.clear();
        ok = Maps::ReadMapRefs(*maps, MonsterField(number, "maps"), definition.maps, issues.MapReport(number)) && ok;
    }
    ok = listsOk && ok;
    ok = ReadMonsterSetup(object, SetupPrefix(number), definition.setup, issues.ForMonster(number)) && ok;
    for (const auto& variant : definition.randomVariants) {
        if (variant.model == definition.model) {
            issues.Add(MonsterField(number, "randomVariants"), definition.model + " is the entry's model and a variant's",
                       number);
            ok = false;
            break;
        }
    }
    static const KeySet kKnown = KeysWithSetup(
        {"number", "maps", "name", "kind", "model", "soundSet", "attacks", "mapVariants", "randomVariants"});
    WarnAboutUnknownMonsterKeys(object, kKnown, number, issues);
    return ok;
}

}  // namespace

std::optional<MonsterGroup> ReadOneNumberEntry(const JsonValue& element, const std::string& place,
                                               IssueList& issues)
{
    if (!element.is_object()) {
        issues.Add(place, "must be an object", -1);
        return std::nullopt;
    }
    const auto number = ReadMonsterNumber(element, place, issues);
    if (!number) {
        return std::nullopt;
    }
    MonsterDefinition definition;
    const bool ok = ReadSharedValues(element, *number, definition, issues);
    static const KeySet kKnown =
        KeysWithSetup({"number", "name", "kind", "model", "soundSet", "attacks", "mapVariants", "randomVariants"});
    WarnAboutUnknownMonsterKeys(element, kKnown, *number, issues);
    if (!ok) {
        return std::nullopt;
    }
    MonsterGroup group;
    group.numbers.push_back(definition);
    group.sharedValues = std::move(definition);
    return group;
}

std::optional<MonsterGroup> ReadMonster(const JsonValue& element, const std::string& place, IssueList& issues)
{
    if (!element.is_object()) {
        issues.Add(place, "must be an object", -1);
        return std::nullopt;
    }
    const auto numbers = element.find("numbers");
    if (numbers == element.end() || !numbers->is_array() || numbers->empty()) {
        issues.Add(place + ".numbers", "missing or not a list of one or more numbers", -1);
        return std::nullopt;
    }
    std::vector<std::pair<std::int32_t, const JsonValue*>> remembered;
    for (std::size_t j = 0; j < numbers->size(); ++j) {
        const auto& member = (*numbers)[j];
        const std::string memberPlace = place + ".numbers[" + std::to_string(j) + "]";
        if (!member.is_object()) {
            issues.Add(memberPlace, "must be an object with the number and its own values", -1);
            continue;
        }
        if (const auto number = ReadMonsterNumber(member, memberPlace, issues)) {
            remembered.emplace_back(*number, &member);
        }
    }
    if (remembered.empty()) {
        return std::nullopt;
    }
    const std::int32_t first = remembered.front().first;
    MonsterGroup group;
    const bool sharedOk = ReadSharedValues(element, first, group.sharedValues, issues);
    static const KeySet kKnown =
        KeysWithSetup({"name", "kind", "model", "soundSet", "attacks", "mapVariants", "randomVariants", "numbers"});
    WarnAboutUnknownMonsterKeys(element, kKnown, first, issues);
    if (!sharedOk) {
        return std::nullopt;
    }
    for (const auto& [number, object] : remembered) {
        MonsterDefinition definition = group.sharedValues;
        definition.number = number;
        if (ReadOwnValues(*object, number, definition, issues)) {
            group.numbers.push_back(std::move(definition));
        }
    }
    if (group.numbers.empty()) {
        return std::nullopt;
    }
    return group;
}

}  // namespace Data::Monsters::MonsterFile
