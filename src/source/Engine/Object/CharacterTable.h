#pragma once
// The character table: the hero and every player, monster and NPC in view,
// 1000 slots addressed 0..999. Packet handlers create, find and delete
// characters by the server's key between frames; hero control, windows and
// effects look them up by key, name, monster kind or object address.
//
// Every lookup answers 1000 (or null) when there is no such slot; code that
// gets 1000 back does not index the table. The table holds one spare record
// at index 1000: it is never live, drawn, moved or searched, and
// CreateCharacter hands it out when all 1000 slots are live, so a caller that
// indexes without checking stays inside the table.
//
// Neighbours (bones, mounts, pets, cloth, part objects, the monster setup,
// the terrain, the standing pose) are reached through
// CharacterTableServices. Main thread only.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Object/Character.h"

inline constexpr int kCharacterTableSize = kMaxCharactersClient + 1;  // with the spare
inline constexpr int kNoCharacterSlot = kMaxCharactersClient;
inline constexpr std::int32_t kPlayerModelType = 1198;

/// The table's first record (kCharacterTableSize records, the last the spare).
extern CHARACTER* CharactersClient;
/// The hero's character; slot 0 until the join answer points it elsewhere.
extern CHARACTER* Hero;
extern std::int32_t HeroIndex;
/// The preview character the character windows dress and draw.
extern CHARACTER CharacterView;

// Lookups: slots 0..999 in order, only slots in use.
[[nodiscard]] int FindCharacterIndex(int key);
[[nodiscard]] int FindCharacterIndexByMonsterIndex(int kind);
[[nodiscard]] int CharacterSlotForKey(int key, int fallback);
[[nodiscard]] CHARACTER* FindCharacterByKey(int key);
[[nodiscard]] CHARACTER* FindCharacterByID(const wchar_t* name);
/// The table record whose embedded object this is; null for any other object.
[[nodiscard]] CHARACTER* CharacterOfObject(const OBJECT* object);
[[nodiscard]] bool IsPlayer(const CHARACTER* c);
[[nodiscard]] bool IsMonster(const CHARACTER* c);

/// Puts a record into its fresh state for model `type` on tile (x, y),
/// facing `rotation` degrees; leaves Key as it was.
void CreateCharacterPointer(CHARACTER* c, int type, unsigned char x, unsigned char y, float rotation);
/// Re-creates the live slot holding `key` in place (the hero keeps its
/// buffs), else takes the first free slot; the spare when all are live.
/// During an asset census, the census character.
CHARACTER* CreateCharacter(int key, int type, unsigned char x, unsigned char y, float rotation);
void DeleteCharacter(int key);
void DeleteCharacter(CHARACTER* c, OBJECT* object);
void DeleteCharacterCompanions(CHARACTER* c);
/// Empties every slot whose key is not `keepKey` (-1 keeps none); every
/// slot's pet, cloth and parts go.
void ClearCharacters(int keepKey);
/// Shutdown: frees pose buffers, pets, cloth and parts of every slot and the preview.
void ReleaseCharacters();
void ReleaseCensusCharacter();
[[nodiscard]] CHARACTER& CensusCharacter();

CHARACTER* CreateMonster(int type, int x, int y, int key);
void Setting_Monster(CHARACTER* c, int type);
/// The selection-screen hero of `slot` (0..999), key = slot.
CHARACTER* CreateHero(int slot, std::uint8_t cls, int secondBody, float x, float y, float rotation);
CHARACTER* CreateHellGate(const char* ownerName, int key, int type, int x, int y, int unused);
void MakeElfHelper(CHARACTER* c);
void SetAllAction(int action);
/// Clears every head mark and returns the last live slot with the key, or 1000.
int HangerDederUvoverQuestItem(int key);

/// The shown item level of a 3-bit level code: 1..7 give 3..15, others 0.
[[nodiscard]] int LevelConvert(unsigned char code);
/// Name plate colours by guild relation, red in the lowest byte.
[[nodiscard]] std::uint32_t GetGuildRelationShipTextColor(unsigned char relation);
[[nodiscard]] std::uint32_t GetGuildRelationShipBGColor(unsigned char relation);

inline constexpr std::size_t kTruncate = static_cast<std::size_t>(-1);
/// The bounded wide print: see the Windows family of the same name.
int _snwprintf_s(wchar_t* buffer, std::size_t size, std::size_t count, const wchar_t* format, ...);

namespace Engine::Object {

/// The 1000 searchable slots.
[[nodiscard]] std::span<CHARACTER> CharacterSlots();
/// Every slot and the spare back to blank records (pose buffers freed) and
/// Hero to slot 0: for tests.
void ResetCharactersForTests();

}  // namespace Engine::Object
