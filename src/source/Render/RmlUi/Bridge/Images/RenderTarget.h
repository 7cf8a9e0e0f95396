#pragma once
// Views the game redraws with the renderer (a turning preview, a portrait),
// shown in documents like image files under names "rtt:<serial>".
//
// The owner constructs a target with its draw callback, calls Resize with
// the size it wants on screen, sets `active` while the image is shown and
// copies `source` into its document. RenderAll, the renderer's offscreen
// callback (installed by the client's UI start-up), runs once per frame at
// the start of the end of frame: it frees the retired targets now due and
// draws each active target that is due. A resized target keeps its old
// image and name until the new size has been drawn once, then switches to
// a new name; the old one stays resolvable for three more frames. Names
// are never reused. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace UI::RmlBridge {

class RenderTarget {
public:
    /// Draws the target's content with the renderer, in pixels of the target.
    using DrawCallback = std::function<void(std::uint32_t width, std::uint32_t height)>;

    explicit RenderTarget(DrawCallback callback);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// The on-screen size the owner wants; a zero side changes nothing. A
    /// new size makes a pending target, drawn and published by the next
    /// Draw; the published size drops a pending one at once.
    void Resize(std::uint32_t width, std::uint32_t height);
    /// Draws this target when it is active and due (see RenderAll).
    void Draw();

    /// Frees the retired targets now due, then draws every live target.
    /// A target destroyed during the pass is not drawn; one made during
    /// it is drawn from the next pass.
    static void RenderAll();
    /// Makes every live target due in the next pass.
    static void RedrawAll();
    /// True for names starting with "rtt:" (case-sensitive).
    [[nodiscard]] static bool IsSource(const std::string& source);
    /// The raw GPU texture of a published name with its size; null (sizes
    /// untouched) for names never published or collected.
    [[nodiscard]] static void* Resolve(const std::string& source, int& width, int& height);

    DrawCallback draw;
    std::uint32_t publishedId = 0;
    std::uint32_t publishedWidth = 0;
    std::uint32_t publishedHeight = 0;
    std::uint32_t pendingId = 0;
    std::uint32_t pendingWidth = 0;
    std::uint32_t pendingHeight = 0;
    /// The current "rtt:" name; empty until the first draw.
    std::string source;
    /// Set by the owner while the image is on screen; only active targets draw.
    bool active = false;
    /// Redraw the published target only when `contentKey` changed (or
    /// `drawn` was cleared); otherwise every frame.
    bool redrawOnChange = false;
    /// The owner's hash of everything the callback draws.
    std::uint64_t contentKey = 0;
    /// Set by each draw; clear it to force the next one.
    bool drawn = false;
    std::uint64_t drawnKey = 0;

private:
    static void Retire(std::uint32_t id, const std::string& name);
};

}  // namespace UI::RmlBridge
