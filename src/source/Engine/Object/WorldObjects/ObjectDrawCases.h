#pragma once
// The per-model drawing cases: after Calc_RenderObject placed, lit and
// transformed an object's model, Draw_RenderObject draws it. Most types take
// the generic pass (the body with render flags 2 and the object's look);
// listed types draw other flags, lights, single meshes, substituted
// textures, scrolls or ground shadows, the per-map draw hook comes before
// the built-in cases, and the buff trailer after both. Main thread only.

class BMD;
struct OBJECT;
struct ObjectGhost;

/// Draws an object whose model Calc_RenderObject has just prepared. `mode`
/// 0 is the ordinary draw; 10 a cloaked body; 301 a variant of type 732.
void Draw_RenderObject(OBJECT* object, bool transform, int select, int mode, const ObjectGhost* ghost = nullptr);

/// Aura colour of the little Santa NPC types 1169-1176; other types leave
/// `colour` unchanged.
void LittleSantaLight(int type, float colour[3]);
