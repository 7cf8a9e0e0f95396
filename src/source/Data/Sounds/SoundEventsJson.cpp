// The reader and writer of Data/Audio/SoundEvents.json.
#include "Data/Sounds/SoundEvents.h"

#include "Audio/Ids/SoundIds.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Data::Sounds {
namespace {

using Json = nlohmann::ordered_json;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

constexpr int kHighestVersion = 1;
constexpr int kHighestNumber = 255;

const std::set<std::string, std::less<>> kEventKeys = {"event", "rules"};
const std::set<std::string, std::less<>> kRuleKeys = {"worlds", "tiles", "safeZone", "holds", "kinds", "plays"};

class EventReader {
public:
    EventReader(const std::string& file, std::vector<ItemDataIssue>& issues)
        : file_(file), issues_(issues)
    {
    }

    bool Fail(std::string field, std::string message)
    {
        Add(ItemDataIssueSeverity::Fatal, std::move(field), std::move(message));
        return false;
    }

    bool ReadNumbers(const Json& value, const std::string& field, int highest, std::vector<std::int32_t>& numbers)
    {
        if (!value.is_array()) {
            return Fail(field, "must be a list of whole numbers");
        }
        for (std::size_t k = 0; k < value.size(); ++k) {
            std::int64_t number = 0;
            if (!Items::Json::ReadWholeNumber(value[k], number) || static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(highest)) {
                return Fail(field + "[" + std::to_string(k) + "]", "must be a whole number from 0 to " + std::to_string(highest));
            }
            numbers.push_back(static_cast<std::int32_t>(number));
        }
        return true;
    }

    void Warn(const Json& object, const std::set<std::string, std::less<>>& keys, const std::string& prefix)
    {
        Items::Json::WarnAboutUnknownKeys(object, keys, prefix, [this](const std::string& field, const std::string& message) {
            Add(ItemDataIssueSeverity::Warning, field, message);
        });
    }

    bool ReadRule(const Json& value, const std::string& at, SoundEventRule& rule)
    {
        if (!value.is_object()) {
            return Fail(at, "must be an object");
        }
        if (const auto worlds = value.find("worlds"); worlds != value.end() && !ReadNumbers(*worlds, at + ".worlds", kHighestNumber, rule.worlds)) {
            return false;
        }
        if (const auto tiles = value.find("tiles"); tiles != value.end() && !ReadNumbers(*tiles, at + ".tiles", kHighestNumber, rule.tiles)) {
            return false;
        }
        if (const auto safeZone = value.find("safeZone"); safeZone != value.end()) {
            if (!safeZone->is_boolean()) {
                return Fail(at + ".safeZone", "must be true or false");
            }
            rule.safeZone = safeZone->get<bool>();
        }
        if (const auto holds = value.find("holds"); holds != value.end()) {
            const auto weapon = holds->is_string() ? FindHeldWeapon(holds->get_ref<const std::string&>()) : std::nullopt;
            if (!weapon) {
                return Fail(at + ".holds", "must be none, bow, crossbow, magicCrossbow, saberOrSpear or other");
            }
            rule.holds = weapon;
        }
        if (const auto kinds = value.find("kinds"); kinds != value.end()) {
            if (!kinds->is_array()) {
                return Fail(at + ".kinds", "must be a list of click kinds");
            }
            for (std::size_t k = 0; k < kinds->size(); ++k) {
                const Json& kind = (*kinds)[k];
                if (!kind.is_string() || !IsClickKindWord(kind.get_ref<const std::string&>()) ||
                    std::find(rule.kinds.begin(), rule.kinds.end(), kind.get_ref<const std::string&>()) != rule.kinds.end()) {
                    return Fail(at + ".kinds[" + std::to_string(k) + "]", "must be a click kind, once (lower-case letters, digits and -)");
                }
                rule.kinds.push_back(kind.get<std::string>());
            }
        }
        const auto plays = value.find("plays");
        if (plays == value.end() || !plays->is_array() || plays->empty()) {
            return Fail(at + ".plays", "must be a list of one SOUND_ id or more");
        }
        for (std::size_t k = 0; k < plays->size(); ++k) {
            const Json& play = (*plays)[k];
            const auto id = play.is_string() ? Audio::SoundIds::Find(play.get_ref<const std::string&>()) : std::nullopt;
            if (!id) {
                return Fail(at + ".plays[" + std::to_string(k) + "]", "must be a SOUND_ id of the game");
            }
            rule.plays.push_back(play.get<std::string>());
            rule.sounds.push_back(*id);
        }
        Warn(value, kRuleKeys, at + ".");
        return true;
    }

