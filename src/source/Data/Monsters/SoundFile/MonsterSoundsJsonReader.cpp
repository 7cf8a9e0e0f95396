#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Json::EntryIssues;

const KeySet SetKeys{"name", "sounds", "soundEvents", "maps"};
const KeySet SoundKeys{"file", "id", "channels", "spatial", "name"};
const KeySet SoundEventKeys{"animations", "on",    "cues",   "during", "once",   "duringCues",
                            "timers",     "deathEffectArmed", "heardAnywhere", "atMonster",
                            "chance",     "pick",  "sounds", "frames", "subType", "notSubType"};
const KeySet ChanceKeys{"oneIn", "draw"};

constexpr const char* kTriggers[] = {"animations", "on", "cues", "during", "once", "duringCues", "timers"};

std::string Index(std::string_view key, std::size_t i)
{
    return std::string(key) + "[" + std::to_string(i) + "]";
}

std::string SetEntry(std::string_view name)
{
    return "sound set " + std::string(name);
}

void AddPlain(std::vector<Items::ItemDataIssue>& issues, const std::string& file, Items::ItemDataIssueSeverity severity,
              std::string field, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

void ReadSounds(const JsonValue& value, std::vector<MonsterSound>& sounds, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal("sounds", "must be a list of sounds");
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string place = Index("sounds", i);
        const JsonValue& element = value[i];
        if (!element.is_object()) {
            issues.Fatal(place, "must be an object");
            return;
        }
        MonsterSound sound;
        if (!element.contains("file")) {
            issues.Fatal(place + ".file", "missing");
            return;
        }
        if (!Json::ReadPath(element["file"], place + ".file", sound.file, issues)) {
            return;
        }
        if (element.contains("id") && !Json::ReadText(element["id"], place + ".id", sound.id, issues)) {
            return;
        }
        if (element.contains("channels")) {
            const auto channels = Json::ReadWholeIn(element["channels"], 1, 4);
            if (!channels) {
                issues.Fatal(place + ".channels", Json::RangeText(1, 4));
                return;
            }
            sound.channels = *channels;
        }
        if (element.contains("spatial")) {
            if (!element["spatial"].is_boolean()) {
                issues.Fatal(place + ".spatial", "must be true or false");
                return;
            }
            sound.spatial = element["spatial"].get<bool>();
        }
        if (element.contains("name") && !Json::ReadText(element["name"], place + ".name", sound.name, issues)) {
            return;
        }
        issues.WarnAboutUnknownKeys(element, SoundKeys, place + ".");
        sounds.push_back(std::move(sound));
    }
}

bool ReadSoundDraw(const JsonValue& value, const std::string& place, MonsterSoundDraw& draw, EntryIssues& issues)
{
    const auto found = value.is_string() ? FindMonsterSoundDraw(value.get_ref<const std::string&>())
                                         : std::optional<MonsterSoundDraw>();
    if (!found) {
        issues.Fatal(place, "must be randFps or rand");
        return false;
    }
    draw = *found;
    return true;
}

bool ReadEventAnimations(const JsonValue& event, const std::string& key, const std::string& prefix,
                         std::vector<int>& list, EntryIssues& issues)
{
    std::vector<std::int32_t> actions;
    if (!Json::ReadAnimationList(event[key], prefix + key, actions, issues)) {
        return false;
    }
    if (actions.empty()) {
        issues.Fatal(prefix + key, "must name one animation or more");
        return false;
    }
    list.assign(actions.begin(), actions.end());
    if (key == "once" && std::any_of(list.begin(), list.end(), [](int a) { return a >= 0 && a <= 2; })) {
        issues.Warning(prefix + key, "names stop1, stop2 or walk, which clear the flag: the event plays each frame there");
    }
    return true;
}

bool ReadNameList(const JsonValue& value, const std::string& place, std::string_view word,
                  std::vector<std::string>& list, EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal(place, "must be a list of cues");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string text;
        if (!Json::ReadText(value[i], Index(place, i), text, issues)) {
            return false;
        }
        if (std::find(list.begin(), list.end(), text) != list.end()) {
            issues.Fatal(place, "has " + text + " more than once");
            return false;
        }
        list.push_back(std::move(text));
    }
    if (list.empty()) {
        issues.Fatal(place, "must name one " + std::string(word) + " or more");
        return false;
    }
    return true;
}

