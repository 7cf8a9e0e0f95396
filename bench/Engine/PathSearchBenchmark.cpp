// "Path search": the tile path search for 1,000 start and goal pairs on
// 256 x 256 grids (open ground, 30 % scattered walls, a maze, goals walled
// in), against a plain breadth-first search over the same grid without a
// budget. Searches per second are the items per second of each run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "Engine/Object/Paths/PathSearch.h"
#include "Engine/Object/WalkPath.h"

namespace {

using Engine::Object::Paths::kCellCount;
using Engine::Object::Paths::kGridSize;

constexpr std::uint16_t kWall = 8;
constexpr int kPairs = 1000;

enum class Layout : int { Open = 0, Scattered = 1, Maze = 2, Unreachable = 3 };

struct Scenario {
    std::vector<std::uint16_t> walls = std::vector<std::uint16_t>(kCellCount, 0);
    std::vector<std::array<int, 4>> pairs;
};

std::uint16_t& At(Scenario& s, int x, int y)
{
    return s.walls[static_cast<std::size_t>(y * kGridSize + x)];
}

// Corridors every other tile, joined by carved openings: a perfect maze by
// a seeded depth-first carve over the odd tiles.
void CarveMaze(Scenario& s, std::mt19937& random)
{
    s.walls.assign(s.walls.size(), kWall);
    std::vector<std::array<int, 2>> stack{{1, 1}};
    At(s, 1, 1) = 0;
    constexpr std::array<std::array<int, 2>, 4> steps = {{{2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        std::array<int, 4> order = {0, 1, 2, 3};
        std::shuffle(order.begin(), order.end(), random);
        bool moved = false;
        for (const int k : order) {
            const int nx = x + steps[static_cast<std::size_t>(k)][0];
            const int ny = y + steps[static_cast<std::size_t>(k)][1];
            if (nx < 1 || ny < 1 || nx > 253 || ny > 253 || At(s, nx, ny) == 0)
                continue;
            At(s, (x + nx) / 2, (y + ny) / 2) = 0;
            At(s, nx, ny) = 0;
            stack.push_back({nx, ny});
            moved = true;
            break;
        }
        if (!moved)
            stack.pop_back();
    }
}

Scenario Build(Layout layout)
{
    Scenario s;
    std::mt19937 random(47 + static_cast<unsigned>(layout));
    if (layout == Layout::Scattered) {
        std::bernoulli_distribution wall(0.3);
        for (auto& w : s.walls)
            w = wall(random) ? kWall : 0;
    } else if (layout == Layout::Maze) {
        CarveMaze(s, random);
    }
    std::uniform_int_distribution<int> tile(1, 253);
    std::uniform_int_distribution<int> offset(-12, 12);
    while (static_cast<int>(s.pairs.size()) < kPairs) {
        const int sx = tile(random), sy = tile(random);
        const int tx = std::clamp(sx + offset(random), 2, 252), ty = std::clamp(sy + offset(random), 2, 252);
        if (At(s, sx, sy) != 0 || At(s, tx, ty) != 0 || (sx == tx && sy == ty))
            continue;
        if (layout == Layout::Unreachable) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        At(s, tx + dx, ty + dy) = kWall;
            if (At(s, sx, sy) != 0)
                continue;
        }
        s.pairs.push_back({sx, sy, tx, ty});
    }
    return s;
}

void PathSearchRun(benchmark::State& state)
{
    Scenario s = Build(static_cast<Layout>(state.range(0)));
    Engine::Object::Paths::PathSearch search;
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const auto& p : s.pairs) {
            PATH_t path;
            Engine::Object::Paths::PathRequest r;
            r.startX = p[0];
            r.startY = p[1];
            r.goalX = p[2];
            r.goalY = p[3];
            found += search.Find(s.walls, r, path) ? 1 : 0;
            benchmark::DoNotOptimize(path);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// Plain breadth-first search over the 8 neighbours, no budget, with its
// buffers reused between searches.
void BreadthFirstRun(benchmark::State& state)
{
    Scenario s = Build(static_cast<Layout>(state.range(0)));
    std::vector<int> seen(kCellCount, -1);
    std::vector<int> queue(kCellCount);
    int stamp = 0;
    std::int64_t found = 0;
    for (auto _ : state) {
        for (const auto& p : s.pairs) {
            ++stamp;
            std::size_t head = 0, tail = 0;
            const int start = p[1] * kGridSize + p[0];
            const int goal = p[3] * kGridSize + p[2];
            queue[tail++] = start;
            seen[static_cast<std::size_t>(start)] = stamp;
            bool reached = false;
            while (head < tail && !reached) {
                const int cell = queue[head++];
                const int x = cell % kGridSize, y = cell / kGridSize;
                for (int dy = -1; dy <= 1 && !reached; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize)
                            continue;
                        const int n = ny * kGridSize + nx;
                        if (seen[static_cast<std::size_t>(n)] == stamp || s.walls[static_cast<std::size_t>(n)] >= 2)
                            continue;
                        seen[static_cast<std::size_t>(n)] = stamp;
                        queue[tail++] = n;
                        if (n == goal) {
                            reached = true;
                            break;
                        }
                    }
                }
            }
            found += reached ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(PathSearchRun)->Name("Path search/PathFinding2")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BreadthFirstRun)->Name("Path search/plain BFS")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
