#include "Scenes/Frame/Screenshots.h"

bool GrabEnable = false;

namespace Scenes::Screenshots {
namespace {

int s_requests = 0;

}  // namespace

void PumpPendingCapture() {}

void RequestInteractive()
{
    ++s_requests;
}

int InteractiveRequests()
{
    return s_requests;
}

void ResetForTests()
{
    s_requests = 0;
    GrabEnable = false;
}

}  // namespace Scenes::Screenshots
