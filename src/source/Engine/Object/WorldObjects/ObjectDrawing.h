#pragma once
// The drawing pipeline of any OBJECT: place its model, choose the level of
// detail of a glTF-replaced model, pose the bones, light the body, then hand
// over to the per-model drawing cases (ObjectDrawCases.h). World objects,
// character bodies, mounts, boids, pets, attachments and effect models all
// go through RenderObject.
//
// A frame of the world pass: BeginObjectDraws once, RenderObjects for the
// world objects culling kept, then the other pools' own draws. The model of
// a type is shared by every object of the type: its per-draw fields (action,
// scale, origin, body light, light flag, draw flag, level) are loaded from
// the object just before each draw and are only valid until the next one.
// Main thread only.

#include <cstdint>

class BMD;
struct OBJECT;

/// Replaces an object's own alpha and animation frame for one draw
/// (after-images).
struct ObjectGhost {
    float Alpha = 1.0f;
    float AnimationFrame = 0.0f;
};

/// Start of a frame's object drawing: forgets this frame's poses, makes this
/// frame's levels of detail last frame's.
void BeginObjectDraws();

/// Loads current action, body scale and body origin (ObjectModelOrigin)
/// into the model; the body height offset becomes 0.
void PlaceObjectModel(const OBJECT* object, BMD* model);

/// Sets the model's body light for the object (terrain light at its
/// position plus Light; a tenth of it without LightEnable).
void BodyLight(const OBJECT* object, BMD* model);

/// Prepares and transforms the object's model; false when nothing is to be
/// drawn (alpha below 0.01, or no model). `origin` replaces the body origin
/// when given.
bool Calc_RenderObject(OBJECT* object, bool transform, int select, int mode, const float* origin = nullptr,
                       const ObjectGhost* ghost = nullptr);

/// Prepares the object's model and bones without transforming; false only
/// when Alpha < 0.01.
bool Calc_ObjectAnimation(OBJECT* object, bool transform, int select);

/// Level of detail, Calc_RenderObject, then Draw_RenderObject; the model's
/// level is 0 again on return.
void RenderObject(OBJECT* object, bool transform = false, int select = 0, int mode = 0,
                  const ObjectGhost* ghost = nullptr);

/// Draws every world object culling kept this frame, in cull order.
void RenderObjects();

/// Before a held draw: in a Vuzav Uduroz world while the hero's OneShot
/// marker is set, the object fades by 0.15 a frame; an object whose owner
/// holds its pose (buff 61 or 72) restarts at frame 0.
void UpdateDrawnObjectHold(OBJECT* object);

/// True when the object draws its ground shadow instead of the model.
[[nodiscard]] bool DrawsShadow(const OBJECT* object);

/// The bones computed for the object this frame, else its own pose buffer.
[[nodiscard]] const float (*DrawnPose(const OBJECT* object))[3][4];

/// A scoped shadow-pass marker (character drawing uses it around part
/// shadows): sets the flag and the shadow hidden mesh, restores both.
class ShadowPass {
public:
    explicit ShadowPass(int hiddenMesh);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

private:
    bool m_previousFlag;
    int m_previousMesh;
};

/// The same marker for callers that open and close it in two calls: nests up
/// to eight deep (deeper opens are ignored, and so are their closes).
void BeginShadowPass(int hiddenMesh);
void EndShadowPass();
/// The mesh hidden in the current shadow pass (-2: the object's own).
[[nodiscard]] int ShadowPassHiddenMesh();
/// True inside a shadow pass.
[[nodiscard]] bool InShadowPass();

namespace Engine::Object::WorldObjects {

/// Which level map DrawnLod reads.
enum class LodFrame : std::uint8_t { Current, Last };

/// The level stored for the object's draw key, 0 when absent.
[[nodiscard]] int DrawnLod(LodFrame frame, const OBJECT* object);

}  // namespace Engine::Object::WorldObjects
