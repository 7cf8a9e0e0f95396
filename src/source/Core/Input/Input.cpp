#include "Core/Input/Input.h"

#include <algorithm>
#include <cmath>

#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"

namespace {

std::int32_t ClampToScreen(float position, std::int64_t size)
{
    const double limit = static_cast<double>(std::max<std::int64_t>(size, 1) - 1);
    const double value = std::isfinite(position) ? std::floor(static_cast<double>(position)) : 0.0;
    return static_cast<std::int32_t>(std::clamp(value, 0.0, limit));
}

}  // namespace

CInput& CInput::Instance()
{
    static CInput instance;
    return instance;
}

void CInput::Create(std::int64_t screenWidth, std::int64_t screenHeight)
{
    SetScreenSize(screenWidth, screenHeight);
    m_keyLock = 0;
}

void CInput::SetScreenSize(std::int64_t screenWidth, std::int64_t screenHeight)
{
    m_screenWidth = std::max<std::int64_t>(screenWidth, 1);
    m_screenHeight = std::max<std::int64_t>(screenHeight, 1);
}

void CInput::Update()
{
    m_cursorX = ClampToScreen(g_fWindowMouseX, m_screenWidth);
    m_cursorY = ClampToScreen(g_fWindowMouseY, m_screenHeight);
    const Core::Input::LeftButtonEvents left = Core::Input::TakeLeftButtonEvents();
    m_leftWentDown = left.wentDown;
    m_leftDoubleClicked = left.doubleClicked;
}
