#pragma once
// One record of the sound file table (Data/Audio/SoundFiles.json): which
// file a built-in sound id loads, with how many channels, and the texts the
// file keeps when it is written back.

#include "Audio/Ids/ESound.h"
#include "Audio/Ids/SoundKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Data::Sounds {

struct SoundFile {
    std::string idName;                     ///< the SOUND_ name as the file writes it
    ESound id = static_cast<ESound>(-1);    ///< what idName resolves to
    std::string name;                       ///< optional display name
    std::string file;                       ///< path below the data root, '/' between folders
    std::int32_t channels = 1;              ///< copies that can sound at once, 1 to 4
    bool spatial = false;                   ///< handed to the back end, which ignores it
    std::optional<Audio::SoundKind> type;   ///< optional kind

    friend bool operator==(const SoundFile&, const SoundFile&) = default;
};

/// The kind's word in the data files ("music" ... "other"); empty for a
/// number outside 0 to 11.
[[nodiscard]] std::string_view SoundTypeWord(Audio::SoundKind kind);
/// The kind whose word equals `word` exactly; none otherwise.
[[nodiscard]] std::optional<Audio::SoundKind> FindSoundType(std::string_view word);
/// Every word in kind order, separated by ", " (for messages).
[[nodiscard]] std::string SoundTypeList();
/// The place text of a record's member: "sounds[12].file", or "sounds[12]"
/// for an empty field name.
[[nodiscard]] std::string SoundFileField(std::uint64_t position, std::string_view field);

}  // namespace Data::Sounds
