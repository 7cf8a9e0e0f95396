#include "Scenes/Frame/ConnectionWatch.h"

#include <type_traits>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/SceneState.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Scenes/Frame/SceneManager.h"

namespace Scenes::Frame {

namespace {

constexpr std::uint8_t kClosed = 2;
constexpr int kLoginScene = 2;
constexpr int kWorldScene = 5;
constexpr int kWarningLine = 4;

// The "connection closed" box is shown at most once per process.
int s_bClosed = 0;

template <typename F, typename... Args>
auto Call(const F& f, Args... args)
{
    if constexpr (std::is_same_v<decltype(f(args...)), void>) {
        if (f)
            f(args...);
    } else {
        return f ? f(args...) : decltype(f(args...)){};
    }
}

void Report(const wchar_t* errorReportLine, const wchar_t* consoleLine)
{
    g_ErrorReport.Write(errorReportLine);
    g_ErrorReport.WriteCurrentTime();
    CvaarConsoleDebug::GetInstance().Write(kWarningLine, L"%ls", consoleLine);
}

// The world's expected close, or the automatic reconnect; false when the
// loss goes on to the later cases.
bool HandleWorldLoss(const ConnectionWatchServices& s)
{
    vaar::net::ExpectedDisconnect& expected = vaar::net::GlobalExpectedDisconnect();
    if (expected.IsOpen(Call(s.now))) {
        const vaar::net::ExpectedDisconnect::State kind = expected.Take();
        Call(s.clearReconnectLogin);
        if (kind == vaar::net::ExpectedDisconnect::TakenOver) {
            Report(L"> Connection closed: the account was logged in from another place. ",
                   L"Connection closed by a takeover - no auto-reconnect");
            Call(s.queueLoginNotice, kNoticeTakenOver);
        } else {
            Report(L"> Connection closed by /offlevel. ", L"Connection closed by /offlevel - no auto-reconnect");
            Call(s.queueLoginNotice, kNoticeOffLevel);
        }
        g_sessionTeardown = true;
        return true;
    }
    (void)expected.Take();  // a stale expectation is dropped
    if (!Call(s.reconnectHasLogin))
        return false;
    Report(L"> Connection lost in game - starting auto-reconnect. ", L"Connection lost in game - starting auto-reconnect");
    Call(s.captureReconnectBackground);
    Call(s.requestReconnect);
    return true;
}

}  // namespace

ConnectionWatchServices& GetConnectionWatchServices()
{
    static ConnectionWatchServices services = ClientConnectionWatchServices();
    return services;
}

void ResetConnectionWatchForTests()
{
    s_bClosed = 0;
}

}  // namespace Scenes::Frame

void CheckServerConnection()
{
    using namespace Scenes::Frame;
    if (g_sessionTeardown)
        return;
    const ConnectionWatchServices& s = GetConnectionWatchServices();
    const ConnectionView connection = Call(s.connection);
    if (connection.exists) {
        if (connection.state != kClosed)
            return;
        if (!connection.everOpened && !connection.opening && Call(s.finishFailedConnect))
            return;
    }
    if (Call(s.reconnectBusy))
        return;
    if (SceneFlag == kWorldScene && HandleWorldLoss(s))
        return;
    if (SceneFlag == kLoginScene) {
        Call(s.loginSceneConnectionLost);
        return;
    }
    if (s_bClosed != 0)
        return;
    s_bClosed = 1;
    Report(L"> Connection closed. ", L"Connection closed");
    Call(s.popUpMessage, kMessageConnectionClosed);
}

void CheckServerConnectionNow()
{
    CheckServerConnection();
}
