#pragma once
// What the character table asks of its neighbours when it creates, re-creates
// and releases characters: bones, mounts, pets, cloth, part objects, the
// monster setup, the terrain and the standing pose. Each entry starts in
// least form (forget nothing, flat ground, no safe zone, no monster data);
// the owners replace entries at assembly, tests replace them to watch the
// release order. Main thread.

#include <cstdint>
#include <functional>
#include <optional>

class CHARACTER;
struct OBJECT;

namespace Engine::Object {

using CharacterStep = std::function<void(CHARACTER&)>;

struct CharacterTableServices {
    CharacterStep unregisterBones;
    std::function<void(OBJECT&)> deleteMount;
    /// Asks the pet process to delete every pet of the character (with effects).
    CharacterStep deleteCompanionPets;
    /// Deletes the pet that follows the character.
    CharacterStep deletePet;
    CharacterStep deleteCloth;
    /// Deletes the head-mark and second part objects (and sets HeadMarkType 0).
    CharacterStep deleteParts;
    /// Forgets the character in the monster setup's lists.
    CharacterStep forgetMonster;
    std::function<void(int modelType)> resetCastleGateCount;
    std::function<std::uint8_t(int tileX, int tileY)> safeZoneAt;
    std::function<float(float x, float y)> terrainHeight;
    /// Puts the character into its standing pose.
    CharacterStep setStandingPose;
    /// Removes the nod of the head.
    CharacterStep removeHeadNod;
    /// Creates a monster from its definition (null when that fails, with the
    /// reason), and one from no data.
    std::function<CHARACTER*(int kind, int x, int y, int key, int& reason)> createDefinedMonster;
    std::function<CHARACTER*(int kind, int x, int y, int key, int reason)> createUndefinedMonster;
    /// Writes the monster's shown name into the character.
    std::function<void(CHARACTER&, int kind)> writeMonsterName;
    std::function<std::uint8_t(int kind)> monsterObjectKind;
    /// Whether the monster database defines the kind.
    std::function<bool(int kind)> hasMonsterDefinition;
};

[[nodiscard]] CharacterTableServices& GetCharacterTableServices();
/// Back to the least forms: for tests.
void ResetCharacterTableServices();

}  // namespace Engine::Object
