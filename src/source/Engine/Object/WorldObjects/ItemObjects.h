#pragma once
// The item object templates: one OBJECT per model type, shared by every
// character that carries the model. A linked part is placed, lit and drawn
// through its template; the few looks that keep a value between frames (a
// random number, a pulse, a drift) keep it in the template, so carriers of the
// same model share it. Made on first use, zeroed; main thread only.

struct OBJECT;

/// Model types with a template: 0 up to this value, exclusive.
inline constexpr int kItemObjectCount = 8192;

/// The template of `modelType`; null outside 0..kItemObjectCount-1. The
/// pointer stays valid for the program's life.
[[nodiscard]] OBJECT* ItemObjectOf(int modelType);

/// Gives an item object its drawing defaults: a dim light, opaque, lit by
/// the terrain, no hidden or blended mesh, first frame of action 0, buffs
/// cleared, and the scale of its model type (0.8 for most items).
void ItemObjectAttribute(OBJECT* object);

namespace Engine::Object::WorldObjects {

/// Every template back to a fresh object: for tests.
void ResetItemObjectsForTests();

}  // namespace Engine::Object::WorldObjects
