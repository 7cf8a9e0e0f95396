#include "Render/Terrain/TerrainLighting.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Utilities/Log/Log.h"
#include "Network/Packets/ServerEvent.h"
#include "Render/Lighting/DynamicLights.h"
#include "Render/Lighting/FrameSun.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/LightGrid.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace Grid = Render::Terrain::LightGrid;
using Render::Lighting::LightMood;

constexpr std::size_t kSunBytes = 262144;

std::uint8_t* SunLight()
{
    static const std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(kSunBytes);
    return bytes.get();
}

float s_terrainLightSun[3] = {0.0f, 0.0f, 0.0f};
int s_bakedMoodRevision = -1;
bool s_groundLightBuilt = false;

Grid::Grid Cells(float (*grid)[3])
{
    return {grid, static_cast<std::size_t>(kTerrainCells)};
}

Grid::ConstGrid ConstCells(const float (*grid)[3])
{
    return {grid, static_cast<std::size_t>(kTerrainCells)};
}

void LightVector(float out[3])
{
    if (gMapManager.InBattleCastle()) {
        out[0] = 0.5f;
        out[1] = -1.0f;
        out[2] = 1.0f;
    } else {
        out[0] = 0.5f;
        out[1] = -0.5f;
        out[2] = 0.5f;
    }
    Render::Lighting::FollowFrameSun(out);
}

std::uint8_t SunByte(float s)
{
    if (!(s >= 0.0f)) {
        return 0;
    }
    if (s > 1.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(s * 255.0f + 0.5f);
}

void CreateStaticLightCell(int i, const float light[3], const LightMood& scales)
{
    const float* n = TerrainNormal[i];
    float lum = n[0] * light[0] + n[1] * light[1] + n[2] * light[2] + 0.5f;
    float sun = 0.0f;
    if (lum < 0.0f) {
        lum = 0.0f;
    } else if (lum > 1.0f) {
        lum = 1.0f;
        sun = 0.5f;
    } else {
        sun = std::max(lum - 0.5f, 0.0f);
    }
    const float* base = TerrainLight[i];
    const float lit[3] = {base[0] * lum, base[1] * lum, base[2] * lum};
    const float brightness = 0.299f * lit[0] + 0.587f * lit[1] + 0.114f * lit[2];
    const float w = LightMood::BrightWeight(scales, brightness);
    float f[3];
    LightMood::StaticFactor(scales, w, f);
    std::uint8_t* sunBytes = SunLight() + 4 * static_cast<std::size_t>(i);
    for (int c = 0; c < 3; ++c) {
        BackTerrainLight[i][c] = lit[c] * f[c];
        StaticLightBrightWeight[i][c] = w;
        sunBytes[c] = SunByte(base[c] * sun * f[c]);
        FigureStaticTerrainLight[i][c] = BackTerrainLight[i][c];
    }
    sunBytes[3] = 0;
    LightMood::CorrectFigureLight(scales, lit, FigureStaticTerrainLight[i], w);
}

bool SceneHasTerrain()
{
    return SceneFlag > 1 && SceneFlag != 3 && ActiveTerrain;
}

bool RecordsFrameLights(const float (*grid)[3])
{
    return grid == PrimaryTerrainLight && SceneFlag == 5 && Render::Lighting::DynamicLightsActive();
}

float DynamicScale()
{
    return LightMood::Active().dynamicGain;
}

Grid::FrameLightTarget FrameTarget()
{
    Grid::FrameLightTarget target;
    target.grid = Cells(PrimaryTerrainLight);
    target.lights = &Render::Lighting::FrameDynamicLights();
    target.history = &Render::Lighting::FrameLightHistory();
    target.world = gMapManager.WorldActive;
    target.dynamicScale = DynamicScale();
    target.height = &RequestTerrainHeight;
    return target;
}

void CopyWindow(float (*from)[3], float (*to)[3])
{
    for (int y = FrustrumBoundMinY; y <= FrustrumBoundMaxY + 3; ++y) {
        for (int x = FrustrumBoundMinX; x <= FrustrumBoundMaxX + 3; ++x) {
            const int i = (y & 255) * 256 + (x & 255);
            std::memcpy(to[i], from[i], sizeof(float) * 3);
        }
    }
}

void UpdateGrassWind()
{
    const auto w = static_cast<long long>(WorldTime);
    const float t = EnableEvent != 0 ? static_cast<float>(w % 36000) * 0.01f : static_cast<float>(w % 720000) * 0.002f;
    const float t2 = static_cast<float>(w % 36000) * 0.008f;
    const int world = gMapManager.WorldActive;
    const int maxY = std::min(FrustrumBoundMaxY + 3, 255);
    const int maxX = std::min(FrustrumBoundMaxX + 3, 255);
    for (int y = FrustrumBoundMinY; y <= maxY; ++y) {
        for (int x = FrustrumBoundMinX; x <= maxX; ++x) {
            const int i = y * 256 + x;
            const auto fx = static_cast<float>(x);
            if (world == 8) {
                TerrainGrassWind[i] = 10.0f * std::sin(50.0f * fx + t);
            } else if (world == 80 || world == 81) {
                TerrainGrassWind[i] = 10.0f * std::sin(50.0f * fx + t);
                g_fTerrainGrassWind1[i] = 15.0f * std::sin(50.0f * fx + t2);
            } else if (world == 57 || world == 58) {
                TerrainGrassWind[i] = 60.0f * std::sin(50.0f * fx + t);
            } else {
                TerrainGrassWind[i] = 10.0f * std::sin(5.0f * fx + t);
            }
        }
    }
}

}  // namespace

