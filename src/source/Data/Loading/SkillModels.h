#pragma once
// The basic data step "skills": the skill, effect and summon models, some
// event and gate objects and a few item and monster pieces that skills
// use, each in its fixed model slot, with their textures and a few
// bitmaps; then the fixes of action 0 of some of these models, made right
// after the model named is opened and not during an asset census. The
// effect and skill code draws these models by slot number. A file that is
// missing is reported by the model or texture layer and the step goes on.
// Main thread.

/// Step 6.
void OpenSkills();
