#include "Scenes/Frame/Screenshots.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "I18N/GameTexts.h"
#include "Render/Renderer/RendererTypes.h"

bool GrabEnable = false;
int GrabScreen = 0;
wchar_t GrabFileName[256] = {};
ScreenshotCaptureState g_screenshotCapture;

namespace {

constexpr int kCounterWrap = 10000;
constexpr int kMaxTries = 60;
constexpr std::size_t kMessageLimit = 255;
constexpr std::size_t kNameLimit = 63;

std::function<void(const ScreenshotOutcome&)> g_screenshotCompletion;
int g_screenshotConsumeAttempts = 0;
int g_screenshotQuality = 100;
unsigned scriptedCaptureCount = 0;
int s_interactiveRequests = 0;

template <typename F, typename... Args>
bool Ask(const F& f, Args&&... args)
{
    return f && f(std::forward<Args>(args)...);
}

// The full path of `name` in the screenshot folder, which is made when
// missing (a failure to make it shows later, when the file is written).
std::wstring InScreenshotFolder(const std::string& name)
{
    const Scenes::Screenshots::ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
    const std::filesystem::path folder = (s.userFolder ? s.userFolder() : std::filesystem::path()) / "Screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return Core::Platform::Utf8ToWide((folder / name).string());
}

std::string TimedName(bool withSeconds, unsigned counter)
{
    int t[5] = {1, 1, 0, 0, 0};
    const Scenes::Screenshots::ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
    if (s.localTime)
        s.localTime(t);
    char name[kNameLimit + 1];
    if (withSeconds)
        std::snprintf(name, sizeof name, "Screen(%02d_%02d-%02d_%02d_%02d)-%04u.jpg", t[0], t[1], t[2], t[3], t[4],
                      counter);
    else
        std::snprintf(name, sizeof name, "Screen(%02d_%02d-%02d_%02d)-%04u.jpg", t[0], t[1], t[2], t[3], counter);
    return name;
}

void Report(const ScreenshotOutcome& outcome)
{
    if (!g_screenshotCompletion)
        return;
    auto completion = std::move(g_screenshotCompletion);
    g_screenshotCompletion = nullptr;
    completion(outcome);
}

// Starts the capture; false (capture state left clear) when one is pending
// or the renderer cannot read back.
bool BeginCapture(std::wstring fileName, std::wstring message)
{
    if (!g_screenshotCapture.Begin(std::move(fileName), std::move(message)))
        return false;
    g_screenshotConsumeAttempts = 0;
    const Scenes::Screenshots::ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
    if (s.cancelPixels)
        s.cancelPixels();
    if (!Ask(s.requestPixels)) {
        g_screenshotCapture.Clear();
        return false;
    }
    return true;
}

std::wstring FileNameOnly(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ScreenshotCaptureState::Begin(std::wstring fileName, std::wstring message)
{
    if (m_pending)
        return false;
    m_fileName = std::move(fileName);
    m_message = std::move(message);
    m_pending = true;
    return true;
}

void ScreenshotCaptureState::Clear()
{
    m_fileName.clear();
    m_message.clear();
    m_pending = false;
}

void RequestScreenshot()
{
    const std::wstring path = InScreenshotFolder(TimedName(false, static_cast<unsigned>(GrabScreen)));
    GrabFileName[0] = L'\0';
    if (path.size() >= std::size(GrabFileName)) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "Screenshot: the screenshot folder's path is too long");
        return;
    }
    std::wcsncpy(GrabFileName, path.c_str(), std::size(GrabFileName) - 1);

    const Scenes::Screenshots::ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
    wchar_t saved[kMessageLimit + 1];
    std::swprintf(saved, std::size(saved), I18N::Game::SScreenshotSaved, FileNameOnly(path).c_str());
    std::wstring message = saved;
    message += L' ';
    if (s.serverTitle)
        message += s.serverTitle();
    if (message.size() > kMessageLimit)
        message.resize(kMessageLimit);
    if (BeginCapture(path, std::move(message)))
        g_screenshotQuality = 100;
}

bool RequestScriptedScreenshot(const std::wstring& fileName, int quality,
                               std::function<void(const ScreenshotOutcome&)> completion)
{
    if (g_screenshotCapture.HasPending())
        return false;
    std::wstring path = fileName;
    if (path.empty()) {
        path = InScreenshotFolder(TimedName(true, scriptedCaptureCount));
        scriptedCaptureCount = (scriptedCaptureCount + 1) % kCounterWrap;
    }
    if (!BeginCapture(std::move(path), {}))
        return false;
    g_screenshotQuality = std::clamp(quality, 1, 100);
    g_screenshotCompletion = std::move(completion);
    return true;
}

void CancelScriptedScreenshot()
{
    if (!g_screenshotCapture.HasPending())
        return;
    g_screenshotCapture.Clear();
    g_screenshotCompletion = nullptr;
    const Scenes::Screenshots::ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
    if (s.cancelPixels)
        s.cancelPixels();
}

namespace Scenes::Screenshots {

ScreenshotServices& GetScreenshotServices()
{
    static ScreenshotServices services = ClientScreenshotServices();
    return services;
}

void PumpPendingCapture()
{
    if (!g_screenshotCapture.HasPending())
        return;
    const ScreenshotServices& s = GetScreenshotServices();
    const std::wstring fileName = g_screenshotCapture.FileName();
    vaar::FramePixels pixels;
    if (!Ask(s.consumePixels, pixels)) {
        if (++g_screenshotConsumeAttempts > kMaxTries - 1) {
            if (s.cancelPixels)
                s.cancelPixels();
            g_screenshotCapture.Clear();
            Report({false, fileName, 0, 0});
        }
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 3;
    if (pixels.rgb.empty() || pixels.rgb.size() != rowBytes * pixels.height) {
        g_screenshotCapture.Clear();
        Report({false, fileName, 0, 0});
        return;
    }
    // The writer puts the first row at the bottom: run from the bottom up so
    // that the first delivered row ends on top.
    for (std::uint32_t row = 0; row < pixels.height / 2; ++row)
        std::swap_ranges(pixels.rgb.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                         pixels.rgb.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
                         pixels.rgb.begin() + static_cast<std::ptrdiff_t>((pixels.height - 1 - row) * rowBytes));
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    const bool written = Ask(s.writeJpeg, fileName, width, height, pixels.rgb.data(), g_screenshotQuality);
    const std::wstring message = g_screenshotCapture.Message();
    if (!message.empty()) {
        if (written && s.addSystemLogLine)
            s.addSystemLogLine(message);
        GrabScreen = (GrabScreen + 1) % kCounterWrap;
    }
    g_screenshotCapture.Clear();
    Report({written, fileName, width, height});
}

void RequestInteractive()
{
    ++s_interactiveRequests;
    RequestScreenshot();
}

int InteractiveRequests()
{
    return s_interactiveRequests;
}

void ResetForTests()
{
    s_interactiveRequests = 0;
    GrabEnable = false;
    GrabScreen = 0;
    GrabFileName[0] = L'\0';
    g_screenshotCapture.Clear();
    g_screenshotCompletion = nullptr;
    g_screenshotConsumeAttempts = 0;
    g_screenshotQuality = 100;
    scriptedCaptureCount = 0;
}

}  // namespace Scenes::Screenshots
