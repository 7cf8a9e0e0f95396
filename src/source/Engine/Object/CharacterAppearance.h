#pragma once
// Dressing characters: other players from the server's equipment records
// (the extended 25-byte record with its state byte, the classic 17-byte
// record), the hero from the stat machine's equipment, default body parts
// after a class change, and the model scale by class and scene. Only player
// bodies (model 1198) are dressed; other characters are left alone.
// Pets, mounts, the dark spirit and the map looks are reached through
// AppearanceServices. Main thread only.

#include <cstdint>
#include <functional>
#include <span>

class CHARACTER;
struct OBJECT;

namespace Engine::Object {

// Default body part models: the first of 24 per part, the slot being the class's skin.
inline constexpr int kDefaultHelmModel = 9424;
inline constexpr int kDefaultArmorModel = 9448;
inline constexpr int kDefaultPantsModel = 9472;
inline constexpr int kDefaultGlovesModel = 9496;
inline constexpr int kDefaultBootsModel = 9520;
inline constexpr int kItemModelOffset = 1206;

struct AppearanceServices {
    /// Creates the dark spirit pet for the character; `heroHand` names the
    /// hero's hand (0 right, 1 left) whose pet information it takes, -1 none.
    std::function<void(CHARACTER&, int heroHand)> createDarkSpirit;
    std::function<bool()> inVuzavUduroz;
    std::function<bool()> mapHidesIdentity;
    /// Makes a mount on `onObject` when given, else as the character's own.
    std::function<void(CHARACTER&, int mountModel, OBJECT* onObject)> createMount;
    std::function<void(CHARACTER&, int petKind)> createPet;
    std::function<void(CHARACTER&, int companionType)> deletePetOfKind;
    std::function<void(CHARACTER&)> applyVuzavUdurozLook;
    std::function<void(CHARACTER&)> checkFullSet;
    /// Recalculates the hero stat machine after the hero was dressed.
    std::function<void()> recalculateHero;
};

[[nodiscard]] AppearanceServices& GetAppearanceServices();
void ResetAppearanceServices();

/// Decodes an extended record into the character; a span shorter than 25
/// bytes dresses it as wearing nothing.
void ReadEquipmentExtended(CHARACTER& c, std::uint8_t state, std::span<const std::uint8_t> record,
                           OBJECT* mountObject);
/// Decodes a classic record into the character; a span shorter than 17
/// bytes changes nothing.
void ChangeCharacterExt(CHARACTER& c, std::span<const std::uint8_t> record, OBJECT* mountObject);

}  // namespace Engine::Object

/// Legacy forms: `record` holds 25 (17) bytes; `c` null means the table slot.
void ReadEquipmentExtended(int slot, unsigned char state, const unsigned char* record, CHARACTER* c,
                           OBJECT* mountObject);
void ChangeCharacterExt(int slot, const unsigned char* record, CHARACTER* c, OBJECT* mountObject);
/// Dresses a player body from the hero stat machine's equipment.
void SetCharacterClass(CHARACTER* c);
/// Default body parts and scale again after the class changed.
void SetChangeClass(CHARACTER* c);
/// The bare head part and the model scale by class and scene.
void SetCharacterScale(CHARACTER* c);
