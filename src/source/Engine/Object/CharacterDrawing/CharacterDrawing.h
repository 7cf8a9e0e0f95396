#pragma once
// Drawing every character of the table once a frame in the world scene.
//
// A frame: the update plans the attachments (LinkedParts.h); the scene's draw
// starts the attachment draw frame (Attachments::BeginFrame); the world
// culling calls PrepareCharactersForDraw; RenderCharactersClient then waits
// for the animation batch and draws every visible character in slot order
// inside the renderer's bloom exclusion: body or monster model, shadow
// passes, wing-carried models, light, body parts, guild mark, cloth capes,
// next-grade weapons, back items, held weapons, map extras and the pet.
// The part-object drawing of the world objects is reached through
// CharacterEffectServices. Main thread only.

class CHARACTER;
struct OBB_t;
struct OBJECT;

/// Prepares every drawn character (light, bounds, per-kind tweaks).
void PrepareCharactersForDraw();
/// Light, part light and per-kind tweaks of one character.
void PrepareCharacterForDraw(CHARACTER* c);
/// Draws all characters of the table.
void RenderCharactersClient();
/// Draws one character; `selected` is 1 for the highlighted one.
void RenderCharacter(const CHARACTER* c, const OBJECT* o, int selected);
/// The picking box of a character in the character-selection scene: 144
/// units square around its position, as high as twice its model's measured
/// extent and at least 300. Nothing without an object.
void BuildCharacterScenePickOBB(const OBJECT* o, OBB_t& box);
/// The per-frame update of a preview character outside the table (the
/// character creation window, the photo viewer): its bones, carried parts,
/// cloth, part effects and draw preparation, ready for RenderCharacter.
void UpdatePreviewCharacter(CHARACTER* c);
