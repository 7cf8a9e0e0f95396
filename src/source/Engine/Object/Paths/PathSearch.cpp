#include "Engine/Object/Paths/PathSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "Engine/Object/WalkPath.h"

namespace Engine::Object::Paths {

namespace {

constexpr int kInfinity = 1'950'000'000;
constexpr std::uint8_t kQueued = 1;
constexpr std::uint8_t kExpanded = 2;
constexpr std::uint8_t kGoal = 4;
constexpr std::uint16_t kPassableBits = 0x20 | 0x40 | 0x80;

// Neighbour order matters: it decides which of several equal parents wins.
constexpr std::array<std::array<int, 2>, 8> kDirections = {{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
}};

bool InGrid(int x, int y)
{
    return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize;
}

int StepCost(int dx, int dy)
{
    return dx != 0 && dy != 0 ? 7 : 5;
}

// An open-list entry: the smallest priority comes out first, equal
// priorities in insertion order.
struct OpenNode {
    int priority;
    std::uint32_t order;
    int cell;
};

struct LaterFirst {
    bool operator()(const OpenNode& a, const OpenNode& b) const
    {
        return a.priority != b.priority ? a.priority > b.priority : a.order > b.order;
    }
};

}  // namespace

int PathHeuristic(int dx, int dy)
{
    int ax = std::abs(dx);
    int ay = std::abs(dy);
    if (ax == 1 && ay == 1)
        return 4;
    const int straight = std::abs(ax - ay);
    const int diagonal = std::min(ax, ay);
    return (15 * straight + 21 * diagonal + 3) / 4;
}

struct PathSearch::State {
    std::vector<std::uint8_t> flags = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<int> cost = std::vector<int>(kCellCount, 0);
    std::vector<int> parentX = std::vector<int>(kCellCount, 0);
    std::vector<int> parentY = std::vector<int>(kCellCount, 0);
    std::vector<OpenNode> open;
    std::uint32_t order = 0;
    int minTouched = kInfinity;
    int maxTouched = -1;
    std::array<std::uint8_t, kMaxBuiltPath> bufferX{};
    std::array<std::uint8_t, kMaxBuiltPath> bufferY{};
    int pathLength = 0;
    OutOfGridReport report = nullptr;

    void Touch(int cell, std::uint8_t flag)
    {
        flags[static_cast<std::size_t>(cell)] |= flag;
        minTouched = std::min(minTouched, cell);
        maxTouched = std::max(maxTouched, cell);
    }

    void Clear()
    {
        if (minTouched != kInfinity)
            std::fill(flags.begin() + minTouched, flags.begin() + maxTouched + 1, std::uint8_t{0});
        minTouched = kInfinity;
        maxTouched = -1;
        open.clear();
        order = 0;
    }

    void Push(int cell, int priority)
    {
        open.push_back(OpenNode{priority, order++, cell});
        std::push_heap(open.begin(), open.end(), LaterFirst{});
    }

    int Pop()
    {
        std::pop_heap(open.begin(), open.end(), LaterFirst{});
        const int cell = open.back().cell;
        open.pop_back();
        return cell;
    }

    // Flags the goal set; `test` tells whether a tile inside the grid is a
    // goal. False when a distance-0 goal lies outside the grid or fails.
    template <typename Test>
    bool MarkGoals(const PathRequest& r, Test test)
    {
        if (r.distance <= 0.0f) {
            if (!InGrid(r.goalX, r.goalY))
                return false;
            const int cell = r.goalY * kGridSize + r.goalX;
            if (!test(cell))
                return false;
            Touch(cell, kGoal);
            return true;
        }
        const int radius = static_cast<int>(r.distance);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const bool inDiamond = std::abs(dx) + std::abs(dy) <= radius;
                const float squared = static_cast<float>(dx * dx + dy * dy);
                if (!inDiamond && !(squared < r.distance * r.distance))
                    continue;
                const int x = r.goalX + dx;
                const int y = r.goalY + dy;
                if (!InGrid(x, y)) {
                    if (report != nullptr)
                        report(y * kGridSize + x);
                    continue;
                }
                const int cell = y * kGridSize + x;
                if (test(cell))
                    Touch(cell, kGoal);
            }
        }
        return true;
    }

    // Sets a taken cell's cost (and parent) from its expanded neighbours.
    void SettleCost(int cell, bool first)
    {
        const int x = cell % kGridSize;
        const int y = cell / kGridSize;
        int best = first ? 0 : kInfinity;
        for (const auto& d : kDirections) {
            const int nx = x + d[0];
            const int ny = y + d[1];
            if (!InGrid(nx, ny))
                continue;
            const int n = ny * kGridSize + nx;
            if ((flags[static_cast<std::size_t>(n)] & kExpanded) == 0)
                continue;
            const int through = cost[static_cast<std::size_t>(n)] + StepCost(d[0], d[1]);
            if (through < best) {
                best = through;
                parentX[static_cast<std::size_t>(cell)] = nx;
                parentY[static_cast<std::size_t>(cell)] = ny;
            }
        }
        cost[static_cast<std::size_t>(cell)] = best;
    }

    void Expand(std::span<const std::uint16_t> walls, int cell, const PathRequest& r, int limit)
    {
        const int x = cell % kGridSize;
        const int y = cell / kGridSize;
        for (const auto& d : kDirections) {
            const int nx = x + d[0];
            const int ny = y + d[1];
            if (!InGrid(nx, ny))
                continue;
            const int n = ny * kGridSize + nx;
            if ((flags[static_cast<std::size_t>(n)] & kQueued) != 0)
                continue;
            if ((walls[static_cast<std::size_t>(n)] & ~kPassableBits) >= limit)
                continue;
            Push(n, cost[static_cast<std::size_t>(cell)] + PathHeuristic(nx - r.goalX, ny - r.goalY));
            Touch(n, kQueued);
            parentX[static_cast<std::size_t>(n)] = x;
            parentY[static_cast<std::size_t>(n)] = y;
        }
    }

    // Follows the parents back from `cell` to the start; false past 500
    // tiles or below 2.
    bool Build(int cell, const PathRequest& r)
    {
        int x = cell % kGridSize;
        int y = cell / kGridSize;
        int length = 0;
        while (true) {
            if (length >= kMaxBuiltPath)
                return false;
            ++length;
            bufferX[static_cast<std::size_t>(kMaxBuiltPath - length)] = static_cast<std::uint8_t>(x);
            bufferY[static_cast<std::size_t>(kMaxBuiltPath - length)] = static_cast<std::uint8_t>(y);
            if (x == r.startX && y == r.startY)
                break;
            const auto index = static_cast<std::size_t>(y * kGridSize + x);
            const int px = parentX[index];
            const int py = parentY[index];
            x = px;
            y = py;
        }
        pathLength = length;
        return length >= 2;
    }

    // One pass; returns the reached goal cell, or with `approach` the best
    // cell, or -1.
    int Run(std::span<const std::uint16_t> walls, const PathRequest& r, int limit, int budget, bool approach)
    {
        if (!InGrid(r.startX, r.startY))
            return -1;
        const int start = r.startY * kGridSize + r.startX;
        Push(start, 0);
        Touch(start, kQueued);
        int best = start;
        int bestH = PathHeuristic(r.startX - r.goalX, r.startY - r.goalY);
        int taken = 0;
        while (!open.empty() && taken < budget) {
            const int cell = Pop();
            SettleCost(cell, taken == 0);
            ++taken;
            Touch(cell, kExpanded);
            if ((flags[static_cast<std::size_t>(cell)] & kGoal) != 0)
                return cell;
            if (approach) {
                const int h = PathHeuristic(cell % kGridSize - r.goalX, cell / kGridSize - r.goalY);
                if (h < bestH) {
                    bestH = h;
                    best = cell;
                }
            }
            Expand(walls, cell, r, limit);
        }
        if (!approach || best == start)
            return -1;
        return best;
    }
};

