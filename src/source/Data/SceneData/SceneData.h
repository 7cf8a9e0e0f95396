#pragma once
// What the login and character scenes load when they start and release when
// they end, what leaving the world releases (NPC and monster models, ground
// items, characters, the world's objects), the monster and NPC models
// opened when a type first appears, and the editor's save of a world's
// terrain files. Slots: monsters 680..1079 (type t in 680 + t), NPCs
// 1080..1196, the character scene's class faces 168..175; both scenes share
// the bitmap slots 31002..31021. Main thread only.

class BMD;

/// Counts of the release calls, for the connection flow's tests.
struct ReleaseRecord {
    int mainData = 0;        ///< ReleaseMainData calls
    int characterScene = 0;  ///< ReleaseCharacterSceneData calls
    int lastKeptFace = -1;   ///< the face model the last character-scene release kept
};

/// The login scene's bitmaps; the result of the last bitmap load.
bool OpenLogoSceneData();
/// Unloads the scene bitmaps, the world's object models and every character.
void ReleaseLogoSceneData();
/// The character scene's bitmaps, its backdrop model and the eight class
/// face models with their textures (and, unless a census runs, their play
/// speeds).
void OpenCharacterSceneData();
/// Unloads the character scene's bitmaps, the world's object models, every
/// class face model except that of `keepClass` (0..7; anything else keeps
/// none) and every character.
void ReleaseCharacterSceneData(int keepClass);
/// Leaving the world: its object models, the NPC and monster models, the
/// ground items and every character.
void ReleaseMainData();
/// Releases the loaded NPC models (1080..1196) and the NPC sound ids.
void DeleteNpcs();
/// Releases the loaded monster models (680..1079), the monster sound ids and
/// the sounds bound to sound files, and forgets the files found missing.
void DeleteMonsters();
/// The slot's model, opened from its definition when it has no actions yet.
BMD* OpenNpc(int slot);
/// Opens the model of monster model type `type` (0..216) when its slot holds
/// neither actions nor meshes; true when it was opened now.
bool OpenMonsterModel(int type);
/// Opens the dragon monster model (monster model type 31) flown as a boid.
void OpenBoidDragonModel();
/// Opens the boid models the current world needs: the dragon in world 10.
void OpenWorldBoidModels();
/// Writes the terrain light, height, mapping, attribute and object files of
/// `world`; false when any of them could not be written.
bool SaveWorld(int world);

[[nodiscard]] const ReleaseRecord& Releases();
