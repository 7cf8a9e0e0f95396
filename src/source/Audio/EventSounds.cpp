#include "Audio/EventSounds.h"

#include "Audio/DSPlaySound.h"
#include "Core/Random/Random.h"

namespace Audio {

std::optional<ESound> PickEventSound(std::string_view event, const Data::Sounds::SoundEventContext& context)
{
    const Data::Sounds::SoundEvent* found = Data::Sounds::SoundEventDatabase::GetInstance().Find(event);
    if (found == nullptr) {
        return std::nullopt;
    }
    const Data::Sounds::SoundEventRule* rule = Data::Sounds::MatchRule(*found, context);
    if (rule == nullptr || rule->sounds.empty()) {
        return std::nullopt;
    }
    if (rule->sounds.size() == 1) {
        return rule->sounds.front();
    }
    const auto draw = static_cast<std::size_t>(Random::Rand());
    return rule->sounds[draw % rule->sounds.size()];
}

void PlayInterfaceEventSound(std::string_view event, const Data::Sounds::SoundEventContext& context)
{
    if (const auto sound = PickEventSound(event, context)) {
        (void)PlayBuffer(*sound, nullptr, 0);
    }
}

Data::Sounds::HeldWeapon HeldWeaponOfParts(int bowType, std::int16_t rightModel, std::int16_t leftModel)
{
    using Data::Sounds::HeldWeapon;
    if (bowType == 1) {
        return HeldWeapon::Bow;
    }
    if (bowType == 2) {
        return HeldWeapon::Crossbow;
    }
    if (rightModel == 3267 || rightModel == 3268) {
        return HeldWeapon::MagicCrossbow;
    }
    if (rightModel == 1216 || rightModel == 2742) {
        return HeldWeapon::SaberOrSpear;
    }
    if (rightModel != -1) {
        return HeldWeapon::Other;
    }
    return leftModel != -1 ? HeldWeapon::Other : HeldWeapon::None;
}

}  // namespace Audio
