#include <algorithm>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace Data::Monsters {
namespace {

using JsonValue = nlohmann::ordered_json;

std::string DrawText(MonsterSoundDraw draw)
{
    return draw == MonsterSoundDraw::Rand ? "rand" : "randFps";
}

JsonValue Animations(const std::vector<int>& list)
{
    return Json::WriteAnimationList(std::vector<std::int32_t>(list.begin(), list.end()));
}

JsonValue WriteEvent(const MonsterSoundEvent& event)
{
    JsonValue object = JsonValue::object();
    if (!event.animations.empty()) {
        object["animations"] = Animations(event.animations);
    } else if (!event.cues.empty()) {
        object["cues"] = event.cues;
    } else if (!event.during.empty()) {
        object["during"] = Animations(event.during);
    } else if (!event.once.empty()) {
        object["once"] = Animations(event.once);
    } else if (!event.duringCues.empty()) {
        object["duringCues"] = event.duringCues;
    } else if (!event.timers.empty()) {
        object["timers"] = event.timers;
    } else {
        JsonValue moments = JsonValue::array();
        for (const auto moment : event.on) {
            moments.push_back(std::string(GetMonsterSoundMomentName(moment)));
        }
        object["on"] = std::move(moments);
    }
    if (event.deathEffectArmed) {
        object["deathEffectArmed"] = true;
    }
    if (event.heardAnywhere) {
        object["heardAnywhere"] = true;
    }
    if (event.atMonster) {
        object["atMonster"] = true;
    }
    if (event.chance) {
        JsonValue chance = JsonValue::object();
        chance["oneIn"] = event.chance->oneIn;
        chance["draw"] = DrawText(event.chance->draw);
        object["chance"] = std::move(chance);
    }
    if (event.pick) {
        object["pick"] = DrawText(*event.pick);
    }
    object["sounds"] = event.sounds;
    return object;
}

JsonValue WriteSet(const MonsterSoundSet& set)
{
    JsonValue object = JsonValue::object();
    object["name"] = set.name;
    if (!set.sounds.empty()) {
        JsonValue sounds = JsonValue::array();
        for (const auto& sound : set.sounds) {
            JsonValue item = JsonValue::object();
            item["file"] = sound.file;
            if (!sound.id.empty()) {
                item["id"] = sound.id;
            }
            item["channels"] = sound.channels;
            item["spatial"] = sound.spatial;
            if (!sound.name.empty()) {
                item["name"] = sound.name;
            }
            sounds.push_back(std::move(item));
        }
        object["sounds"] = std::move(sounds);
    }
    if (!set.soundEvents.empty()) {
        JsonValue events = JsonValue::array();
        for (const auto& event : set.soundEvents) {
            events.push_back(WriteEvent(event));
        }
        object["soundEvents"] = std::move(events);
    }
    if (!set.maps.empty()) {
        object["maps"] = Maps::WriteMapRefs(set.maps);
    }
    return object;
}

}  // namespace

std::string WriteMonsterSoundsJson(std::span<const MonsterSoundSet> sets)
{
    std::vector<const MonsterSoundSet*> order;
    order.reserve(sets.size());
    for (const auto& set : sets) {
        order.push_back(&set);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    JsonValue list = JsonValue::array();
    for (const auto* set : order) {
        list.push_back(WriteSet(*set));
    }
    JsonValue document = JsonValue::object();
    document["formatVersion"] = 1;
    document["soundSets"] = std::move(list);
    std::string text = Items::Json::PrintDocument(document);
    text = Items::Json::PutListsOnOneLine(text, "maps");
    text = Items::Json::PutListEntriesOnOneLine(text, "sounds");
    text = Items::Json::PutListEntriesOnOneLine(text, "soundEvents");
    text += '\n';
    return text;
}

}  // namespace Data::Monsters
