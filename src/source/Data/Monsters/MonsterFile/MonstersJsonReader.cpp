// The top level of the monster file: version, look, talk text sets, the
// walk over the entries, repeated numbers and the talk step check.

#include <set>

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterFile/Internal/MonsterFileIssues.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/MonsterValueFields.h"

namespace Data::Monsters {
namespace {

using Items::ItemDataIssueSeverity;
using MonsterFile::IssueList;
using MonsterFile::JsonValue;

constexpr int kHighestVersion = 2;
constexpr std::int64_t kLongestMessageSeconds = 3600;

void ReadLook(const JsonValue& value, UnknownMonsterLook& look, IssueList& issues)
{
    if (!value.is_object()) {
        issues.Add("unknownMonsters", "must be an object: model, scale, glow, marks, messageSeconds, for", -1);
        return;
    }
    if (const auto model = value.find("model"); model != value.end()) {
        if (!model->is_string()) {
            issues.Add("unknownMonsters.model", "must be a model, as a monster's model names one", -1);
        } else if (!FindMonsterModelReference(model->get_ref<const std::string&>())) {
            issues.Add(ItemDataIssueSeverity::Error, "unknownMonsters.model",
                       model->get<std::string>() + " is no model: the default stays", -1);
        } else {
            look.model = model->get<std::string>();
        }
    }
    if (const auto scale = value.find("scale"); scale != value.end()) {
        const auto number = Json::ReadFloat(*scale);
        if (number && *number > 0.0F) {
            look.scale = *number;
        } else {
            issues.Add("unknownMonsters.scale", "must be a number above 0", -1);
        }
    }
    if (const auto glow = value.find("glow"); glow != value.end()) {
        bool ok = glow->is_array() && glow->size() == 3;
        std::array<float, 3> colour{};
        for (std::size_t i = 0; ok && i < 3; ++i) {
            const auto number = Json::ReadFloat((*glow)[i]);
            ok = number.has_value();
            colour[i] = number.value_or(0.0F);
        }
        if (ok) {
            look.glow = colour;
        } else {
            issues.Add("unknownMonsters.glow", "must be three numbers: [red, green, blue]", -1);
        }
    }
    if (const auto marks = value.find("marks"); marks != value.end()) {
        if (marks->is_boolean()) {
            look.marks = marks->get<bool>();
        } else {
            issues.Add("unknownMonsters.marks", "must be true or false", -1);
        }
    }
    if (const auto seconds = value.find("messageSeconds"); seconds != value.end()) {
        std::int64_t number = -1;
        if (Items::Json::ReadWholeNumber(*seconds, number) && number >= 0 && number <= kLongestMessageSeconds) {
            look.messageSeconds = static_cast<std::int32_t>(number);
        } else {
            issues.Add("unknownMonsters.messageSeconds",
                       "must be whole seconds from 0 to " + std::to_string(kLongestMessageSeconds) +
                           " (0: only when it appears)",
                       -1);
        }
    }
    if (const auto reasons = value.find("for"); reasons != value.end()) {
        bool texts = reasons->is_array();
        for (std::size_t i = 0; texts && i < reasons->size(); ++i) {
            texts = (*reasons)[i].is_string();
        }
        if (!texts) {
            issues.Add("unknownMonsters.for", "must be a list of noEntry, noModel and missingFile", -1);
        } else {
            look.noEntry = look.noModel = look.missingFile = false;
            for (const auto& reason : *reasons) {
                const auto& text = reason.get_ref<const std::string&>();
                if (text == "noEntry") {
                    look.noEntry = true;
                } else if (text == "noModel") {
                    look.noModel = true;
                } else if (text == "missingFile") {
                    look.missingFile = true;
                } else {
                    issues.Add(ItemDataIssueSeverity::Error, "unknownMonsters.for",
                               text + " is not noEntry, noModel or missingFile", -1);
                }
            }
        }
    }
    static const std::set<std::string, std::less<>> kKnown{"model", "scale", "glow", "marks", "messageSeconds", "for"};
    for (const auto& [key, member] : value.items()) {
        if (!kKnown.contains(key)) {
            issues.Add(ItemDataIssueSeverity::Warning, "unknownMonsters " + key, "unknown field, ignored", -1);
        }
    }
}

void ReadTalkTexts(const JsonValue& value, MonsterTalkTexts& talkTexts, IssueList& issues)
{
    if (!value.is_object()) {
        issues.Add("talkTexts", "must be an object of talk text sets by name", -1);
        return;
    }
    const auto keys = GetAltarContractTextKeys();
    for (const auto& [name, set] : value.items()) {
        const std::string setPlace = "talkTexts." + name;
        MonsterAltarContract contract;
        if (!set.is_object()) {
            issues.Add(setPlace,
                       "must be an object of its texts: canContract, proceed, onMount, needGuardian, destroyed, ongoing",
                       -1);
            talkTexts.emplace(name, contract);
            continue;
        }
        const auto texts = AltarContractTexts(contract);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const std::string textPlace = setPlace + "." + keys[k];
            const auto found = set.find(keys[k]);
            if (found == set.end()) {
                issues.Add(textPlace, "missing", -1);
            } else if (found->is_string()) {
                texts[k]->Set(NeutralLocale, found->get<std::string>());
            } else if (found->is_object()) {
                for (const auto& [code, text] : found->items()) {
                    if (text.is_string()) {
                        texts[k]->Set(code, text.get<std::string>());
                    } else {
                        issues.Add(textPlace + "." + code, "must be a text", -1);
                    }
                }
            } else {
                issues.Add(textPlace, "must be a text or an object of texts by language", -1);
            }
        }
        for (const auto& [key, member] : set.items()) {
            bool known = false;
            for (const char* textKey : keys) {
                known = known || key == textKey;
            }
            if (!known) {
                issues.Add(ItemDataIssueSeverity::Warning, setPlace + " " + key, "unknown field, ignored", -1);
            }
        }
        talkTexts.emplace(name, std::move(contract));
    }
}

void CheckSetup(const MonsterSetup& setup, std::int32_t number, const std::string& prefix,
                const MonsterTalkTexts& talkTexts, std::set<std::string>& reported, IssueList& issues)
{
    for (std::size_t k = 0; k < setup.onTalk.size(); ++k) {
        const auto& step = setup.onTalk[k];
        if (step.kind != MonsterTalkBlockKind::DizovezAltarContract || talkTexts.contains(step.dizovezAltarContract)) {
            continue;
        }
        std::string place =
            MonsterFile::MonsterField(number, prefix + "onTalk[" + std::to_string(k) + "].dizovezAltarContract");
        if (reported.insert(place).second) {
            issues.Add(std::move(place), "names " + step.dizovezAltarContract + ", which talkTexts does not have",
                       number);
        }
    }
}

void CheckTalkTextNames(std::span<const MonsterGroup> groups, const MonsterTalkTexts& talkTexts, IssueList& issues)
{
    std::set<std::string> reported;
    for (const auto& definition : CollectNumberEntries(groups)) {
        const auto check = [&](const MonsterSetup& setup, const std::string& prefix) {
            CheckSetup(setup, definition.number, prefix, talkTexts, reported, issues);
            for (std::size_t j = 0; j < setup.stateVariants.size(); ++j) {
                CheckSetup(setup.stateVariants[j].setup, definition.number,
                           prefix + "stateVariants[" + std::to_string(j) + "].", talkTexts, reported, issues);
            }
        };
        check(definition.setup, "");
        for (std::size_t i = 0; i < definition.mapVariants.size(); ++i) {
            check(definition.mapVariants[i].setup, "mapVariants[" + std::to_string(i) + "].");
        }
    }
}

}  // namespace

