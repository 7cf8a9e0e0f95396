#include "Core/Input/MouseLook.h"

namespace Core::Input::MouseLook {
namespace {

bool s_captured = false;
float s_dx = 0.0f;
float s_dy = 0.0f;
RelativeModeHook s_relativeModeHook = nullptr;

}  // namespace

void SetCaptured(bool captured)
{
    s_captured = captured;
    s_dx = 0.0f;
    s_dy = 0.0f;
    if (s_relativeModeHook)
        s_relativeModeHook(captured);
}

bool IsCaptured()
{
    return s_captured;
}

void ConsumeMotion(float& dx, float& dy)
{
    dx = s_dx;
    dy = s_dy;
    s_dx = 0.0f;
    s_dy = 0.0f;
}

void AddMotion(float dx, float dy)
{
    if (!s_captured)
        return;
    s_dx += dx;
    s_dy += dy;
}

void SetRelativeModeHook(RelativeModeHook hook)
{
    s_relativeModeHook = hook;
}

}  // namespace Core::Input::MouseLook