    bool ReadEvent(const Json& value, const std::string& at, SoundEvent& event)
    {
        const auto name = value.is_object() ? value.find("event") : value.end();
        if (!value.is_object() || name == value.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            return Fail(at, "must be an object with the event's name");
        }
        event.name = name->get<std::string>();
        const auto rules = value.find("rules");
        if (rules == value.end() || !rules->is_array()) {
            return Fail(at + ".rules", "must be a list of rules");
        }
        for (std::size_t j = 0; j < rules->size(); ++j) {
            SoundEventRule rule;
            if (!ReadRule((*rules)[j], at + ".rules[" + std::to_string(j) + "]", rule)) {
                return false;
            }
            event.rules.push_back(std::move(rule));
        }
        Warn(value, kEventKeys, at + ".");
        return true;
    }

private:
    void Add(ItemDataIssueSeverity severity, std::string field, std::string message)
    {
        ItemDataIssue issue;
        issue.severity = severity;
        issue.file = file_;
        issue.field = std::move(field);
        issue.message = std::move(message);
        issues_.push_back(std::move(issue));
    }

    const std::string& file_;
    std::vector<ItemDataIssue>& issues_;
};

}  // namespace

void ReadSoundEventsJson(std::string_view text, const std::string& file, std::vector<SoundEvent>& events,
                         std::vector<ItemDataIssue>& issues)
{
    Json document;
    if (!Items::Json::ReadFileVersion(text, file, kHighestVersion, document, issues)) {
        return;
    }
    EventReader reader(file, issues);
    const auto list = document.find("events");
    if (list == document.end() || !list->is_array()) {
        reader.Fail("events", "missing or not a list of events");
        return;
    }
    std::set<std::string, std::less<>> kept;  // the names of this file's events kept so far
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = "events[" + std::to_string(i) + "]";
        SoundEvent event;
        if (!reader.ReadEvent((*list)[i], at, event)) {
            continue;
        }
        if (!kept.insert(event.name).second) {
            reader.Fail(at + ".event", event.name + " is named by another event too");
            continue;
        }
        events.push_back(std::move(event));
    }
}

std::string WriteSoundEventsJson(std::span<const SoundEvent> events)
{
    Json list = Json::array();
    for (const SoundEvent& event : events) {
        Json rules = Json::array();
        for (const SoundEventRule& rule : event.rules) {
            Json object = Json::object();
            if (!rule.worlds.empty()) {
                object["worlds"] = rule.worlds;
            }
            if (!rule.tiles.empty()) {
                object["tiles"] = rule.tiles;
            }
            if (rule.safeZone) {
                object["safeZone"] = *rule.safeZone;
            }
            if (rule.holds) {
                object["holds"] = std::string(HeldWeaponWord(*rule.holds));
            }
            if (!rule.kinds.empty()) {
                object["kinds"] = rule.kinds;
            }
            object["plays"] = rule.plays;
            rules.push_back(std::move(object));
        }
        Json entry = Json::object();
        entry["event"] = event.name;
        entry["rules"] = std::move(rules);
        list.push_back(std::move(entry));
    }
    Json document = Json::object();
    document["formatVersion"] = kHighestVersion;
    document["events"] = std::move(list);
    return Items::Json::PutListEntriesOnOneLine(Items::Json::PrintDocument(document), "rules") + "\n";
}

}  // namespace Data::Sounds
