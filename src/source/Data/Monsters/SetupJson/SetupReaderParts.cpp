// Equipment and items, gates, hooks, talk levels and tile facings.

#include <string>

#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/SetupJson/Internal/SetupReader.h"

namespace Data::Monsters::SetupReading {

void Reader::Equipment(const JsonValue& value, const std::string& place, MonsterEquipment& equipment)
{
    if (!value.is_object()) {
        Fatal(place, "must be an object of weapons and armor");
        return;
    }
    equipment = MonsterEquipment{};
    if (const auto weapons = value.find("weapons"); weapons != value.end()) {
        if (weapons->is_array() && weapons->size() <= 2) {
            for (std::size_t i = 0; i < weapons->size(); ++i) {
                const auto& element = (*weapons)[i];
                if (!element.is_null()) {
                    equipment.weapons[i] = Item(element, Member(place, "weapons") + "[" + std::to_string(i) + "]");
                }
            }
        } else {
            Fatal(Member(place, "weapons"), "must be a list of up to two items (null for an empty hand)");
        }
    }
    const std::pair<std::string_view, std::optional<MonsterItem>*> places[] = {
        {"helm", &equipment.helm},   {"armor", &equipment.armor}, {"pants", &equipment.pants},
        {"gloves", &equipment.gloves}, {"boots", &equipment.boots}, {"wings", &equipment.wings},
        {"helper", &equipment.helper},
    };
    for (const auto& [key, target] : places) {
        const auto found = value.find(key);
        if (found != value.end() && !found->is_null()) {
            *target = Item(*found, Member(place, key));
        }
    }
    static constexpr std::string_view kKnown[] = {"weapons", "helm",  "armor", "pants",
                                                  "gloves",  "boots", "wings", "helper"};
    WarnUnknown(value, place, kKnown);
}

std::optional<MonsterItem> Reader::Item(const JsonValue& value, const std::string& place)
{
    if (!value.is_object()) {
        Fatal(place, "must be an item: {\"group\", \"number\"} with \"level\" and \"excellent\" if any");
        return std::nullopt;
    }
    MonsterItem item;
    if (const auto part = value.find("part"); part != value.end()) {
        if (!part->is_string()) {
            Fatal(Member(place, "part"), "must be a slot as the code names it");
            return std::nullopt;
        }
        item.part = part->get<std::string>();
        if (!FindMonsterBodyPartSlot(item.part)) {
            Error(Member(place, "part"), item.part + " is not a part model or player body slot");
        }
        static constexpr std::string_view kKnown[] = {"part"};
        WarnUnknown(value, place, kKnown);
        return item;
    }
    struct Number {
        std::string_view key;
        std::int64_t max;
        bool required;
        std::int32_t* target;
    };
    const Number numbers[] = {
        {"group", 15, true, &item.group},
        {"number", 511, true, &item.number},
        {"level", 15, false, &item.level},
        {"excellent", 255, false, &item.excellent},
    };
    for (const auto& number : numbers) {
        const auto found = value.find(number.key);
        if (found == value.end()) {
            if (number.required) {
                Fatal(Member(place, number.key), "missing");
            }
            continue;
        }
        const auto read = Json::ReadWholeIn(*found, 0, number.max);
        if (!read) {
            Fatal(Member(place, number.key), Json::RangeText(0, number.max));
            continue;
        }
        *number.target = *read;
    }
    if (const auto look = value.find("mountLook"); look != value.end()) {
        if (look->is_string()) {
            const auto& text = look->get_ref<const std::string&>();
            item.mountLook = text == "normal" ? std::string() : text;
            if (!FindMountLook(item.mountLook)) {
                Error(Member(place, "mountLook"), text + " is not a horse look");
            }
        } else {
            Fatal(Member(place, "mountLook"), "must be a horse look: normal or zivudezevizo");
        }
    }
    static constexpr std::string_view kKnown[] = {"group", "number", "level", "excellent", "mountLook"};
    WarnUnknown(value, place, kKnown);
    return item;
}

void Reader::Gate(const JsonValue& value, const std::string& place, std::optional<MonsterGate>& target)
{
    if (!value.is_object()) {
        Fatal(place, "must be an object: closed, opening, open, arrival");
        return;
    }
    MonsterGate gate{"stop1", "stop2", "walk", true};
    const std::pair<std::string_view, std::string*> states[] = {
        {"closed", &gate.closed}, {"opening", &gate.opening}, {"open", &gate.open}};
    for (const auto& [key, text] : states) {
        const auto found = value.find(key);
        if (found == value.end()) {
            continue;
        }
        if (!found->is_string()) {
            Fatal(Member(place, key), "must be an animation by its name: stop1, stop2, walk, ...");
            continue;
        }
        *text = found->get<std::string>();
        if (!FindMonsterAnimation(*text)) {
            Error(Member(place, key), *text + " is not an animation's name");
        }
    }
    if (const auto arrival = value.find("arrival"); arrival != value.end()) {
        if (arrival->is_string() && arrival->get_ref<const std::string&>() == "opening") {
            gate.arrivalOpening = true;
        } else if (arrival->is_string() && arrival->get_ref<const std::string&>() == "open") {
            gate.arrivalOpening = false;
        } else {
            Fatal(Member(place, "arrival"), "must be opening (it opens again) or open (it stands open)");
        }
    }
    static constexpr std::string_view kKnown[] = {"closed", "opening", "open", "arrival"};
    WarnUnknown(value, place, kKnown);
    target = std::move(gate);
}

void Reader::Hooks(const JsonValue& value, const std::string& place, std::vector<MonsterHook>& hooks)
{
    if (!value.is_array()) {
        Fatal(place, "must be a list of hooks");
        return;
    }
    hooks.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        const std::string elementPlace = Element(place, i);
        if (!element.is_object() || !element.contains("hook") || !element["hook"].is_string()) {
            Fatal(elementPlace, "must be an object with the hook's name and its value");
            continue;
        }
        MonsterHook hook;
        hook.hook = element["hook"].get<std::string>();
        const MonsterHookKind* kind = FindMonsterHookKind(hook.hook);
        if (kind == nullptr) {
            Error(Member(elementPlace, "hook"), hook.hook + " is not a hook the maps run at spawn");
            static constexpr std::string_view kKnown[] = {"hook"};
            WarnUnknown(element, elementPlace, kKnown);
            hooks.push_back(std::move(hook));
            continue;
        }
        if (!kind->valueKey.empty()) {
            const auto found = element.find(kind->valueKey);
            if (found == element.end() || !found->is_string()) {
                Fatal(Member(elementPlace, kind->valueKey), "must be the hook's " + std::string(kind->valueKey));
                continue;
            }
            const auto& text = found->get_ref<const std::string&>();
            bool known = false;
            for (const auto name : kind->values) {
                known = known || name == text;
            }
            if (!known) {
                Error(Member(elementPlace, kind->valueKey),
                      text + " is not a " + std::string(kind->valueKey) + " the hook knows");
            }
            hook.values.emplace_back(std::string(kind->valueKey), text);
        }
        const std::string_view known[] = {"hook", kind->valueKey};
        WarnUnknown(element, elementPlace, std::span(known, kind->valueKey.empty() ? 1 : 2));
        hooks.push_back(std::move(hook));
    }
}

