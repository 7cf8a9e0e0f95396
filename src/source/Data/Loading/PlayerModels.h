#pragma once
// The basic data steps of the player models, in least form: the player
// skeleton and the models the sample data carries (an elf costume body
// part, a skill model), opened through gLoadData, then their textures.
// The model table must exist (AllocateModelSlots at start-up). Main thread.

/// Opens Data\Player\Player.bmd into slot 1198 (a skeleton: a mesh in it is
/// a fatal data error), ArmorElfC01 into slot 9400 and Data\Skill\youngza
/// into slot 195.
void OpenPlayers();

/// Loads the textures of the models OpenPlayers opened (repeat, nearest).
void OpenPlayerTextures();
