#pragma once
// The launcher screen's model: a main page with Play and Options, and an
// options page with a windowed/fullscreen choice and a six-row list of the
// display's resolutions. It reacts to control presses, keys and scrolling and
// answers what the screen loop should do; it draws nothing and owns no window.
//
// Workflow: the screen loop builds the stage from the display's modes, the
// mode in force and the index of the closest mode; turns clicks into
// LauncherHitTest + Press, keys into PressKey, wheel movement over the list
// into Scroll; acts on the returned action and, after changing the window,
// reports the mode now in force through Applied. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vaar::scenes {

/// A display mode: size in pixels and whether it is a window.
struct LauncherDisplay {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool windowed = true;
};

enum class LauncherControl : std::int32_t {
    None = 0,
    Play = 1,
    Options = 2,
    Windowed = 3,
    Fullscreen = 4,
    ModeRow = 5,
    ApplyButton = 6,
    Back = 7,
};

enum class LauncherKey : std::int32_t {
    Enter = 0,
    Escape = 1,
    Up = 2,
    Down = 3,
    Left = 4,
    Right = 5,
    Tab = 6,
    PageUp = 7,
    PageDown = 8,
    Home = 9,
    End = 10,
};

/// What the screen loop should do: 0 nothing, 1 play, 2 quit, 3 apply
/// `display`; `display` is the default for kinds other than 3.
struct LauncherAction {
    std::int32_t kind = 0;
    LauncherDisplay display{};
};

using LauncherMode = std::pair<std::int32_t, std::int32_t>;

class LauncherStage {
public:
    static constexpr int kVisibleRows = 6;

    /// Starts on the main page with Play focused; `index` is clamped into
    /// the list (-1 when the list is empty).
    LauncherStage(std::vector<LauncherMode> modes, LauncherDisplay display, int index);

    /// True when the options page's choice differs from the mode in force.
    [[nodiscard]] bool HasPendingChange() const;
    /// The apply action for the pending choice, or nothing to do; the stage
    /// itself is unchanged until Applied.
    [[nodiscard]] LauncherAction Apply() const;
    /// The largest first visible entry: count - 6, at least 0.
    [[nodiscard]] int MaxFirstVisible() const;
    /// Moves the visible rows by `delta` entries; the selection stays.
    void Scroll(int delta);
    /// Scrolls so that the selected entry is in the six visible rows.
    void KeepSelectionVisible();
    /// Drops the options page's choice: back to the mode in force.
    void ResetPending();
    /// Records the mode now in force; an `index` outside the list takes the
    /// selected entry.
    void Applied(LauncherDisplay display, int index);
    /// Selects entry `index`, clamped into the list; nothing on an empty list.
    void Select(int index);
    /// A click on `control` (`row` 0..5 for ModeRow).
    LauncherAction Press(LauncherControl control, int row);
    LauncherAction PressKey(LauncherKey key);

    std::vector<LauncherMode> modes;
    LauncherDisplay applied{};
    std::int32_t appliedIndex = -1;
    std::int32_t page = 0;  // 0 main, 1 options
    LauncherControl focus = LauncherControl::Play;
    std::int32_t pendingIndex = -1;
    std::int32_t firstVisible = 0;
    bool pendingWindowed = true;

private:
    [[nodiscard]] int Count() const { return static_cast<int>(modes.size()); }
};

/// A list row's text: "1920 x 1080".
[[nodiscard]] std::string FormatLauncherResolution(const LauncherMode& mode);
/// The version line: "VaarCindral 1.2" and " (build)" when a build is given.
[[nodiscard]] std::string FormatLauncherVersion(std::string_view version, std::string_view build);

}  // namespace vaar::scenes
