#include "Engine/Object/Paths/LegacyPaths.h"

#include <atomic>
#include <memory>

#include "Core/Platform/ErrorReport.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Paths/PathSearch.h"
#include "Engine/Object/Paths/PathWalk.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace Engine::Object::Paths {

namespace {

std::unique_ptr<PathSearch> g_search;
OpenGoalCheck g_openGoalCheck = nullptr;

void ReportOutOfGrid(int cell)
{
    g_ErrorReport.Write(L"Error Path : %d \r\n", cell);
}

PathSearch& Search()
{
    if (!g_search)
        InitPath();
    return *g_search;
}

}  // namespace

void SetOpenGoalCheck(OpenGoalCheck check)
{
    g_openGoalCheck = check;
}

PathLock::PathLock(PATH_t& path) : m_lock(path.Lock)
{
    std::atomic_ref<std::uint8_t> lock(m_lock);
    while (lock.exchange(1, std::memory_order_acquire) != 0) {
    }
}

PathLock::~PathLock()
{
    std::atomic_ref<std::uint8_t>(m_lock).store(0, std::memory_order_release);
}

}  // namespace Engine::Object::Paths

void InitPath()
{
    using namespace Engine::Object::Paths;
    g_search = std::make_unique<PathSearch>();
    g_search->SetOutOfGridReport(&ReportOutOfGrid);
}

bool PathFinding2(int sx, int sy, int tx, int ty, PATH_t* path, float distance, int wallLimit)
{
    using namespace Engine::Object::Paths;
    if (path == nullptr)
        return false;
    const PathLock lock(*path);
    PathRequest request;
    request.startX = sx;
    request.startY = sy;
    request.goalX = tx;
    request.goalY = ty;
    request.distance = distance;
    request.wallLimit = wallLimit;
    request.openGoal = g_openGoalCheck != nullptr && g_openGoalCheck();
    return Search().Find(TerrainWall, request, *path);
}

bool MovePath(CHARACTER* c, bool smoothTurn)
{
    if (c == nullptr)
        return false;
    return Engine::Object::Paths::WalkPathStep(*c, smoothTurn);
}
