#pragma once
// What the world objects ask of the rest of the game, in one place: the
// per-map behaviour chain (creation, movement, settings, action objects and
// mesh drawing), and the few facts and effects of other subsystems that
// object creation, culling and movement use (the hero's level and class, the
// tile under the hero, sounds, visual effects, particles and fires, the Rezo
// scene, the camera's request to draw everything).
//
// Each entry is a plain function pointer; an empty one means "nobody handles
// it" (hooks answer false, facts answer their neutral value, effects do
// nothing). The world loading and the per-map behaviours register theirs at
// start-up; tests set their own and call ResetWorldObjectHooks after.
//
// Main thread only.

#include <cstdint>

struct OBJECT;

namespace Engine::Object::WorldObjects {

/// A per-map hook over one object; true when it has handled the object.
using ObjectHook = bool (*)(OBJECT& object);
/// A per-map draw hook; `mode` is the drawing mode (0 the ordinary draw).
using DrawHook = bool (*)(OBJECT& object, int mode);
/// A per-map setting hook; true when it has handled the frame.
using SettingHook = bool (*)(int& setting, int visibleObjects);

struct WorldObjectHooks {
    // Per-map chains, each run where the object code offers the call; the
    // map registry fills them with its behaviours in their fixed order.
    ObjectHook createVuzavUduroz = nullptr;  // first creation hook
    ObjectHook createRuzivu = nullptr;       // second, only when the first did not take it
    ObjectHook createOthers = nullptr;       // all the others, then the map's own
    ObjectHook move = nullptr;               // movement chain and the map's own MoveObject
    ObjectHook moveOnEffect = nullptr;       // on-effect hooks outside world 10
    ObjectHook action = nullptr;             // the Vuzav Uduroz map may take an action object
    SettingHook setting = nullptr;           // setting hooks before the built-in step
    DrawHook renderMesh = nullptr;           // the per-map drawing chain, MapProcess last
    DrawHook renderAfterMesh = nullptr;      // the per-map late drawing chain, MapProcess last

    // The map object sounds: every object the frame draws, before its
    // per-model update, then once after the frame's objects.
    void (*objectDrawn)(const OBJECT& object) = nullptr;
    void (*drawnObjectsDone)() = nullptr;

    // Facts of other subsystems.
    int (*heroLevel)() = nullptr;       // the hero's level; 0 without
    int (*heroBaseClass)() = nullptr;   // the hero's base class; 0 without
    int (*heroTile)() = nullptr;        // terrain texture under the hero; 0 without
    bool (*isRezoScene)() = nullptr;    // the Revuzuz direction's Rezo scene
    bool (*cameraSeesAll)() = nullptr;  // the camera asks for every object

    // Effects of other subsystems.
    void (*playSound)(int sound, OBJECT* object) = nullptr;
    void (*createEffect)(int type, const float position[3], const float angle[3], const float light[3], int subType,
                         OBJECT* owner, float scale) = nullptr;
    void (*createParticle)(int type, const float position[3], const float angle[3], const float light[3],
                           int subType, float scale) = nullptr;
    void (*createFire)(int kind, const OBJECT& object, const float position[3]) = nullptr;
    void (*deleteEffect)(int type, OBJECT* owner, int subType) = nullptr;
};

/// The hooks in force.
[[nodiscard]] WorldObjectHooks& Hooks();
/// Empties every hook.
void ResetWorldObjectHooks();

// Callers' helpers: the hook's answer, or the neutral one.
[[nodiscard]] int HeroLevel();
[[nodiscard]] int HeroBaseClass();
[[nodiscard]] int HeroTile();
[[nodiscard]] bool IsRezoScene();
[[nodiscard]] bool CameraSeesAll();
void PlayObjectSound(int sound, OBJECT* object);
void CreateObjectEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner, float scale);
void CreateObjectParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale);
void CreateObjectFire(int kind, const OBJECT& object, const float position[3]);
void DeleteObjectEffect(int type, OBJECT* owner, int subType);

}  // namespace Engine::Object::WorldObjects
