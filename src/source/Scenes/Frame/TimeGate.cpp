#include "Scenes/Frame/TimeGate.h"

#include "Core/Time/Ticks.h"

namespace {

bool g_bTimeCheck = false;  // armed: the next call starts an interval
std::int64_t g_iBackupTime = 0;
bool g_bEnterPressed = false;

}  // namespace

namespace Scenes {

bool GetTimeCheckAt(int intervalMs, std::int64_t nowMs)
{
    if (g_bTimeCheck) {
        g_iBackupTime = nowMs;
        g_bTimeCheck = false;
    }
    if (nowMs < g_iBackupTime + intervalMs)
        return false;
    g_bTimeCheck = true;
    return true;
}

void ResetTimeGateForTests()
{
    g_bTimeCheck = false;
    g_iBackupTime = 0;
    g_bEnterPressed = false;
}

}  // namespace Scenes

bool GetTimeCheck(int intervalMs)
{
    return Scenes::GetTimeCheckAt(intervalMs, static_cast<std::int64_t>(Core::Time::TickMilliseconds()));
}

void SetEnterPressed(bool pressed)
{
    g_bEnterPressed = pressed;
}

bool IsEnterPressed()
{
    return g_bEnterPressed;
}
