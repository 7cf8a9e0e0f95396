#include "Scenes/Launcher/LauncherStage.h"

#include <algorithm>

namespace vaar::scenes {

namespace {

constexpr std::int32_t kMainPage = 0;
constexpr std::int32_t kOptionsPage = 1;
constexpr std::int32_t kPlay = 1;
constexpr std::int32_t kQuit = 2;
constexpr std::int32_t kApplyDisplay = 3;

}  // namespace

LauncherStage::LauncherStage(std::vector<LauncherMode> modeList, LauncherDisplay display, int index)
    : modes(std::move(modeList))
    , applied(display)
{
    appliedIndex = modes.empty() ? -1 : std::clamp(index, 0, Count() - 1);
    ResetPending();
}

bool LauncherStage::HasPendingChange() const
{
    if (pendingWindowed != applied.windowed)
        return true;
    if (pendingIndex < 0)
        return false;
    const LauncherMode& mode = modes[static_cast<std::size_t>(pendingIndex)];
    return mode.first != applied.width || mode.second != applied.height;
}

LauncherAction LauncherStage::Apply() const
{
    if (!HasPendingChange())
        return {};
    LauncherAction action;
    action.kind = kApplyDisplay;
    action.display = applied;
    if (pendingIndex >= 0) {
        const LauncherMode& mode = modes[static_cast<std::size_t>(pendingIndex)];
        action.display.width = mode.first;
        action.display.height = mode.second;
    }
    action.display.windowed = pendingWindowed;
    return action;
}

int LauncherStage::MaxFirstVisible() const
{
    return std::max(0, Count() - kVisibleRows);
}

void LauncherStage::Scroll(int delta)
{
    firstVisible = std::min(MaxFirstVisible(), std::max(0, firstVisible + delta));
}

void LauncherStage::KeepSelectionVisible()
{
    const int selected = pendingIndex;
    if (selected >= 0 && selected < firstVisible)
        firstVisible = selected;
    else if (selected > firstVisible + kVisibleRows - 1)
        firstVisible = selected - (kVisibleRows - 1);
    firstVisible = std::clamp(firstVisible, 0, MaxFirstVisible());
}

void LauncherStage::ResetPending()
{
    pendingWindowed = applied.windowed;
    pendingIndex = appliedIndex;
    KeepSelectionVisible();
}

void LauncherStage::Applied(LauncherDisplay display, int index)
{
    applied = display;
    appliedIndex = index >= 0 && index < Count() ? index : pendingIndex;
    ResetPending();
}

void LauncherStage::Select(int index)
{
    if (modes.empty())
        return;
    pendingIndex = std::clamp(index, 0, Count() - 1);
    KeepSelectionVisible();
}

LauncherAction LauncherStage::Press(LauncherControl control, int row)
{
    if (page == kOptionsPage) {
        switch (control) {
        case LauncherControl::Windowed:
            pendingWindowed = true;
            break;
        case LauncherControl::Fullscreen:
            pendingWindowed = false;
            break;
        case LauncherControl::ModeRow:
            if (row >= 0 && row < kVisibleRows && firstVisible + row < Count())
                Select(firstVisible + row);
            break;
        case LauncherControl::ApplyButton:
            return Apply();
        case LauncherControl::Back:
            ResetPending();
            page = kMainPage;
            break;
        default:
            break;
        }
        return {};
    }
    switch (control) {
    case LauncherControl::Play:
        return {kPlay, {}};
    case LauncherControl::Options:
        ResetPending();
        page = kOptionsPage;
        break;
    default:
        break;
    }
    return {};
}

LauncherAction LauncherStage::PressKey(LauncherKey key)
{
    if (page == kOptionsPage) {
        switch (key) {
        case LauncherKey::Enter:
            return Apply();
        case LauncherKey::Escape:
            (void)Press(LauncherControl::Back, -1);
            break;
        case LauncherKey::Up:
            Select(pendingIndex - 1);
            break;
        case LauncherKey::Down:
            Select(pendingIndex + 1);
            break;
        case LauncherKey::Left:
            pendingWindowed = true;
            break;
        case LauncherKey::Right:
            pendingWindowed = false;
            break;
        case LauncherKey::PageUp:
            Select(pendingIndex - kVisibleRows);
            break;
        case LauncherKey::PageDown:
            Select(pendingIndex + kVisibleRows);
            break;
        case LauncherKey::Home:
            Select(0);
            break;
        case LauncherKey::End:
            Select(Count() - 1);
            break;
        case LauncherKey::Tab:
            break;
        }
        return {};
    }
    switch (key) {
    case LauncherKey::Enter:
        return Press(focus, -1);
    case LauncherKey::Escape:
        return {kQuit, {}};
    case LauncherKey::Up:
    case LauncherKey::Down:
    case LauncherKey::Left:
    case LauncherKey::Right:
    case LauncherKey::Tab:
        focus = focus == LauncherControl::Play ? LauncherControl::Options : LauncherControl::Play;
        break;
    default:
        break;
    }
    return {};
}

std::string FormatLauncherResolution(const LauncherMode& mode)
{
    return std::to_string(mode.first) + " x " + std::to_string(mode.second);
}

std::string FormatLauncherVersion(std::string_view version, std::string_view build)
{
    std::string text = "VaarCindral ";
    text += version;
    if (!build.empty()) {
        text += " (";
        text += build;
        text += ')';
    }
    return text;
}

}  // namespace vaar::scenes
