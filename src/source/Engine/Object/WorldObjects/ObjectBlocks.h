#pragma once
// The world objects of the current map in their grid of 16 x 16 object
// blocks, each 1600 x 1600 world units (16 x 16 tiles). A block keeps its
// objects in a doubly linked list (OBJECT::Prev / Next) in creation order;
// every world object is allocated by itself, so there is no limit.
//
// Workflow: the map loader deletes the old map's objects
// (DeleteAllObjects), the object file creates the new ones (CreateObject),
// the scene frame moves (MoveObjects), culls (CullWorld) and draws
// (RenderObjects) them. Main thread only.

#include <array>
#include <cstdint>

struct OBJECT;

inline constexpr int kObjectBlockSide = 16;
inline constexpr int kObjectBlockCount = kObjectBlockSide * kObjectBlockSide;
inline constexpr float kObjectBlockUnits = 1600.0f;
inline constexpr int kMaxOperates = 200;

struct _OBJECT_BLOCK {
    OBJECT* Head = nullptr;
    OBJECT* Tail = nullptr;
    bool Visible = false;  // the block's centre passed this frame's view test
};

struct OPERATE {
    bool Live = false;
    OBJECT* Owner = nullptr;
};

extern std::array<_OBJECT_BLOCK, kObjectBlockCount> ObjectBlock;
/// The operable objects of the map (chairs, levers, doors ...).
extern std::array<OPERATE, kMaxOperates> Operates;

/// Creates a world object at `position` (world units) with `angle`
/// (degrees) and `scale`, with the scene's and the current world's defaults
/// and the per-map creation hooks. Null during an asset census or for a
/// position off the grid. The object lives until DeleteObject.
OBJECT* CreateObject(int type, const float position[3], const float angle[3], float scale);

/// Unlinks `object` from `block`, releases its pose buffer and frees it.
void DeleteObject(OBJECT* object, _OBJECT_BLOCK* block);

/// Deletes every live world object on tile (x, y).
void DeleteObjectTile(int x, int y);

/// Deletes every world object of every block and frees every operable place
/// (the map loader's clean-up between maps).
void DeleteAllObjects();

/// Registers `object` as operable in the first free place; a full table
/// leaves it non-operable.
void CreateOperate(OBJECT* object);

namespace Engine::Object::WorldObjects {

/// Index of the block holding world position (x, y); -1 off the grid.
[[nodiscard]] int BlockIndexAt(float x, float y);

/// Number of world objects in all blocks.
[[nodiscard]] int CountWorldObjects();

}  // namespace Engine::Object::WorldObjects
