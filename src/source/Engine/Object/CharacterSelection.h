#pragma once
// The character the player points at: on the selection screen the chosen
// character, in the world the character under the mouse. Main thread only.

/// The slot of the selected character; negative for none.
extern int SelectedCharacter;
