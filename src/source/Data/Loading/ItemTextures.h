#pragma once
// The basic data step "item textures": the textures of the open item
// models and of the legacy item models, then the item effect bitmaps. A
// file that is missing is reported by the texture layer and the step goes
// on. Main thread.

/// Step 5 (the look textures follow it); what OpenItemEffectTextures gives.
bool OpenItemTextures();

/// The item effect bitmaps at the end of step 5; whether the last loaded.
bool OpenItemEffectTextures();
