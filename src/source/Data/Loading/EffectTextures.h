#pragma once
// The basic data step of the effect textures, in least form: the chrome and
// shine textures that effects and item looks draw with, in their fixed
// bitmap slots. Runs inside the start-up load's texture batch. Main thread.

/// Loads Effect\Chrome01, 02, 03, 06, 07 and Effect\Shiny01 (linear, repeat).
void OpenEffectTextures();
