#pragma once
// A window rectangle of signed integers: x, y, width, height.

#include <cstdint>

/// The legacy rectangle: edges, right and bottom outside.
struct tagRECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

namespace vaar::ui::window {

class WindowGeometry {
public:
    WindowGeometry() = default;
    WindowGeometry(int x, int y, int width, int height);

    void SetPosition(int x, int y);
    void SetSize(int width, int height);
    /// Position, then size.
    void SetBounds(int x, int y, int width, int height);
    /// {left = x, top = y, right = x + width, bottom = y + height}.
    [[nodiscard]] tagRECT Bounds() const;
    /// Left and top edges inside, right and bottom edges outside.
    [[nodiscard]] bool Contains(int px, int py) const;

    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }

private:
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

}  // namespace vaar::ui::window
