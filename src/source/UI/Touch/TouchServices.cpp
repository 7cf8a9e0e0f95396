#include "UI/Touch/TouchServices.h"

#include <utility>

namespace UI::Touch {
namespace {

bool g_pointerReleaseRequested = false;
PointerFingerState g_pointerFinger;

std::function<void(const FingerAction&)>& Handler()
{
    static std::function<void(const FingerAction&)> handler;
    return handler;
}

}  // namespace

void SetControlHandler(std::function<void(const FingerAction&)> handler)
{
    Handler() = std::move(handler);
}

void DispatchControl(const FingerAction& action)
{
    if (const auto& handler = Handler())
        handler(action);
}

void RequestPointerRelease()
{
    g_pointerReleaseRequested = true;
}

bool TakePointerReleaseRequest()
{
    return std::exchange(g_pointerReleaseRequested, false);
}

void PublishPointerFinger(const PointerFingerState& state)
{
    g_pointerFinger = state;
}

PointerFingerState CurrentPointerFinger()
{
    return g_pointerFinger;
}

bool ClickDebounceAdvances(bool wasDown, bool isDown)
{
    return !wasDown || isDown;
}

namespace Probe {
void Frame() {}
}  // namespace Probe

}  // namespace UI::Touch
