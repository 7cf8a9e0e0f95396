#pragma once
// The character record and the character table, in least form: the fields
// that the scenes, the cameras and the hero rules read and write so far. The
// full record joins here as the characters are built.
//
// Main thread only.

#include <array>
#include <cstdint>

#include "Engine/Object/EquipmentRecord.h"
#include "Engine/Object/Object.h"

struct CHARACTER {
    OBJECT Object;                   // the character's body in the world
    wchar_t Name[11] = {};           // up to 10 characters
    std::uint8_t Class = 0;
    std::uint8_t ControlCode = 0;    // control flags; 0x08 and 0x20 mark game masters
    std::uint8_t SafeZone = 0;       // 1 on a safe-zone tile
    std::int32_t TileX = 0;
    std::int32_t TileY = 0;
    std::uint16_t CompanionType = 0;  // model number of the pet or mount out (item type + 1206); 0 none
    float FlightBobHeight = 0.0f;     // vertical bob of the flight feel, added to the height on the ground
    std::int16_t Key = 0;             // the server's object key; a selection slot's key is its slot
    std::uint16_t Level = 0;
    std::uint8_t Skin = 0;            // body skin model index of the class
    std::uint8_t GuildStatus = 0xFF;  // 0x00 member, 0x20 battle master, 0x40 assistant, 0x80 master, 0xFF none
    std::uint8_t LookFlag = 0;        // look flags bit 4
    std::uint8_t AppearanceVariant = 0;  // 4 when look flags bit 5 is set
    EquipmentParts Parts;             // what the character wears, decoded
};

inline constexpr int kMaxCharactersClient = 1000;

/// The character table; slot 0 is the hero's.
extern std::array<CHARACTER, kMaxCharactersClient> CharactersClient;
/// The hero's character: slot 0 of the table.
extern CHARACTER* Hero;

namespace Engine::Characters::Detail {
/// Head yaw is spread over the head, neck and spine bones when set.
extern bool s_enhancedMovement;
}

namespace Engine::Object {

/// Every slot back to an empty record and Hero to slot 0: for tests.
void ResetCharactersForTests();

}  // namespace Engine::Object
