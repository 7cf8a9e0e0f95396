#pragma once
// CSprite: the legacy engine's screen-space picture, a rectangle drawn as
// one 2D quad with a bitmap of the bitmap table (or a plain colour),
// positioned on the virtual screen of the legacy 2D code, optionally
// showing one frame of a strip of frames.
//
// Workflow: Create (again and again; each releases what the last made),
// SetPosition and SetSize, set `visible`, then Render each frame (Update
// runs a frame animation). The bitmap is not owned: the caller loads it
// before Create and unloads it after the sprite is gone. A slot without a
// bitmap gives the untextured form at the given size.
//
// Corners are kept in a y-up system, y = screenHeight - screen y, in the
// order top-left, bottom-left, bottom-right, top-right. Main thread only.

#include <cstdint>
#include <memory>

struct BITMAP_t;

/// A frame's top-left corner in its bitmap, in texels.
struct SFrameCoord {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// A picture in a bitmap: its slot, the frame's place and its size.
struct SImgInfo {
    std::int32_t bitmapIndex = -1;
    SFrameCoord frame;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// What SetPosition and SetSize change: 1 horizontally, 2 vertically, 3
/// both.
enum class CHANGE_PRAM : std::int32_t { X = 1, Y = 2, XY = 3 };

/// A point in window pixels.
struct SpritePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class CSprite {
public:
    struct Color {
        std::uint8_t alpha = 255;
        std::uint8_t red = 255;
        std::uint8_t green = 255;
        std::uint8_t blue = 255;
    };

    CSprite();
    virtual ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    /// A sprite of width x height virtual units on bitmap slot `index`
    /// (negative: a plain coloured quad), with `count` frames at `frames`
    /// (null or 0 for none), its hot spot at (offsetX, offsetY), tiled or
    /// not, anchored by `align` (1 bottom, 2 right) and scaled to window
    /// pixels by (scaleX, scaleY). A frame list of no frames is refused (a
    /// line on "render"); the sprite is then empty.
    void Create(int width, int height, int index, int count = 0, const SFrameCoord* frames = nullptr,
                int offsetX = 0, int offsetY = 0, bool tile = false, int align = 0, float scaleX = 1.0f,
                float scaleY = 1.0f);
    /// The picture's size and slot, and one frame at its place when that is
    /// not (0, 0).
    void Create(const SImgInfo& info, int offsetX = 0, int offsetY = 0, bool tile = false, int align = 0,
                float scaleX = 1.0f, float scaleY = 1.0f);
    /// Forgets the bitmap and frees the frames.
    void Release();

    /// Places the hot spot at (x, y), virtual units with y down.
    CSprite& SetPosition(int x, int y, CHANGE_PRAM what);
    /// Resizes about the anchored edges; a tiled sprite keeps one texel per
    /// unit.
    CSprite& SetSize(int width, int height, CHANGE_PRAM what);

    /// Runs frames first..last, each `frameTime` long (in Update's unit);
    /// only for sprites of more than one frame.
    void SetAction(int first, int last, double frameTime, bool loop);
    /// Shows a frame of the running range.
    void SetNowFrame(int frame);
    void Update(double elapsedTime);
    void Render();

    /// Whether the visible sprite covers the window pixel (right and bottom
    /// edges excluded).
    [[nodiscard]] bool PtInSprite(int x, int y) const;
    [[nodiscard]] bool CursorInObject() const;
    [[nodiscard]] SpritePoint GetWindowCenter() const;

    float screenHeight = 0.0f;
    BITMAP_t* bitmap = nullptr;
    std::int32_t bitmapIndex = -1;
    float width = 0.0f;
    float height = 0.0f;
    float corners[4][2] = {};
    float texCoords[4][2] = {};
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    Color color;
    std::int32_t frameCount = 0;
    std::int32_t currentFrame = -1;
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
    std::unique_ptr<float[][2]> frames;
    bool loop = false;
    double frameTime = 0.0;
    double elapsed = 0.0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool tile = false;
    std::int32_t align = 0;
    bool visible = false;

private:
    [[nodiscard]] bool Textured() const;
};
