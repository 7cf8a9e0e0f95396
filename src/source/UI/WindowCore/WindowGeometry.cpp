#include "UI/WindowCore/WindowGeometry.h"

namespace vaar::ui::window {

WindowGeometry::WindowGeometry(int x, int y, int width, int height)
{
    SetBounds(x, y, width, height);
}

void WindowGeometry::SetPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

void WindowGeometry::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void WindowGeometry::SetBounds(int x, int y, int width, int height)
{
    SetPosition(x, y);
    SetSize(width, height);
}

tagRECT WindowGeometry::Bounds() const
{
    return {m_x, m_y, m_x + m_width, m_y + m_height};
}

bool WindowGeometry::Contains(int px, int py) const
{
    return m_x <= px && px < m_x + m_width && m_y <= py && py < m_y + m_height;
}

}  // namespace vaar::ui::window
