#include "Scenes/Cameras/CameraMove.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "Core/Platform/TextConversion.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Data/Content/Content.h"
#include "Engine/Object/Angles.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

float g_LoginSceneOffsetX = -300.0f;
float g_LoginSceneOffsetY = 650.0f;
float g_LoginSceneOffsetZ = 950.0f;

namespace {

constexpr int kLoginWorld = 73;
constexpr float kMinMoveAccel = 0.1f;
constexpr float kMaxMoveAccel = 40.0f;
constexpr float kMinDistanceLevel = 5.0f;
constexpr float kMaxDistanceLevel = 20.0f;
constexpr float kTileSize = 100.0f;
constexpr float kCornerReach = 300.0f;
constexpr float kTinyLength = 1.1920929e-7f;
constexpr float kTourCameraZ = -300.0f;
constexpr float kReturnSpeed = 10.0f;

int TileIndex(int tileX, int tileY)
{
    return (tileY & 255) * 256 + (tileX & 255);
}

bool InLoginWorld()
{
    return gMapManager.WorldActive == kLoginWorld;
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 Normalised(Vec2 v)
{
    const float length = Length(v);
    if (length <= kTinyLength)
        return {};
    return {v.x / length, v.y / length};
}

Vec2 Between(const CameraWayPoint& from, const CameraWayPoint& to)
{
    return {to.x - from.x, to.y - from.y};
}

float HeadingOf(Vec2 direction)
{
    return CreateAngle(0.0f, 0.0f, direction.x, -direction.y);
}

// Wraps an angle difference into -180..180.
float WrapDifference(float difference)
{
    while (difference > 180.0f)
        difference -= 360.0f;
    while (difference < -180.0f)
        difference += 360.0f;
    return difference;
}

std::filesystem::path DiskPath(const std::wstring& path)
{
    std::string utf8 = Core::Platform::WideToUtf8(path);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return std::filesystem::path(utf8);
}

}  // namespace

CCameraMove::CCameraMove()
{
    Init();
}

CCameraMove::~CCameraMove() = default;

CCameraMove* CCameraMove::GetInstancePtr()
{
    static CCameraMove instance;
    return &instance;
}

CCameraMove* CCameraMove__GetInstancePtr()
{
    return CCameraMove::GetInstancePtr();
}

void CCameraMove::Init()
{
    for (float& value : m_startPosition)
        value = 0.0f;
    m_startDistanceLevel = 10.0f;
    m_elapsed = 0.0;
    m_walkState = 0;
    for (float& value : m_walkPosition)
        value = 0.0f;
    m_distanceLevel = 0.0f;
    m_currentIndex = 0;
    m_selectedTile = -1;
    m_tourMode = 0;
    m_tourPaused = 0;
    m_tourSpeed = 0.0f;
    m_tourYaw = 0.0f;
    m_tourTargetYaw = 0.0f;
    m_tourCameraPosition[0] = m_tourCameraPosition[1] = 0.0f;
    m_tourCameraZ = 0.0f;
    m_frustumAngle = 0.0f;
    m_frustumAngleOffset = 0.0f;
}

bool CCameraMove::LoadCameraWalkScript(const std::wstring& path)
{
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile(Core::Platform::WideToUtf8(path));
        return false;
    }
    UnLoadCameraWalkScript();
    const std::optional<std::string> bytes = Content::ReadFile(DiskPath(path));
    if (!bytes)
        return false;
    Scenes::Cameras::CameraWalkScriptRead read = Scenes::Cameras::ReadCameraWalkScript(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    m_wayPoints.reserve(read.wayPoints.size());
    for (const CameraWayPoint& point : read.wayPoints)
        m_wayPoints.push_back(std::make_unique<CameraWayPoint>(point));
    return read.complete;
}

bool CCameraMove::SaveCameraWalkScript(const std::wstring& path)
{
    bool written = false;
    if (!m_wayPoints.empty()) {
        std::vector<CameraWayPoint> points;
        points.reserve(m_wayPoints.size());
        for (const auto& point : m_wayPoints)
            points.push_back(*point);
        const std::string bytes = Scenes::Cameras::WriteCameraWalkScript(points);
        if (std::FILE* file = std::fopen(DiskPath(path).c_str(), "wb")) {
            written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
            written = std::fclose(file) == 0 && written;
        }
    }
    Content::Refresh();
    return written;
}

void CCameraMove::UnLoadCameraWalkScript()
{
    m_wayPoints.clear();
    Init();
}

bool CCameraMove::SetTourMode(int on, int random, int start)
{
    const int count = static_cast<int>(m_wayPoints.size());
    if (count < 2) {
        m_tourMode = 0;
        return false;
    }
    m_tourMode = on;
    if (on == 0)
        return true;
    const int target = random != 0 ? (Random::Rand() % count + count) % count : std::max(start, 0) % count;
    const int previous = target == 0 ? count - 1 : target - 1;
    const CameraWayPoint& from = *m_wayPoints[static_cast<std::size_t>(previous)];
    const CameraWayPoint& to = *m_wayPoints[static_cast<std::size_t>(target)];
    m_currentIndex = target;
    float position[3] = {from.x, from.y, from.z};
    if (InLoginWorld()) {
        position[0] += g_LoginSceneOffsetX;
        position[1] += g_LoginSceneOffsetY;
        position[2] += g_LoginSceneOffsetZ;
    }
    for (int axis = 0; axis < 3; ++axis)
        m_walkPosition[axis] = m_startPosition[axis] = position[axis];
    m_tourCameraPosition[0] = position[0];
    m_tourCameraPosition[1] = position[1];
    m_tourCameraZ = position[2];
    m_tourYaw = m_tourTargetYaw = HeadingOf(Normalised(Between(from, to)));
    return true;
}

void CCameraMove::PlayCameraWalk(const float position[3], float distanceLevel)
{
    if (m_walkState != 0)
        return;
    m_walkState = 1;
    for (int axis = 0; axis < 3; ++axis)
        m_walkPosition[axis] = m_startPosition[axis] = position[axis];
    m_elapsed = 0.0;
    m_currentIndex = 0;
    m_distanceLevel = m_startDistanceLevel = distanceLevel;
}

void CCameraMove::StopCameraWalk(bool finish)
{
    if (m_walkState != 1)
        return;
    m_elapsed = 0.0;
    m_currentIndex = 0;
    m_walkState = finish ? 2 : 0;
}

void CCameraMove::UpdateCameraStartPos(const float position[3])
{
    for (int axis = 0; axis < 3; ++axis)
        m_startPosition[axis] = position[axis];
}

void CCameraMove::GetCurrentCameraPos(float out[3]) const
{
    if (m_tourMode == 0) {
        for (int axis = 0; axis < 3; ++axis)
            out[axis] = m_walkPosition[axis];
        return;
    }
    out[0] = m_tourCameraPosition[0];
    out[1] = m_tourCameraPosition[1];
    out[2] = m_tourCameraZ;
    if (InLoginWorld()) {
        out[0] += g_LoginSceneOffsetX;
        out[1] += g_LoginSceneOffsetY;
        out[2] += g_LoginSceneOffsetZ;
    }
}

void CCameraMove::PauseTour(int paused)
{
    m_tourPaused = paused;
    m_tourSpeed = 0.0f;
}

float Scenes::Cameras::TurnTourYaw(float yaw, float target)
{
    const float difference = WrapDifference(target - yaw);
    const float step = std::min(std::fabs(difference) / 30.0f, 1.0f);
    yaw += difference < 0.0f ? -step : step;
    if (yaw < 0.0f)
        yaw += 360.0f;
    else if (yaw >= 360.0f)
        yaw -= 360.0f;
    return yaw;
}

void CCameraMove::UpdateTourWayPoint()
{
    const int count = static_cast<int>(m_wayPoints.size());
    if (m_walkState != 1 || count < 2) {
        m_walkState = 2;
        m_elapsed = 0.0;
        return;
    }
    const float factor = FPS_ANIMATION_FACTOR;
    const float speed = m_tourSpeed;
    auto at = [this, count](int index) -> const CameraWayPoint& {
        return *m_wayPoints[static_cast<std::size_t>((index % count + count) % count)];
    };

    // Arrivals may chain within one call; never more than once round the loop.
    for (int hops = 0;; ++hops) {
        if (m_currentIndex < 0 || m_currentIndex >= count)
            m_currentIndex = 0;
        const CameraWayPoint& target = at(m_currentIndex);
        const CameraWayPoint& previous = at(m_currentIndex - 1);
        const float w = std::clamp(target.moveAccel * factor, 0.1f, 100.0f);
        const float u = std::clamp(previous.moveAccel * factor, 0.1f, 100.0f);
        if (m_elapsed < static_cast<double>(target.delay)) {
            m_elapsed += factor;
            return;
        }
        const Vec2 toTarget{target.x - m_walkPosition[0], target.y - m_walkPosition[1]};
        const float f = Length(toTarget);
        const Vec2 fromPrevious{m_walkPosition[0] - previous.x, m_walkPosition[1] - previous.y};
        const float g = Length(fromPrevious);
        const Vec2 direction = f <= kTinyLength ? Vec2{} : Vec2{toTarget.x / f, toTarget.y / f};
        const Vec2 back = g <= kTinyLength ? Vec2{} : Vec2{fromPrevious.x / g, fromPrevious.y / g};

        Vec2 heading = direction;
        if (f < kCornerReach) {
            const float k = f / kCornerReach * 0.5f + 0.5f;
            const Vec2 next = Normalised(Between(target, at(m_currentIndex + 1)));
            heading = Normalised({next.x * (1.0f - k) + direction.x * k, next.y * (1.0f - k) + direction.y * k});
        } else if (g < kCornerReach) {
            const float k = g / kCornerReach * 0.5f + 0.5f;
            const Vec2 incoming = Normalised(Between(at(m_currentIndex - 2), previous));
            heading = Normalised(
                {incoming.x * (1.0f - k) + direction.x * k, incoming.y * (1.0f - k) + direction.y * k});
        }

        bool arrived = false;
        if (speed > 0.0f && f <= w * factor * speed) {
            m_currentIndex = (m_currentIndex + 1) % count;
            arrived = true;
        } else if (speed < 0.0f && g <= w * factor * -speed) {
            m_currentIndex = (m_currentIndex - 1 + count) % count;
            arrived = true;
        } else if (speed == 0.0f && f <= w * factor) {
            m_currentIndex = (m_currentIndex + 1) % count;
            arrived = true;
        }
        if (arrived && hops < count) {
            m_elapsed = 0.0;
            continue;
        }

        if (f > 5.0f && g > 5.0f)
            m_tourTargetYaw = HeadingOf(heading);
        m_tourYaw = Scenes::Cameras::TurnTourYaw(m_tourYaw, m_tourTargetYaw);

        if (m_tourPaused == 0) {
            m_walkPosition[0] += direction.x * w;
            m_walkPosition[1] += direction.y * w;
            m_tourCameraPosition[0] += heading.x * w;
            m_tourCameraPosition[1] += heading.y * w;
        } else if (speed > 0.0f) {
            m_walkPosition[0] += direction.x * speed * w;
            m_walkPosition[1] += direction.y * speed * w;
            m_tourCameraPosition[0] += heading.x * speed * w;
            m_tourCameraPosition[1] += heading.y * speed * w;
        } else if (speed < 0.0f) {
            m_walkPosition[0] += back.x * speed * u;
            m_walkPosition[1] += back.y * speed * u;
            m_tourCameraPosition[0] += heading.x * speed * u;
            m_tourCameraPosition[1] += heading.y * speed * u;
        }

        m_walkPosition[2] = RequestTerrainHeight(m_walkPosition[0], m_walkPosition[1]);
        m_tourCameraZ = kTourCameraZ;
        m_distanceLevel = g + f > kTinyLength
                              ? (target.distanceLevel * g + previous.distanceLevel * f) / (g + f)
                              : target.distanceLevel;
        m_elapsed += factor;
        return;
    }
}

void CCameraMove::UpdateWayPoint()
{
    if (m_walkState != 1 || m_wayPoints.empty())
        return;
    const float factor = FPS_ANIMATION_FACTOR;
    if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_wayPoints.size())) {
        const CameraWayPoint& target = *m_wayPoints[static_cast<std::size_t>(m_currentIndex)];
        if (m_elapsed < static_cast<double>(target.delay)) {
            m_elapsed += factor;
            return;
        }
        const Vec2 toTarget{target.x - m_walkPosition[0], target.y - m_walkPosition[1]};
        const float f = Length(toTarget);
        if (f <= target.moveAccel) {
            m_walkPosition[0] = target.x;
            m_walkPosition[1] = target.y;
            ++m_currentIndex;
            m_elapsed = 0.0;
        } else {
            m_walkPosition[0] += toTarget.x / f * target.moveAccel;
            m_walkPosition[1] += toTarget.y / f * target.moveAccel;
        }
        m_walkPosition[2] = RequestTerrainHeight(m_walkPosition[0], m_walkPosition[1]);
        const float levelStep = target.moveAccel * 0.005f;
        const float levelLeft = target.distanceLevel - m_distanceLevel;
        if (std::fabs(levelLeft) <= levelStep)
            m_distanceLevel = target.distanceLevel;
        else
            m_distanceLevel += levelLeft > 0.0f ? levelStep : -levelStep;
        return;
    }
    // Past the last way point: back to where the walk began.
    const Vec2 toStart{m_startPosition[0] - m_walkPosition[0], m_startPosition[1] - m_walkPosition[1]};
    const float f = Length(toStart);
    const bool home = f <= kReturnSpeed;
    if (home) {
        m_walkPosition[0] = m_startPosition[0];
        m_walkPosition[1] = m_startPosition[1];
    } else {
        m_walkPosition[0] += toStart.x / f * kReturnSpeed;
        m_walkPosition[1] += toStart.y / f * kReturnSpeed;
    }
    m_walkPosition[2] = RequestTerrainHeight(m_walkPosition[0], m_walkPosition[1]);
    m_distanceLevel += (m_startDistanceLevel - m_distanceLevel) * 0.2f;
    if (std::fabs(m_startDistanceLevel - m_distanceLevel) < 0.2f)
        m_distanceLevel = m_startDistanceLevel;
    if (home) {
        m_walkState = 2;
        m_elapsed = 0.0;
        m_currentIndex = 0;
    }
}

