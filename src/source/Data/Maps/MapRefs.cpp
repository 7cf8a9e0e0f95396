#include "Data/Maps/MapRefs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonReads.h"

namespace Data::Maps {

namespace {

using Document = nlohmann::ordered_json;

bool ReadWholeIn(const Document& value, std::int64_t low, std::int64_t high, std::int32_t& out)
{
    std::int64_t number = 0;
    if (!Items::Json::ReadWholeNumber(value, number) || number < low || number > high)
        return false;
    out = static_cast<std::int32_t>(number);
    return true;
}

bool ReadElement(const Document& element, MapRef& ref)
{
    if (ReadWholeIn(element, 0, 255, ref.map)) {
        ref.stage = 0;
        return true;
    }
    if (!element.is_object() || element.size() != 2)
        return false;
    const auto map = element.find("map");
    const auto stage = element.find("stage");
    if (map == element.end() || stage == element.end())
        return false;
    return ReadWholeIn(*map, 0, 255, ref.map) && ReadWholeIn(*stage, 1, 255, ref.stage);
}

}  // namespace

bool ReadMapRefs(const Document& value, const std::string& place, std::vector<MapRef>& refs,
                 const MapRefReport& report)
{
    if (!value.is_array()) {
        report(place, "must be a list of maps");
        return false;
    }
    bool accepted = true;
    std::size_t index = 0;
    for (const auto& element : value) {
        MapRef ref;
        if (ReadElement(element, ref)) {
            refs.push_back(ref);
        } else {
            report(place + "[" + std::to_string(index) + "]",
                   "must be a map number from 0 to 255, or {\"map\": number, \"stage\": 1 to 255}");
            accepted = false;
        }
        ++index;
    }
    std::sort(refs.begin(), refs.end());
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    return accepted;
}

Document WriteMapRefs(std::span<const MapRef> refs)
{
    Document list = Document::array();
    for (const auto& ref : refs) {
        if (ref.stage == 0) {
            list.push_back(ref.map);
        } else {
            Document object = Document::object();
            object["map"] = ref.map;
            object["stage"] = ref.stage;
            list.push_back(std::move(object));
        }
    }
    return list;
}

bool Names(std::span<const MapRef> refs, std::int32_t map, std::int32_t stage)
{
    return std::any_of(refs.begin(), refs.end(),
                       [&](const MapRef& ref) { return ref.map == map && (ref.stage == 0 || ref.stage == stage); });
}

bool Overlaps(const MapRef& a, const MapRef& b)
{
    return a.map == b.map && (a.stage == 0 || b.stage == 0 || a.stage == b.stage);
}

}  // namespace Data::Maps
