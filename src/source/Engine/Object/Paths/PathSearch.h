#pragma once
// The tile path search that walks characters across the 256 x 256 terrain
// grid: a best-first search over 8-connected tiles with a fixed budget of
// expanded tiles, whose result fills a character's walk path (PATH_t, at most
// 15 tiles, the start tile first).
//
// When the goal cannot be reached within 500 expanded tiles, a second short
// search (50 tiles) walks toward the reached tile closest to the goal. The
// search state (flags, costs, parents, open list) is kept between searches so
// that a search allocates nothing once the open list has grown; only one
// search may run on one PathSearch at a time. Main thread only.
//
// Wall words are the terrain attribute map (one 16-bit word per tile, index
// y * 256 + x). A tile blocks when its word without the bits 0x20, 0x40 and
// 0x80 is at or above the wall limit.

#include <cstdint>
#include <memory>
#include <span>

struct PATH_t;

namespace Engine::Object::Paths {

inline constexpr int kGridSize = 256;
inline constexpr int kCellCount = kGridSize * kGridSize;
/// Tiles the first pass may expand before it gives up on the goal.
inline constexpr int kSearchBudget = 500;
/// Tiles the second, walk-toward pass may expand.
inline constexpr int kApproachBudget = 50;
/// Tiles a built path may hold before it is refused.
inline constexpr int kMaxBuiltPath = 500;

/// One search: start and goal tiles, the radius around the goal within which
/// any tile will do (0 = exactly the goal), and the wall limit.
struct PathRequest {
    int startX = 0;
    int startY = 0;
    int goalX = 0;
    int goalY = 0;
    float distance = 0.0f;
    int wallLimit = 2;
    /// The goal tile's word is cleared to 0 before it is tested (a goal
    /// that must stay reachable, such as an altar the hero talks to).
    bool openGoal = false;
};

/// Reports a goal-set tile outside the grid by its cell index.
using OutOfGridReport = void (*)(int cell);

class PathSearch {
public:
    PathSearch();
    ~PathSearch();
    PathSearch(const PathSearch&) = delete;
    PathSearch& operator=(const PathSearch&) = delete;
    PathSearch(PathSearch&&) noexcept;
    PathSearch& operator=(PathSearch&&) noexcept;

    /// Searches a path over `walls` (kCellCount words; shorter spans find
    /// nothing). On success `path` holds the first min(length, 15) tiles
    /// from the start, its step state is reset, and true is returned; on
    /// failure `path` is left unchanged. With `openGoal` the goal tile's
    /// word in `walls` is set to 0. Does not take the path's lock.
    [[nodiscard]] bool Find(std::span<std::uint16_t> walls, const PathRequest& request, PATH_t& path);

    /// The tiles of the last path built, start first (up to 500).
    [[nodiscard]] int LastPathLength() const;
    [[nodiscard]] std::span<const std::uint8_t> LastPathX() const;
    [[nodiscard]] std::span<const std::uint8_t> LastPathY() const;

    /// Where goal-set tiles outside the grid are reported (null: nowhere).
    void SetOutOfGridReport(OutOfGridReport report);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// The search's estimate of the remaining cost from (dx, dy) away from the
/// goal: straight steps cost 5, diagonal 7, scaled so that it never
/// overestimates.
[[nodiscard]] int PathHeuristic(int dx, int dy);

}  // namespace Engine::Object::Paths