void CCameraMove::AddWayPoint(int tileX, int tileY, float moveAccel, float distanceLevel, int delay)
{
    auto point = std::make_unique<CameraWayPoint>();
    point->tile = TileIndex(tileX, tileY);
    point->x = static_cast<float>(tileX) * kTileSize;
    point->y = static_cast<float>(tileY) * kTileSize;
    point->z = RequestTerrainHeight(point->x, point->y);
    point->moveAccel = std::clamp(moveAccel, kMinMoveAccel, kMaxMoveAccel);
    point->distanceLevel = std::clamp(distanceLevel, kMinDistanceLevel, kMaxDistanceLevel);
    point->delay = std::max(delay, 0);
    m_wayPoints.push_back(std::move(point));
}

void CCameraMove::RemoveWayPoint(int tileX, int tileY)
{
    const int tile = TileIndex(tileX, tileY);
    std::erase_if(m_wayPoints, [tile](const auto& point) { return point->tile == tile; });
    if (m_selectedTile == tile)
        m_selectedTile = -1;
}

void CCameraMove::SetCameraMoveAccel(int tile, float value)
{
    for (const auto& point : m_wayPoints) {
        if (point->tile == tile)
            point->moveAccel = std::clamp(value, kMinMoveAccel, kMaxMoveAccel);
    }
}

