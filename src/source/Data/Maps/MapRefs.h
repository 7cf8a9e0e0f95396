#pragma once
// Map references: how data tables say on which maps (and stages) an entry
// applies, with the one reader, writer and two queries of that list form.
//
// A reference names a map (world) number and a stage; stage 0 stands for
// every stage of the map. In JSON a list of references is an array whose
// elements are a bare map number (every stage) or {"map": m, "stage": s}.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Data::Maps {

struct MapRef {
    std::int32_t map = 0;
    std::int32_t stage = 0;  // 0: every stage

    friend bool operator==(const MapRef&, const MapRef&) = default;
    friend auto operator<=>(const MapRef&, const MapRef&) = default;
};

/// Called once per problem, in the order found, with the place and the message.
using MapRefReport = std::function<void(const std::string& place, const std::string& message)>;

/// Appends the references of a JSON list to `refs`, then sorts `refs` and
/// drops repeats. False when the value is no list (reported at `place`,
/// `refs` untouched) or when some element was refused (reported at
/// place[i]; the good elements are still appended).
[[nodiscard]] bool ReadMapRefs(const nlohmann::ordered_json& value, const std::string& place, std::vector<MapRef>& refs,
                               const MapRefReport& report);

/// The JSON list that ReadMapRefs reads back, in span order.
[[nodiscard]] nlohmann::ordered_json WriteMapRefs(std::span<const MapRef> refs);

/// True when some reference names `map` with stage 0 or with `stage`.
[[nodiscard]] bool Names(std::span<const MapRef> refs, std::int32_t map, std::int32_t stage);

/// True when some map and stage is named by both references.
[[nodiscard]] bool Overlaps(const MapRef& a, const MapRef& b);

}  // namespace Data::Maps