void Reader::TalkLevel(const JsonValue& value, const std::string& place, std::optional<MonsterTalkLevel>& target)
{
    if (!value.is_object() || !value.contains("level") || !value.contains("message")) {
        Fatal(place, "must be an object: level, message");
        return;
    }
    const auto level = Json::ReadWholeIn(value["level"], 0, 1000);
    if (!level) {
        Fatal(Member(place, "level"), Json::RangeText(0, 1000));
        return;
    }
    MonsterTalkLevel talkLevel;
    talkLevel.level = *level;
    Text(value["message"], Member(place, "message"), talkLevel.message);
    static constexpr std::string_view kKnown[] = {"level", "message"};
    WarnUnknown(value, place, kKnown);
    target = std::move(talkLevel);
}

void Reader::TileFacings(const JsonValue& value, const std::string& place, std::vector<MonsterTileFacing>& facings)
{
    if (!value.is_array()) {
        Fatal(place, "must be a list of tiles with their facing step");
        return;
    }
    facings.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        const std::string elementPlace = Element(place, i);
        if (!element.is_object() || element.empty() || element.contains("tileX") == element.contains("tileY") ||
            !element.contains("facingStep")) {
            Fatal(elementPlace, "must have a tileX or a tileY and a facingStep");
            continue;
        }
        const char* axis = element.contains("tileX") ? "tileX" : "tileY";
        const auto tile = Json::ReadWholeIn(element[axis], 0, 255);
        if (!tile) {
            Fatal(Member(elementPlace, axis), Json::RangeText(0, 255));
            continue;
        }
        std::optional<float> step;
        if (!Float(element["facingStep"], Member(elementPlace, "facingStep"), step)) {
            continue;
        }
        static constexpr std::string_view kKnown[] = {"tileX", "tileY", "facingStep"};
        WarnUnknown(element, elementPlace, kKnown);
        MonsterTileFacing facing;
        (element.contains("tileX") ? facing.tileX : facing.tileY) = *tile;
        facing.facingStep = *step;
        facings.push_back(facing);
    }
}

}  // namespace Data::Monsters::SetupReading
