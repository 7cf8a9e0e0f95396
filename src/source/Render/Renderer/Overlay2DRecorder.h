#pragma once
// The 2D overlay recorder: a way to take the legacy 2D drawing (colour
// quads, bitmaps, texts) away from the renderer for a while.
//
// A layer that wants those draws as records of its own makes its recorder
// active with an Overlay2DRecordScope around the drawing; while a recorder
// is active the legacy 2D functions hand it a record and draw nothing
// themselves. The records are the caller's and valid only during the call.
// Positions are window pixels, origin top-left. Main thread only.

#include <cstddef>
#include <cstdint>

namespace Render::Renderer {

/// A colour quad: x, y, width and height, the caller's ARGB colour, the
/// blend code (1 additive, 2 blending off, 0 any other).
struct RecordedQuad {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t color = 0;
    std::int32_t blend = 0;
};

/// A bitmap: its file name (held by the bitmap table), the rectangle, the
/// source rectangle in texels and the alpha (at most 1).
struct RecordedBitmap {
    const wchar_t* fileName = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float sourceX = 0.0f;
    float sourceY = 0.0f;
    float sourceWidth = 0.0f;
    float sourceHeight = 0.0f;
    float alpha = 1.0f;
    std::uint32_t reserved = 0;
};

/// A text in its box: box rectangle, background colour, blend code, the
/// text's origin x, its font point size and height, whether it is bold, its
/// colour and its UTF-8 bytes.
struct RecordedText {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t background = 0;
    std::int32_t blend = 0;
    float textX = 0.0f;
    float fontSize = 0.0f;
    float textHeight = 0.0f;
    bool bold = false;
    std::uint32_t color = 0;
    std::size_t length = 0;
    const char* text = nullptr;
};

class IOverlay2DRecorder {
public:
    virtual ~IOverlay2DRecorder() = default;
    virtual void RecordText(const RecordedText& text) = 0;
    virtual void RecordQuad(const RecordedQuad& quad) = 0;
    virtual void RecordBitmap(const RecordedBitmap& bitmap) = 0;
};

/// The active recorder, or null.
[[nodiscard]] IOverlay2DRecorder* ActiveOverlay2DRecorder();

/// Makes a recorder (not owned; null for none) active for the life of the
/// scope and puts back the one it found. Scopes nest.
class Overlay2DRecordScope {
public:
    explicit Overlay2DRecordScope(IOverlay2DRecorder* recorder);
    ~Overlay2DRecordScope();
    Overlay2DRecordScope(const Overlay2DRecordScope&) = delete;
    Overlay2DRecordScope& operator=(const Overlay2DRecordScope&) = delete;

private:
    IOverlay2DRecorder* m_previous;
};

}  // namespace Render::Renderer
