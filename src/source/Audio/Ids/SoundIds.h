#pragma once
// Names of the built-in sound ids, both ways.
//
// The data files (the sound file table, the sound events, the monster sound
// sets) name sounds by their SOUND_ names; their readers turn the names into
// ids with Find. NameOf serves messages and editors.

#include "Audio/Ids/ESound.h"

#include <optional>
#include <span>
#include <string_view>

namespace Audio::SoundIds {

/// One built-in name and its id.
struct NamedSound {
    std::string_view name;
    ESound id;
};

/// The 894 named built-in ids in ascending id order. The storage is static.
[[nodiscard]] std::span<const NamedSound> Names();

/// The id's SOUND_ name; an empty view for an id without a name (sound
/// numbers included). A linear scan: for messages, not per frame.
[[nodiscard]] std::string_view NameOf(ESound id);

/// The id whose name equals `name` exactly (letter case and every trailing
/// underscore count); none for any other text. One hash look-up; the index
/// is built on first use. Main thread.
[[nodiscard]] std::optional<ESound> Find(std::string_view name);

}  // namespace Audio::SoundIds