void CCameraMove::SetCameraDistanceLevel(int tile, float value)
{
    for (const auto& point : m_wayPoints) {
        if (point->tile == tile)
            point->distanceLevel = std::clamp(value, kMinDistanceLevel, kMaxDistanceLevel);
    }
}

void CCameraMove::SetDelay(int tile, int value)
{
    for (const auto& point : m_wayPoints) {
        if (point->tile == tile)
            point->delay = std::max(value, 0);
    }
}

float CCameraMove::GetCameraMoveAccel(int tile) const
{
    const CameraWayPoint* point = FindWayPointByTile(tile);
    return point != nullptr ? point->moveAccel : 0.0f;
}

float CCameraMove::GetCameraDistanceLevel(int tile) const
{
    const CameraWayPoint* point = FindWayPointByTile(tile);
    return point != nullptr ? point->distanceLevel : 0.0f;
}

int CCameraMove::GetDelay(int tile) const
{
    const CameraWayPoint* point = FindWayPointByTile(tile);
    return point != nullptr ? point->delay : -1;
}

CameraWayPoint* CCameraMove::FindWayPointByTile(int tile) const
{
    for (const auto& point : m_wayPoints) {
        if (point->tile == tile)
            return point.get();
    }
    return nullptr;
}

CameraWayPoint* CCameraMove::GetWayPointByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_wayPoints.size()))
        return nullptr;
    return m_wayPoints[static_cast<std::size_t>(index)].get();
}

