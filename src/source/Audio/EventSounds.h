#pragma once
// Playing sound events: the sound the first matching rule of a named event
// chooses (Data/Sounds/SoundEvents.h), through the legacy sound API.
//
// Interface clicks and character selection call PlayInterfaceEventSound;
// footsteps and attack swings call PickEventSound and play the answer
// themselves. Main thread only; a pick allocates nothing.

#include "Audio/Ids/ESound.h"
#include "Data/Sounds/SoundEvents.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Audio {

/// The sound of `event` in `context`: none for an unknown event, no
/// matching rule or a rule without sounds. With two or more sounds one is
/// picked with the legacy random generator (one draw per pick).
[[nodiscard]] std::optional<ESound> PickEventSound(std::string_view event, const Data::Sounds::SoundEventContext& context);

/// PickEventSound, then PlayBuffer of the answer at no object, not looped.
void PlayInterfaceEventSound(std::string_view event, const Data::Sounds::SoundEventContext& context);

/// The weapon kind of a character from its bow type (1 a bow in the left
/// hand, 2 a crossbow in the right) and the model types of its right and
/// left weapon parts (-1 for an empty hand).
[[nodiscard]] Data::Sounds::HeldWeapon HeldWeaponOfParts(int bowType, std::int16_t rightModel, std::int16_t leftModel);

}  // namespace Audio
