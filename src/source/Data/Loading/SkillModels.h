#pragma once
// The basic data step "skills": the skill, effect and summon models, some
// event and gate objects and a few item and monster pieces that skills
// use, each in its fixed model slot, with their textures and a few
// bitmaps; then the action fixes of some of these models. The effect and
// skill code draws these models by slot number. A file that is missing is
// reported by the model or texture layer and the step goes on. Main
// thread.

#include <span>

namespace Data::Loading {

/// One fix of a skill model's action 0, made right after model slot
/// `after` is opened (not during an asset census).
struct SkillActionFix {
    int after;
    int slot;
    float playSpeed;        // 0: the speed stays
    bool stopLooping;       // plays once and holds its last key
    bool dropPositionTrack; // the root position track is removed
};

/// The fixes in the order the step makes them.
[[nodiscard]] std::span<const SkillActionFix> SkillActionFixes();

}  // namespace Data::Loading

/// Step 6.
void OpenSkills();
