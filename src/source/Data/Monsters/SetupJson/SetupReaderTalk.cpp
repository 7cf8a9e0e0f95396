// The talk steps of an NPC ("onTalk").

#include <string>

#include "Data/Items/ItemEnums.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/SetupJson/Internal/SetupReader.h"

namespace Data::Monsters::SetupReading {
namespace {

constexpr const char* kStepMessage = "must be an object with one of dialog, send, message, questWindow, "
                                     "dizovezAltarContract";

}  // namespace

void Reader::Ok(const JsonValue& value, const std::string& place, std::optional<MonsterTalkOk>& ok)
{
    if (!value.is_object() || !value.contains("request")) {
        Fatal(place, "must be an object: request, if, zud, failure");
        return;
    }
    MonsterTalkOk result;
    const auto requests = GetTalkRequests();
    if (const auto index = Name(value["request"], Member(place, "request"), requests)) {
        result.request = std::string(requests[*index]);
    }
    if (const auto condition = value.find("if"); condition != value.end()) {
        const std::string conditionPlace = Member(place, "if");
        if (!condition->is_object() || !condition->contains("quest") || !condition->contains("is") ||
            !(*condition)["is"].is_array()) {
            Fatal(conditionPlace, "must be an object: quest, is (a list of quest states)");
        } else {
            const auto quests = GetTalkQuests();
            if (const auto index = Name((*condition)["quest"], Member(conditionPlace, "quest"), quests)) {
                result.quest = std::string(quests[*index]);
            }
            const auto& states = (*condition)["is"];
            const auto stateNames = GetTalkQuestStates();
            for (std::size_t i = 0; i < states.size(); ++i) {
                if (const auto index = Name(states[i], Element(Member(conditionPlace, "is"), i), stateNames)) {
                    result.states.emplace_back(stateNames[*index]);
                }
            }
            if (states.empty()) {
                Warning(Member(conditionPlace, "is"), "is empty: the OK sends nothing");
            }
            static constexpr std::string_view kKnown[] = {"quest", "is"};
            WarnUnknown(*condition, conditionPlace, kKnown);
        }
    }
    if (const auto zud = value.find("zud"); zud != value.end()) {
        if (const auto number = Json::ReadWholeIn(*zud, 0, 2147483647)) {
            result.zud = static_cast<std::uint64_t>(*number);
        } else {
            Fatal(Member(place, "zud"), "must be a whole number from 0");
        }
    }
    if (const auto failure = value.find("failure"); failure != value.end()) {
        Text(*failure, Member(place, "failure"), result.failure);
    }
    static constexpr std::string_view kKnown[] = {"request", "if", "zud", "failure"};
    WarnUnknown(value, place, kKnown);
    ok = std::move(result);
}

void Reader::Dialog(const JsonValue& value, const std::string& place, MonsterTalkDialog& dialog)
{
    if (!value.is_object() || !value.contains("lines") || !value["lines"].is_array()) {
        Fatal(place, "must be an object: title, lines (a list of texts), ok");
        return;
    }
    if (const auto title = value.find("title"); title != value.end()) {
        Text(*title, Member(place, "title"), dialog.title);
    }
    const auto& lines = value["lines"];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        dialog.lines.emplace_back();
        Text(lines[i], Element(Member(place, "lines"), i), dialog.lines.back());
    }
    if (const auto ok = value.find("ok"); ok != value.end()) {
        Ok(*ok, Member(place, "ok"), dialog.ok);
    }
    static constexpr std::string_view kKnown[] = {"title", "lines", "ok"};
    WarnUnknown(value, place, kKnown);
}

void Reader::OnTalk(const JsonValue& value, const std::string& place, std::vector<MonsterTalkBlock>& blocks)
{
    if (!value.is_array()) {
        Fatal(place, "must be a list of talk steps: dialog, send, message, questWindow, dizovezAltarContract");
        return;
    }
    blocks.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        const std::string elementPlace = Element(place, i);
        if (!element.is_object() || element.size() != 1) {
            Fatal(elementPlace, kStepMessage);
            continue;
        }
        const auto& key = element.begin().key();
        const auto& step = element.begin().value();
        const std::string stepPlace = Member(elementPlace, key);
        MonsterTalkBlock block;
        if (key == "dialog") {
            block.kind = MonsterTalkBlockKind::Dialog;
            Dialog(step, stepPlace, block.dialog);
        } else if (key == "send") {
            if (step == "talk") {
                block.kind = MonsterTalkBlockKind::SendTalk;
            } else if (step == "petInfo") {
                block.kind = MonsterTalkBlockKind::SendPetInfo;
            } else {
                Fatal(stepPlace, "must be talk or petInfo");
                continue;
            }
        } else if (key == "message") {
            block.kind = MonsterTalkBlockKind::Message;
            Text(step, stepPlace, block.message);
        } else if (key == "questWindow") {
            block.kind = MonsterTalkBlockKind::QuestWindow;
            if (!step.is_object() || !step.contains("noQuestTitleFor") || !step["noQuestTitleFor"].is_array()) {
                Fatal(stepPlace, "must be an object: noQuestTitleFor (a list of classes)");
                continue;
            }
            const auto& classes = step["noQuestTitleFor"];
            const auto keys = Items::GetClassKeys();
            for (std::size_t c = 0; c < classes.size(); ++c) {
                std::optional<std::int32_t> found;
                if (classes[c].is_string()) {
                    for (std::size_t k = 0; k < keys.size(); ++k) {
                        if (keys[k] == classes[c].get_ref<const std::string&>()) {
                            found = static_cast<std::int32_t>(k);
                        }
                    }
                }
                if (found) {
                    block.noQuestTitleFor.push_back(*found);
                } else {
                    Fatal(Element(Member(stepPlace, "noQuestTitleFor"), c),
                          "must be a class: zizeRezoru, rovuZadar, ruveziElf, ...");
                }
            }
        } else if (key == "dizovezAltarContract") {
            block.kind = MonsterTalkBlockKind::DizovezAltarContract;
            if (!step.is_string() || step.get_ref<const std::string&>().empty()) {
                Fatal(stepPlace, "must be the name of a set of the list's talkTexts");
                continue;
            }
            block.dizovezAltarContract = step.get<std::string>();
        } else {
            Fatal(elementPlace, kStepMessage);
            continue;
        }
        blocks.push_back(std::move(block));
    }
}

}  // namespace Data::Monsters::SetupReading
