#include "Data/Sounds/SoundEvents.h"

#include <algorithm>
#include <array>

namespace Data::Sounds {
namespace {

constexpr std::array<std::string_view, 6> kWeaponWords = {"none", "bow", "crossbow", "magicCrossbow", "saberOrSpear", "other"};

template <typename T>
bool EmptyOrHolds(const std::vector<T>& list, const T& value)
{
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SoundEventDatabase& SoundEventDatabase::GetInstance()
{
    static SoundEventDatabase instance;
    return instance;
}

const SoundEvent* SoundEventDatabase::Find(std::string_view name) const
{
    for (const SoundEvent& event : events_) {
        if (event.name.size() == name.size() && event.name == name) {
            return &event;
        }
    }
    return nullptr;
}

void SoundEventDatabase::Build(std::span<const SoundEvent> events)
{
    events_.assign(events.begin(), events.end());
}

const SoundEventRule* MatchRule(const SoundEvent& event, const SoundEventContext& context)
{
    for (const SoundEventRule& rule : event.rules) {
        if (!EmptyOrHolds(rule.worlds, context.world) || !EmptyOrHolds(rule.tiles, context.tile)) {
            continue;
        }
        if ((rule.safeZone && *rule.safeZone != context.safeZone) || (rule.holds && *rule.holds != context.holds)) {
            continue;
        }
        if (!rule.kinds.empty() && std::find(rule.kinds.begin(), rule.kinds.end(), context.kind) == rule.kinds.end()) {
            continue;
        }
        return &rule;
    }
    return nullptr;
}

bool IsClickKindWord(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::string_view HeldWeaponWord(HeldWeapon weapon)
{
    const auto index = static_cast<std::int32_t>(weapon);
    if (index < 0 || index >= static_cast<std::int32_t>(kWeaponWords.size())) {
        return {};
    }
    return kWeaponWords[static_cast<std::size_t>(index)];
}

std::optional<HeldWeapon> FindHeldWeapon(std::string_view word)
{
    for (std::size_t i = 0; i < kWeaponWords.size(); ++i) {
        if (kWeaponWords[i] == word) {
            return static_cast<HeldWeapon>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Data::Sounds