void CreateTerrainLight()
{
    LightVector(s_terrainLightSun);
    s_bakedMoodRevision = LightMood::Revision();
    const LightMood& scales = LightMood::Active();
    for (int i = 0; i < kTerrainCells; ++i) {
        CreateStaticLightCell(i, s_terrainLightSun, scales);
    }
    vaar::GetRenderer().SetTerrainSunLight({SunLight(), kSunBytes});
}

void CreateTerrainLight_Part(int x, int y)
{
    const int cx = std::clamp(x, 4, 252);
    const int cy = std::clamp(y, 4, 252);
    const LightMood& scales = LightMood::Active();
    for (int row = cy - 4; row < cy + 4; ++row) {
        for (int column = cx - 4; column < cx + 4; ++column) {
            CreateStaticLightCell(row * 256 + column, s_terrainLightSun, scales);
        }
    }
}

void InitTerrainLight()
{
    Render::Lighting::UpdateFrameSun();
    float light[3];
    LightVector(light);
    bool moved = false;
    for (int c = 0; c < 3; ++c) {
        moved = moved || std::fabs(light[c] - s_terrainLightSun[c]) > 0.0001f;
    }
    if (moved || LightMood::Revision() != s_bakedMoodRevision) {
        CreateTerrainLight();
    }
    Render::Lighting::FrameDynamicLights().Clear();
    Render::Lighting::FrameWorldDynamicLights().lights.clear();
    Render::Lighting::FrameWorldDynamicLights().prepared = false;
    s_groundLightBuilt = false;
    if (SceneFlag == 5 && Render::Lighting::DynamicLightsActive()) {
        Render::Lighting::FrameLightHistory().BeginTick();
    } else {
        Render::Lighting::FrameLightHistory().Clear();
    }
    CopyWindow(BackTerrainLight, PrimaryTerrainLight);
    UpdateGrassWind();
}

void BuildGroundLight()
{
    CopyWindow(PrimaryTerrainLight, GroundTerrainLight);
    Grid::RemovePinnedLights(Cells(GroundTerrainLight), Render::Lighting::FrameWorldDynamicLights());
    s_groundLightBuilt = true;
}

bool GroundTerrainLightBuilt()
{
    return s_groundLightBuilt;
}

void AddTerrainLight(float x, float y, const float colour[3], int range, float (*grid)[3])
{
    if (RecordsFrameLights(grid)) {
        Render::Lighting::LightCall call;
        call.x = x;
        call.y = y;
        call.red = colour[0];
        call.green = colour[1];
        call.blue = colour[2];
        call.range = range;
        call.source = Render::Lighting::CurrentLightSource();
        Grid::RecordFrameLight(FrameTarget(), call);
        return;
    }
    const float scale = grid == PrimaryTerrainLight ? DynamicScale() : 1.0f;
    const float scaled[3] = {LightMood::ScaleDynamicLight(colour[0], scale),
                             LightMood::ScaleDynamicLight(colour[1], scale),
                             LightMood::ScaleDynamicLight(colour[2], scale)};
    if (grid == PrimaryTerrainLight) {
        Grid::AddDynamicLight(Cells(grid), Render::Lighting::FrameDynamicLights(), x, y, scaled, range,
                              RequestTerrainHeight(x, y), true);
    } else {
        Grid::AddLight(Cells(grid), x, y, scaled, range);
    }
}

