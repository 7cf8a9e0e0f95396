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

namespace Engine::Object::WorldObjects {

/// Every template back to a fresh object: for tests.
void ResetItemObjectsForTests();

}  // namespace Engine::Object::WorldObjects
