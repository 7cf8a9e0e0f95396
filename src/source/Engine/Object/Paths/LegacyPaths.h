#pragma once
// The legacy entry points of the path finder and the path walk, over the
// one search state of the program and the terrain attribute map
// (TerrainWall). InitPath builds the search state (the basic data loading
// calls it); PathFinding2 searches a character's path; MovePath walks a
// character one frame along it. Main thread only.
//
// A path record's Lock byte is taken by atomic exchange (spinning until the
// old value was 0) and released by storing 0, by both PathFinding2 and
// MovePath.

#include <cstdint>

class CHARACTER;
struct PATH_t;

/// (Re)builds the search state and points it at TerrainWall.
void InitPath();

/// Searches a path from tile (sx, sy) to (tx, ty) into `path`: `distance`
/// tiles around the goal will do (0: exactly the goal), tiles whose word
/// (without bits 0x20/0x40/0x80) is at or above `wallLimit` block. True when
/// a path of at least two tiles was stored; false leaves `path` unchanged.
/// Builds the search state on first use when InitPath has not run.
[[nodiscard]] bool PathFinding2(int sx, int sy, int tx, int ty, PATH_t* path, float distance = 0.0f,
                                int wallLimit = 2);

/// One frame of `c` walking its path (see PathWalk.h); true on the frame the
/// last tile is reached.
bool MovePath(CHARACTER* c, bool smoothTurn);

namespace Engine::Object::Paths {

/// True while a search's goal tile must be opened before the search (the
/// hero talks to an altar that stands on a blocked tile).
using OpenGoalCheck = bool (*)();

/// Sets the check PathFinding2 asks (null: never).
void SetOpenGoalCheck(OpenGoalCheck check);

/// Holds a path record's Lock byte for a scope.
class PathLock {
public:
    explicit PathLock(PATH_t& path);
    ~PathLock();
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    std::uint8_t& m_lock;
};

}  // namespace Engine::Object::Paths
