#pragma once
// How legacy UI units become window pixels, and the one active transform
// that the legacy 2D drawing, text and hit tests read.
//
// A logical point (x, y) maps to the window point (x * scaleX + offsetX,
// y * scaleY + offsetY), origin top-left, y down; a size maps by the scales
// alone. The active transform lives in five globals that older code reads
// directly. The shell's resize handling makes the screen-overlay transform
// of the new size active (ScaleRules.h); scopes change it for a while and
// put it back. Main thread only.

namespace UI::Scaling {

struct Transform {
    float scaleX = 1.0f;           // window pixels per logical unit, horizontally
    float scaleY = 1.0f;           // and vertically
    float offsetX = 0.0f;          // window x of logical x 0
    float offsetY = 0.0f;          // window y of logical y 0
    float typographyScale = 1.0f;  // font scale of text drawn under it
};

[[nodiscard]] float PositionX(const Transform& t, float x);
[[nodiscard]] float PositionY(const Transform& t, float y);
[[nodiscard]] float SizeX(const Transform& t, float width);
[[nodiscard]] float SizeY(const Transform& t, float height);
/// The inverse of PositionX/PositionY; a zero scale is the caller's fault.
[[nodiscard]] float LogicalX(const Transform& t, float x);
[[nodiscard]] float LogicalY(const Transform& t, float y);

/// The five active-transform globals as a transform.
[[nodiscard]] Transform GetActiveTransform();
/// Writes the five globals.
void SetActiveTransform(const Transform& t);

/// Makes a transform active for the life of the object and puts the one it
/// found back when it ends. Scopes nest. With convertMouse the legacy
/// MouseX/MouseY become the window mouse position in t's units (floored)
/// for the scope, so hit tests inside it see the mouse where t draws.
class ScopedActiveTransform {
public:
    explicit ScopedActiveTransform(const Transform& t, bool convertMouse = false);
    ~ScopedActiveTransform();
    ScopedActiveTransform(const ScopedActiveTransform&) = delete;
    ScopedActiveTransform& operator=(const ScopedActiveTransform&) = delete;

private:
    Transform m_saved;
    int m_savedMouseX = 0;
    int m_savedMouseY = 0;
    bool m_convertMouse = false;
};

}  // namespace UI::Scaling

/// The active transform, as the legacy code reads it. The rates start as
/// those of the 1024 x 768 window the game opens with, so that nothing
/// divides by zero before the first resize.
extern float g_fScreenRate_x;
extern float g_fScreenRate_y;
extern float g_fScreenOffset_x;
extern float g_fScreenOffset_y;
extern float g_fTypographyScale;