bool ReadMoments(const JsonValue& value, const std::string& place, std::vector<MonsterSoundMoment>& list,
                 EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal(place, "must be a list of moments");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto moment = value[i].is_string() ? FindMonsterSoundMoment(value[i].get_ref<const std::string&>())
                                                 : std::optional<MonsterSoundMoment>();
        if (!moment) {
            issues.Fatal(Index(place, i), "is not a moment (attack, hit, death, stand or walk)");
            return false;
        }
        if (std::find(list.begin(), list.end(), *moment) != list.end()) {
            issues.Fatal(place, "has " + std::string(GetMonsterSoundMomentName(*moment)) + " more than once");
            return false;
        }
        list.push_back(*moment);
    }
    std::sort(list.begin(), list.end());
    if (list.empty()) {
        issues.Fatal(place, "must name one moment or more");
        return false;
    }
    return true;
}

bool ReadEventFlag(const JsonValue& event, const char* key, const std::string& prefix, bool& flag,
                   EntryIssues& issues)
{
    if (!event.contains(key)) {
        return true;
    }
    if (!event[key].is_boolean()) {
        issues.Fatal(prefix + key, "must be true or false");
        return false;
    }
    flag = event[key].get<bool>();
    return true;
}

bool ReadTrigger(const JsonValue& event, const std::string& key, const std::string& prefix, MonsterSoundEvent& out,
                 EntryIssues& issues)
{
    if (key == "animations") {
        return ReadEventAnimations(event, key, prefix, out.animations, issues);
    }
    if (key == "during") {
        return ReadEventAnimations(event, key, prefix, out.during, issues);
    }
    if (key == "once") {
        return ReadEventAnimations(event, key, prefix, out.once, issues);
    }
    if (key == "cues") {
        return ReadNameList(event[key], prefix + key, "cue", out.cues, issues);
    }
    if (key == "duringCues") {
        return ReadNameList(event[key], prefix + key, "cue", out.duringCues, issues);
    }
    if (key == "timers") {
        return ReadNameList(event[key], prefix + key, "timer", out.timers, issues);
    }
    return ReadMoments(event[key], prefix + key, out.on, issues);
}

bool ReadSoundEvent(const JsonValue& value, const std::string& place, MonsterSoundEvent& out, EntryIssues& issues)
{
    const std::string prefix = place + ".";
    const char* trigger = nullptr;
    int triggers = 0;
    if (value.is_object()) {
        for (const char* key : kTriggers) {
            if (value.contains(key)) {
                trigger = key;
                ++triggers;
            }
        }
    }
    if (triggers != 1 || !value.contains("sounds")) {
        issues.Fatal(place, "must be an object with one of animations, on, cues, during, once, duringCues and "
                            "timers, and sounds");
        return false;
    }
    bool removed = false;
    for (const char* key : {"subType", "notSubType"}) {
        if (value.contains(key)) {
            issues.Fatal(prefix + key, "is gone: a monster names its own sound set (soundSet in Monsters.json)");
            removed = true;
        }
    }
    if (value.contains("frames")) {
        issues.Fatal(prefix + "frames", "is gone: an event plays on cues of the monster's model (cues), which have "
                                        "the frames");
        return false;
    }
    if (removed || !ReadTrigger(value, trigger, prefix, out, issues)) {
        return false;
    }
    if (!ReadEventFlag(value, "deathEffectArmed", prefix, out.deathEffectArmed, issues) ||
        !ReadEventFlag(value, "heardAnywhere", prefix, out.heardAnywhere, issues) ||
        !ReadEventFlag(value, "atMonster", prefix, out.atMonster, issues)) {
        return false;
    }
    if (value.contains("chance")) {
        const std::string chancePlace = prefix + "chance";
        const JsonValue& chance = value["chance"];
        if (!chance.is_object() || !chance.contains("oneIn") || !chance.contains("draw")) {
            issues.Fatal(chancePlace, "must be an object with oneIn and draw");
            return false;
        }
        const auto oneIn = Json::ReadWholeIn(chance["oneIn"], 1, 100000);
        if (!oneIn) {
            issues.Fatal(chancePlace + ".oneIn", Json::RangeText(1, 100000));
            return false;
        }
        MonsterSoundChance read;
        read.oneIn = *oneIn;
        if (!ReadSoundDraw(chance["draw"], chancePlace + ".draw", read.draw, issues)) {
            return false;
        }
        issues.WarnAboutUnknownKeys(chance, ChanceKeys, chancePlace + ".");
        out.chance = read;
    }
    if (value.contains("pick")) {
        MonsterSoundDraw pick{};
        if (!ReadSoundDraw(value["pick"], prefix + "pick", pick, issues)) {
            return false;
        }
        out.pick = pick;
    }
    const JsonValue& sounds = value["sounds"];
    if (!sounds.is_array() || sounds.empty()) {
        issues.Fatal(prefix + "sounds", "must be a list of one sound or more");
        return false;
    }
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        std::string name;
        if (!Json::ReadText(sounds[i], Index(prefix + "sounds", i), name, issues)) {
            return false;
        }
        out.sounds.push_back(std::move(name));
    }
    if (out.pick && out.sounds.size() > 2) {
        issues.Fatal(prefix + "sounds", "must be one or two sounds with pick");
        return false;
    }
    issues.WarnAboutUnknownKeys(value, SoundEventKeys, prefix);
    return true;
}

}  // namespace

