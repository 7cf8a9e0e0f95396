#include "Audio/Ids/SoundIds.h"

#include <unordered_map>

namespace Audio::SoundIds {
namespace {

constexpr NamedSound kNames[] = {
#include "Audio/Ids/SoundIdNameTable.inc"
};

const std::unordered_map<std::string_view, ESound>& ByName()
{
    static const std::unordered_map<std::string_view, ESound> byName = [] {
        std::unordered_map<std::string_view, ESound> map;
        map.reserve(std::size(kNames));
        for (const NamedSound& entry : kNames) {
            map.emplace(entry.name, entry.id);  // the first of a shared name keeps it
        }
        return map;
    }();
    return byName;
}

}  // namespace

std::span<const NamedSound> Names()
{
    return kNames;
}

std::string_view NameOf(ESound id)
{
    for (const NamedSound& entry : kNames) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return {};
}

std::optional<ESound> Find(std::string_view name)
{
    const auto& byName = ByName();
    const auto found = byName.find(name);
    if (found == byName.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Audio::SoundIds