void CCameraMove::SetSelectedTile(int tile)
{
    m_selectedTile = FindWayPointByTile(tile) != nullptr ? tile : -1;
}

void CCameraMove::RenderWayPoint() const
{
    if (m_wayPoints.empty())
        return;
    constexpr std::uint32_t kSquareColor = 0xCC0000FFu;  // red, alpha 204
    constexpr std::uint32_t kLineColor = 0x80FFFFFFu;    // white, alpha 128
    constexpr float kHalfSquare = 10.0f;
    constexpr float kToCentre = 50.0f;
    thread_local std::vector<vaar::Vertex3D> vertices;
    DisableDepthTest();
    DisableAlphaTestRaw();
    DisableTexture2D();
    vertices.clear();
    auto vertex = [](float x, float y, float z, std::uint32_t color) {
        return vaar::Vertex3D{x, y, z, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, color};
    };
    for (const auto& point : m_wayPoints) {
        const float cx = point->x + kToCentre;
        const float cy = point->y + kToCentre;
        vertices.push_back(vertex(cx - kHalfSquare, cy - kHalfSquare, point->z, kSquareColor));
        vertices.push_back(vertex(cx + kHalfSquare, cy - kHalfSquare, point->z, kSquareColor));
        vertices.push_back(vertex(cx + kHalfSquare, cy + kHalfSquare, point->z, kSquareColor));
        vertices.push_back(vertex(cx - kHalfSquare, cy + kHalfSquare, point->z, kSquareColor));
    }
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.RenderQuad3D(vertices, 0);
    vertices.clear();
    for (std::size_t index = 1; index < m_wayPoints.size(); ++index) {
        const CameraWayPoint& from = *m_wayPoints[index - 1];
        const CameraWayPoint& to = *m_wayPoints[index];
        vertices.push_back(vertex(from.x + kToCentre, from.y + kToCentre, from.z, kLineColor));
        vertices.push_back(vertex(to.x + kToCentre, to.y + kToCentre, to.z, kLineColor));
    }
    if (!vertices.empty())
        renderer.RenderLines(vertices, 0);
    EnableDepthTest();
    EnableAlphaTestRaw();
    EnableTexture2D();
}