std::string MonsterSoundSetField(std::string_view set, std::string_view field)
{
    return SetEntry(set) + " " + std::string(field);
}

void ReadMonsterSoundsJson(std::string_view text, const std::string& file, std::vector<MonsterSoundSet>& sets,
                           std::vector<Items::ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, 1, document, issues)) {
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "formatVersion" && key != "soundSets") {
            AddPlain(issues, file, Items::ItemDataIssueSeverity::Warning, key, "unknown field, ignored");
        }
    }
    const auto list = document.find("soundSets");
    if (list == document.end() || !list->is_array()) {
        AddPlain(issues, file, Items::ItemDataIssueSeverity::Fatal, "soundSets", "missing or not a list of sound sets");
        return;
    }
    std::set<std::string, std::less<>> kept;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const JsonValue& element = (*list)[i];
        const JsonValue* name = element.is_object() && element.contains("name") ? &element["name"] : nullptr;
        if (name == nullptr || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            AddPlain(issues, file, Items::ItemDataIssueSeverity::Fatal, Index("soundSets", i) + ".name",
                     "missing or not a text");
            continue;
        }
        MonsterSoundSet set;
        set.name = name->get<std::string>();
        EntryIssues entry(file, SetEntry(set.name), issues);
        if (element.contains("sounds")) {
            ReadSounds(element["sounds"], set.sounds, entry);
        }
        if (element.contains("soundEvents")) {
            const JsonValue& events = element["soundEvents"];
            if (!events.is_array()) {
                entry.Fatal("soundEvents", "must be a list of sound events");
            } else {
                for (std::size_t j = 0; j < events.size(); ++j) {
                    MonsterSoundEvent event;
                    if (!ReadSoundEvent(events[j], Index("soundEvents", j), event, entry)) {
                        break;
                    }
                    set.soundEvents.push_back(std::move(event));
                }
            }
        }
        if (element.contains("maps")) {
            (void)Json::ReadMaps(element["maps"], "maps", set.maps, entry);
        }
        entry.WarnAboutUnknownKeys(element, SetKeys, "");
        if (!entry.entryOk) {
            continue;
        }
        if (!kept.insert(set.name).second) {
            AddPlain(issues, file, Items::ItemDataIssueSeverity::Fatal, MonsterSoundSetField(set.name, "name"),
                     "is in the list more than once");
            continue;
        }
        sets.push_back(std::move(set));
    }
}

}  // namespace Data::Monsters