PathSearch::PathSearch() : m_state(std::make_unique<State>())
{
    m_state->open.reserve(static_cast<std::size_t>((kSearchBudget + kApproachBudget) * 8 + 1));
}

PathSearch::~PathSearch() = default;
PathSearch::PathSearch(PathSearch&&) noexcept = default;
PathSearch& PathSearch::operator=(PathSearch&&) noexcept = default;

void PathSearch::SetOutOfGridReport(OutOfGridReport report)
{
    m_state->report = report;
}

int PathSearch::LastPathLength() const
{
    return m_state->pathLength;
}

std::span<const std::uint8_t> PathSearch::LastPathX() const
{
    return std::span<const std::uint8_t>(m_state->bufferX).last(static_cast<std::size_t>(m_state->pathLength));
}

std::span<const std::uint8_t> PathSearch::LastPathY() const
{
    return std::span<const std::uint8_t>(m_state->bufferY).last(static_cast<std::size_t>(m_state->pathLength));
}

bool PathSearch::Find(std::span<std::uint16_t> walls, const PathRequest& r, PATH_t& path)
{
    State& s = *m_state;
    if (walls.size() < static_cast<std::size_t>(kCellCount))
        return false;
    s.Clear();
    if (r.startX == 0 || r.startY == 0)
        return false;

    const bool goalInGrid = InGrid(r.goalX, r.goalY);
    const auto goalCell = static_cast<std::size_t>(r.goalY * kGridSize + r.goalX);
    if (r.openGoal && goalInGrid)
        walls[goalCell] = 0;

    int reached = -1;
    const bool goals = s.MarkGoals(r, [&](int cell) {
        const std::uint16_t word = walls[static_cast<std::size_t>(cell)];
        if (r.distance > 0.0f)
            return word < r.wallLimit;
        if (r.openGoal)
            return r.wallLimit > 0;
        return word < r.wallLimit || (word & 0x20) != 0;
    });
    if (goals) {
        reached = s.Run(walls, r, r.wallLimit, kSearchBudget, false);
        if (reached >= 0 && !s.Build(reached, r))
            reached = -1;
    }

    if (reached < 0) {
        int limit = r.wallLimit;
        const bool startSafe = InGrid(r.startX, r.startY) &&
                               (walls[static_cast<std::size_t>(r.startY * kGridSize + r.startX)] & 0x01) != 0;
        const bool goalSafe = goalInGrid && (walls[goalCell] & 0x01) != 0;
        const bool goalOccupied = goalInGrid && (walls[goalCell] & 0x02) != 0;
        if ((startSafe || goalSafe) && !goalOccupied)
            limit = 4;
        s.Clear();
        if (!s.MarkGoals(r, [](int) { return true; }))
            return false;
        reached = s.Run(walls, r, limit, kApproachBudget, true);
        if (reached < 0 || !s.Build(reached, r))
            return false;
    }

    const int count = std::min(s.pathLength, kMaxPathNodes);
    const auto first = static_cast<std::size_t>(kMaxBuiltPath - s.pathLength);
    for (int i = 0; i < count; ++i) {
        path.PathX[i] = s.bufferX[first + static_cast<std::size_t>(i)];
        path.PathY[i] = s.bufferY[first + static_cast<std::size_t>(i)];
    }
    path.PathNum = static_cast<std::uint8_t>(count);
    path.CurrentPath = 0;
    path.CurrentPathFloat = 0;
    return true;
}

}  // namespace Engine::Object::Paths
