#pragma once
// The hand-made rows of the linked part effects, one per part model (see
// LinkedPartEffects.h). Main thread only.

class BMD;
class CHARACTER;
struct OBJECT;

namespace Engine::Object::Internal {

struct LinkedPartContext {
    CHARACTER& c;
    OBJECT& part;        // the part's item object template
    const BMD* model;    // the part model, placed for this part
    const float (*bones)[3][4];
    int boneCount;
    float flicker;       // L of the rows: 0.35 to 0.495
};

/// Runs the row of `model`; models without a row create nothing.
void RunLinkedPartRow(LinkedPartContext& ctx, int model);
/// The running drop that every carrier of one sword shares starts again.
void ResetSharedDrop();

}  // namespace Engine::Object::Internal
