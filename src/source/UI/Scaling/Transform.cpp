#include "UI/Scaling/Transform.h"

#include <cmath>

#include "Core/Input/LegacyMouse.h"

float g_fScreenRate_x = 1024.0f / 640.0f;
float g_fScreenRate_y = 768.0f / 480.0f;
float g_fScreenOffset_x = 0.0f;
float g_fScreenOffset_y = 0.0f;
float g_fTypographyScale = 1.0f;

namespace UI::Scaling {

float PositionX(const Transform& t, float x)
{
    return x * t.scaleX + t.offsetX;
}

float PositionY(const Transform& t, float y)
{
    return y * t.scaleY + t.offsetY;
}

float SizeX(const Transform& t, float width)
{
    return width * t.scaleX;
}

float SizeY(const Transform& t, float height)
{
    return height * t.scaleY;
}

float LogicalX(const Transform& t, float x)
{
    return (x - t.offsetX) / t.scaleX;
}

float LogicalY(const Transform& t, float y)
{
    return (y - t.offsetY) / t.scaleY;
}

Transform GetActiveTransform()
{
    return {g_fScreenRate_x, g_fScreenRate_y, g_fScreenOffset_x, g_fScreenOffset_y, g_fTypographyScale};
}

void SetActiveTransform(const Transform& t)
{
    g_fScreenRate_x = t.scaleX;
    g_fScreenRate_y = t.scaleY;
    g_fScreenOffset_x = t.offsetX;
    g_fScreenOffset_y = t.offsetY;
    g_fTypographyScale = t.typographyScale;
}

ScopedActiveTransform::ScopedActiveTransform(const Transform& t, bool convertMouse)
    : m_saved(GetActiveTransform()), m_savedMouseX(MouseX), m_savedMouseY(MouseY), m_convertMouse(convertMouse)
{
    SetActiveTransform(t);
    if (m_convertMouse) {
        MouseX = static_cast<int>(std::floor(LogicalX(t, g_fWindowMouseX)));
        MouseY = static_cast<int>(std::floor(LogicalY(t, g_fWindowMouseY)));
    }
}

ScopedActiveTransform::~ScopedActiveTransform()
{
    if (m_convertMouse) {
        MouseX = m_savedMouseX;
        MouseY = m_savedMouseY;
    }
    SetActiveTransform(m_saved);
}

}  // namespace UI::Scaling
