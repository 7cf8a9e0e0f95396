#pragma once
// Audio::SoundKind: what a sound counts as when the code that plays it names
// no source or place (a sound of a server message, say). The data files
// write the kinds as words (Data::Sounds::SoundTypeWord).

#include <cstdint>

namespace Audio {

enum class SoundKind : std::int32_t {
    Music = 0,
    MapAmbience = 1,
    MapObject = 2,
    Monster = 3,
    Npc = 4,
    Hero = 5,
    Player = 6,
    Effect = 7,
    Item = 8,
    Creature = 9,
    Interface = 10,
    Other = 11,
};

}  // namespace Audio
