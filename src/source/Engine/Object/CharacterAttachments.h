#pragma once
// The attachment planner: which linked parts (weapons in the hands or on the
// back, wings, capes, carried models, companions) each character will draw
// in the coming draw frame, with the placement and a bone array per part.
//
// Workflow per frame: the character effect update calls BeginPlan and then
// Plan once per carried part, and evaluates each planned slot's bones while
// walking ForEachPlanned; the scene's draw calls BeginFrame before anything is
// drawn; the linked part drawing then asks Find for the slot of the part it is
// about to draw and reuses its bones when the placement still matches. A plan
// is valid only for the draw that directly follows the update that made it.
//
// Every slot of CharactersClient has a slot table for the whole program;
// characters outside the table (previews) get one between Track and Untrack.
// Slots, bone arrays, part copies and the draw-time bone pool are reused from
// frame to frame and grow only to the largest need seen: no allocation in
// steady state. Main thread only; no locks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

class CHARACTER;
struct _PART_t;

namespace Engine::Object::Attachments {

inline constexpr int kBoneCount = 200;
using BoneMatrix = float[3][4];

/// The placement and animation state with which a slot's bones were
/// evaluated.
struct Posed {
    float AnimationFrame = 0.0f;
    float PriorAnimationFrame = 0.0f;
    std::uint16_t PriorAction = 0;
    std::uint16_t Action = 0;
    float ParentMatrix[3][4] = {};
    float Position[3] = {};
    float Angle[3] = {};
    float Scale = 0.0f;
};

/// Bitwise equality of matrix, position, angle and scale (frames and actions
/// are not compared).
[[nodiscard]] bool operator==(const Posed& a, const Posed& b);

/// One planned linked part.
struct Slot {
    std::int32_t Type = -1;
    float Offset[3] = {};
    bool OnBack = false;
    bool PrimaryHand = false;
    std::uint8_t LinkBone = 0;
    float Scale = 1.0f;
    _PART_t* Part = nullptr;              // the record inside the character, else null
    std::shared_ptr<_PART_t> PartCopy;    // private copy of a record given from outside
    float Speed = 0.0f;
    Posed Pose;
    std::unique_ptr<BoneMatrix[]> BoneArray;  // kBoneCount matrices, made on the first plan
};

/// Starts a draw frame: the frame counter goes up and the draw-time bone pool
/// is handed out from its start again.
void BeginFrame();

/// Gives a character outside the table a slot table (none is added twice).
void Track(const CHARACTER* c);
/// Drops a tracked character's table with its slots, bones and copies.
void Untrack(const CHARACTER* c);

/// Empties the character's plan for the next draw frame; false when the
/// character has no slot table.
[[nodiscard]] bool BeginPlan(const CHARACTER* c);
/// Appends one part to the plan started by a successful BeginPlan. `part` is
/// never null; a record outside the character is copied into the slot. The
/// slot stays valid while the character's table lives.
Slot& Plan(CHARACTER* c, _PART_t* part, int type, float x, float y, float z, bool onBack, bool primaryHand,
           unsigned char linkBone, float scale, float speed);

/// Calls `fn(context, slot)` for the planned slots in plan order; nothing
/// without a table. ForEachPlanned below is the usual form.
void ForEachPlannedRaw(const CHARACTER* c, void (*fn)(void*, Slot&), void* context);
/// Calls `fn(Slot&)` for the planned slots in plan order (no allocation).
template <class Fn>
void ForEachPlanned(const CHARACTER* c, Fn&& fn)
{
    using F = std::remove_reference_t<Fn>;
    ForEachPlannedRaw(
        c, [](void* context, Slot& slot) { (*static_cast<F*>(context))(slot); },
        const_cast<void*>(static_cast<const void*>(&fn)));
}
/// Calls `fn` for every tracked character.
void ForEachTracked(const std::function<void(const CHARACTER*)>& fn);

/// Bones of the first planned slot holding `part`, whatever the plan's frame;
/// null when there is none.
[[nodiscard]] BoneMatrix* PlannedBonesOf(const CHARACTER* c, const _PART_t* part);
[[nodiscard]] BoneMatrix* Bones(const Slot& slot);

/// A pooled bone array for this draw frame; valid until the next BeginFrame
/// hands it out again. Contents are not cleared between frames.
[[nodiscard]] BoneMatrix* DrawBones();

[[nodiscard]] bool HasSlots(const CHARACTER* c);
/// True when `p` lies inside the character record.
[[nodiscard]] bool IsPartOf(const CHARACTER* c, const void* p);

/// The planned slot of a part for the current draw frame, or null when there
/// is no plan for this frame or no slot matches (part, type and hand).
[[nodiscard]] Slot* Find(const CHARACTER* c, const _PART_t* part, int type, bool primaryHand);

/// Diagnostics for tests: the slot count of a character's table (0 without
/// one), the draw-time pool size and the draw frame counter.
[[nodiscard]] std::size_t SlotCountOf(const CHARACTER* c);
[[nodiscard]] std::size_t DrawBonePoolSize();
[[nodiscard]] std::int32_t DrawFrame();

}  // namespace Engine::Object::Attachments
