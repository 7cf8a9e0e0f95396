#include "Data/Sounds/SoundFile.h"

#include <array>

namespace Data::Sounds {
namespace {

constexpr std::array<std::string_view, 12> kTypeWords = {
    "music", "mapAmbience", "mapObject", "monster", "npc", "hero",
    "player", "effect", "item", "creature", "interface", "other",
};

}  // namespace

std::string_view SoundTypeWord(Audio::SoundKind kind)
{
    const auto index = static_cast<std::int32_t>(kind);
    if (index < 0 || index >= static_cast<std::int32_t>(kTypeWords.size())) {
        return {};
    }
    return kTypeWords[static_cast<std::size_t>(index)];
}

std::optional<Audio::SoundKind> FindSoundType(std::string_view word)
{
    for (std::size_t i = 0; i < kTypeWords.size(); ++i) {
        if (kTypeWords[i] == word) {
            return static_cast<Audio::SoundKind>(i);
        }
    }
    return std::nullopt;
}

std::string SoundTypeList()
{
    std::string list;
    for (const std::string_view word : kTypeWords) {
        if (!list.empty()) {
            list += ", ";
        }
        list += word;
    }
    return list;
}

std::string SoundFileField(std::uint64_t position, std::string_view field)
{
    std::string text = "sounds[" + std::to_string(position) + "]";
    if (!field.empty()) {
        text += '.';
        text += field;
    }
    return text;
}

}  // namespace Data::Sounds