void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      UnknownMonsterLook& look, MonsterTalkTexts& talkTexts,
                      std::vector<Items::ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, kHighestVersion, document, issues)) {
        return;
    }
    IssueList list(file, issues);
    static const std::set<std::string, std::less<>> kKnown{"formatVersion", "unknownMonsters", "talkTexts",
                                                           "monsters"};
    for (const auto& [key, value] : document.items()) {
        if (!kKnown.contains(key)) {
            list.Add(ItemDataIssueSeverity::Warning, key, "unknown field, ignored", -1);
        }
    }
    if (const auto found = document.find("unknownMonsters"); found != document.end()) {
        ReadLook(*found, look, list);
    }
    talkTexts.clear();
    if (const auto found = document.find("talkTexts"); found != document.end()) {
        ReadTalkTexts(*found, talkTexts, list);
    }
    const auto monsters = document.find("monsters");
    if (monsters == document.end() || !monsters->is_array()) {
        list.Add("monsters", "missing or not a list of monsters", -1);
        return;
    }
    const std::int64_t version = document["formatVersion"].get<std::int64_t>();
    const std::size_t firstNew = groups.size();
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < monsters->size(); ++i) {
        const auto& entry = (*monsters)[i];
        auto group = version == 1 ? MonsterFile::ReadOneNumberEntry(entry, MonsterFile::EntryField(i), list)
                                  : MonsterFile::ReadMonster(entry, MonsterFile::EntryField(i), list);
        if (!group) {
            continue;
        }
        std::vector<MonsterDefinition> kept;
        for (auto& definition : group->numbers) {
            if (!seen.insert(definition.number).second) {
                list.Add(MonsterFile::MonsterField(definition.number, "number"), "is in the list more than once",
                         definition.number);
                continue;
            }
            kept.push_back(std::move(definition));
        }
        group->numbers = std::move(kept);
        if (!group->numbers.empty()) {
            groups.push_back(std::move(*group));
        }
    }
    CheckTalkTextNames(std::span(groups).subspan(firstNew), talkTexts, list);
}

void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      UnknownMonsterLook& look, std::vector<Items::ItemDataIssue>& issues)
{
    MonsterTalkTexts talkTexts;
    ReadMonstersJson(text, file, groups, look, talkTexts, issues);
}

void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      std::vector<Items::ItemDataIssue>& issues)
{
    UnknownMonsterLook look;
    ReadMonstersJson(text, file, groups, look, issues);
}

void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterDefinition>& definitions,
                      std::vector<Items::ItemDataIssue>& issues)
{
    std::vector<MonsterGroup> groups;
    ReadMonstersJson(text, file, groups, issues);
    for (auto& definition : CollectNumberEntries(groups)) {
        definitions.push_back(std::move(definition));
    }
}

}  // namespace Data::Monsters