using Grid::ForEachLitCell;

void AddTerrainLightClip(float x, float y, const float colour[3], int range, float (*grid)[3])
{
    const float scale = grid == PrimaryTerrainLight ? DynamicScale() : 1.0f;
    const float scaled[3] = {LightMood::ScaleDynamicLight(colour[0], scale),
                             LightMood::ScaleDynamicLight(colour[1], scale),
                             LightMood::ScaleDynamicLight(colour[2], scale)};
    ForEachLitCell(x, y, range, [&](int i, float w) {
        for (int c = 0; c < 3; ++c) {
            grid[i][c] = std::clamp(grid[i][c] + scaled[c] * w, 0.0f, 1.0f);
        }
    });
}

void SetTerrainLight(float x, float y, const float colour[3], int range, float (*grid)[3])
{
    ForEachLitCell(x, y, range, [&](int i, float w) {
        for (int c = 0; c < 3; ++c) {
            grid[i][c] += colour[c] * w;
        }
    });
}

void AddFrameHistoryLights()
{
    if (SceneFlag != 5 || !Render::Lighting::DynamicLightsActive()) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point first = Clock::now();
    static Clock::time_point previous = first;
    static Render::Lighting::DropReporter reporter;
    const Clock::time_point now = Clock::now();
    Render::Lighting::DynamicLightHistory& history = Render::Lighting::FrameLightHistory();
    const double sinceFirst = std::chrono::duration<double>(now - first).count();
    if (const std::uint64_t refused = reporter.Due(history.Refusals(), history.Epoch(), sinceFirst); refused > 0) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Light history full: {} refused calls (ordered Classic fallback)",
                           refused);
    }
    const float dt = std::clamp(std::chrono::duration<float>(now - previous).count(), 0.0f, 0.25f);
    previous = now;
    Grid::ReplayFrameLights(FrameTarget(), dt, Render::Lighting::ActiveLightHistorySettings());
}

void RequestTerrainLight(float x, float y, float out[3])
{
    if (!SceneHasTerrain()) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    Grid::Sample(ConstCells(PrimaryTerrainLight), x, y, out);
}

void RequestBackTerrainLight(float x, float y, float out[3])
{
    if (!SceneHasTerrain()) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    Grid::Sample(ConstCells(BackTerrainLight), x, y, out);
}

void RequestStaticTerrainLight(float x, float y, float out[3])
{
    if (!SceneHasTerrain()) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    Grid::SampleStatic(ConstCells(BackTerrainLight), Render::Lighting::FrameDynamicLights().Lights(), x, y, out);
}

void RequestModelTerrainLight(float x, float y, float out[3])
{
    if (Render::Lighting::DynamicLightsActive()) {
        RequestStaticTerrainLight(x, y, out);
    } else {
        RequestTerrainLight(x, y, out);
    }
}

void AddVertexLitDynamicLight(float x, float y, float colour[3])
{
    if (!Render::Lighting::DynamicLightsActive() || !SceneHasTerrain()) {
        return;
    }
    float add[3];
    Grid::SampleBrightening(Render::Lighting::FrameDynamicLights().Lights(), x, y, add);
    for (int c = 0; c < 3; ++c) {
        colour[c] += add[c];
    }
}

void RequestFigureStaticCorrection(float x, float y, float out[3])
{
    const auto lights = Render::Lighting::FrameDynamicLights().Lights();
    float figure[3];
    float ground[3];
    Grid::SampleStatic(ConstCells(FigureStaticTerrainLight), lights, x, y, figure);
    Grid::SampleStatic(ConstCells(BackTerrainLight), lights, x, y, ground);
    for (int c = 0; c < 3; ++c) {
        out[c] = figure[c] - ground[c];
    }
}

float RequestStaticLightBrightWeight(float x, float y)
{
    float out[3];
    Grid::Sample(ConstCells(StaticLightBrightWeight), x, y, out);
    return out[0];
}

const std::uint8_t* TerrainSunLightBytes()
{
    return SunLight();
}
