#include "Scenes/Frame/FrameDiagnostics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Platform/SystemInfo.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/CpuUsageSampler.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/ICamera.h"
#include "Scenes/Frame/FrameStatistics.h"

namespace Scenes {
namespace {

constexpr std::size_t kLineBuffer = 160;  // 159 characters and the terminator
constexpr float kRadians = 0.017453292f;

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char buffer[kLineBuffer];
    std::snprintf(buffer, sizeof(buffer), format, args...);
    return buffer;
}

std::string Cut(std::string text)
{
    if (text.size() >= kLineBuffer)
        text.resize(kLineBuffer - 1);
    return text;
}

const char* ModeName(CameraMode mode)
{
    switch (mode) {
    case CameraMode::Default:
        return "Default";
    case CameraMode::Orbital:
        return "Orbital";
    case CameraMode::GmFree:
        return "GmFree";
    }
    return "Unknown";
}

void AppendCameraLines(std::vector<std::string>& lines, const ICamera& camera)
{
    const CameraConfig& config = camera.GetConfig();
    const float tall = g_Camera.fieldOfView;
    const float aspect = CameraProjection::WorldAspectRatio();
    const float wide = 2.0f * std::atan(std::tan(tall * kRadians / 2.0f) * aspect) / kRadians;
    lines.push_back(Format("Field of view: %.1f wide, %.1f tall (%.1f at 4:3)", static_cast<double>(wide),
                           static_cast<double>(tall), static_cast<double>(config.fov)));
    lines.push_back(Format("Camera angle: x %.1f, y %.1f, z %.1f", static_cast<double>(g_Camera.angle[0]),
                           static_cast<double>(g_Camera.angle[1]), static_cast<double>(g_Camera.angle[2])));
    lines.push_back(Format("View distance: %.0f   Terrain range: %.0f", static_cast<double>(g_Camera.farPlane),
                           static_cast<double>(config.terrainFar)));
    if (std::lround(config.farPlane) == std::lround(g_Camera.farPlane))
        lines.push_back(Format("Culling planes: near %.0f, far = view distance", static_cast<double>(config.nearPlane)));
    else
        lines.push_back(Format("Culling planes: near %.0f, far %.0f", static_cast<double>(config.nearPlane),
                               static_cast<double>(config.farPlane)));
    wchar_t description[128] = {};
    if (camera.DescribeState(description, 128))
        lines.push_back(Cut(Core::Platform::WideToUtf8(description)));
}

}  // namespace

std::vector<std::string> DiagnosticsLines()
{
    std::vector<std::string> lines;
    lines.push_back(Format("Build: %s %s %s %s  %s %s", "Release", "NoEditor", "GCC", "x64", __DATE__, __TIME__));
    lines.push_back(Cut("OS: " + Core::Platform::WideToUtf8(Core::Platform::GetOSVersionString())));
    const std::string& processor = Core::Platform::GetProcessorName();
    lines.push_back(Format("CPU: %s (%u threads)   RAM: %.1f GB", processor.empty() ? "unknown" : processor.c_str(),
                           std::thread::hardware_concurrency(),
                           static_cast<double>(Core::Platform::GetSystemMemoryMB()) / 1024.0));
    const char* gpu = vaar::GetRenderer().GetGPUDeviceName();
    lines.push_back(Format("GPU: %s", gpu != nullptr && gpu[0] != '\0' ? gpu : "unknown"));
    const CameraManager& cameras = CameraManager::Instance();
    lines.push_back(Format("Camera: %s (F9 switches)", ModeName(cameras.Mode())));
    if (const ICamera* active = cameras.Active())
        AppendCameraLines(lines, *active);
    return lines;
}

FrameSummary BuildFrameSummary()
{
    const FrameStatistics& statistics = TheFrameStatistics();
    FrameSummary summary;
    summary.showDiagnostics = GetShowDebugInfo();
    summary.showRendererStats = GetShowGLStats();
    summary.showFrameCounter = GetShowFpsCounter();
    summary.objectLayerAverageFps = FPS_AVG;
    summary.averageFps = statistics.avgFps;
    summary.onePercentLowFps = statistics.onePercentLow;
    summary.slowestFrameFps = statistics.slowestFrameFps;
    summary.averageFrameMs = summary.averageFps != 0.0 ? 1000.0 / summary.averageFps : 0.0;
    summary.cpuUsage = CPU_AVG.load();
    summary.vsync = IsVSyncEnabled();
    summary.frameTimes = statistics.frameTimesMs.data();
    summary.frameCount = statistics.count;
    summary.oldestIndex = statistics.count >= kFrameSampleCount ? statistics.index : 0;
    if (summary.showDiagnostics)
        summary.lines = DiagnosticsLines();
    return summary;
}

void LogFrameTiming()
{
    static const bool enabled = std::getenv("VAAR_RENDER_TIMING") != nullptr;
    FrameProfiler::g_TimingForLog = enabled;
    if (!enabled || RENDERED_FRAME % 60 != 0)
        return;
    using FrameProfiler::Counter;
    using FrameProfiler::Pass;
    const vaar::FrameStats stats = vaar::GetRenderer().GetFrameStats();
    const FrameProfiler::CounterRow& totals = FrameProfiler::g_completedTotals;
    const auto total = [&totals](Counter counter) { return totals[static_cast<std::size_t>(counter)]; };
    const auto ms = [](Pass pass) {
        return static_cast<double>(FrameProfiler::g_completedMilliseconds[static_cast<std::size_t>(pass)]);
    };
    auto render = vaar::log::Get("render");
    SPDLOG_LOGGER_INFO(render,
                       "[RENDER diag] requested={} submitted={} pipeline_binds={} sampler_binds={} "
                       "vertex_uniform_pushes={} fragment_uniform_pushes={} merged_2d={} glyph_uploads={} "
                       "skin_gpu={} skin_cpu_ineligible={} skin_failed={}",
                       stats.drawCalls, stats.gpuDrawCalls, stats.pipelineBinds, stats.samplerBinds,
                       stats.vertexUniformPushes, stats.fragmentUniformPushes, stats.merged2DDraws,
                       total(Counter::GlyphUploads), total(Counter::GpuSkinningSubmissions),
                       total(Counter::CpuSkinningIneligible), total(Counter::GpuSkinningFailures));
    SPDLOG_LOGGER_INFO(render,
                       "[FRAME timing] terrain={:.2f}ms objects={:.2f}ms characters={:.2f}ms items={:.2f}ms "
                       "effects={:.2f}ms other={:.2f}ms sprites={:.2f}ms particles={:.2f}ms joints={:.2f}ms "
                       "skin_gpu={} skin_cpu_ineligible={} skin_failed={}",
                       ms(Pass::Terrain), ms(Pass::Objects), ms(Pass::Chars), ms(Pass::Items), ms(Pass::Effects),
                       ms(Pass::Other), ms(Pass::Sprites), ms(Pass::Particles), ms(Pass::Joints),
                       total(Counter::GpuSkinningSubmissions), total(Counter::CpuSkinningIneligible),
                       total(Counter::GpuSkinningFailures));
}

}  // namespace Scenes
