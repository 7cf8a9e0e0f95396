#include "Scenes/Launcher/LauncherLayout.h"

#include <algorithm>

namespace vaar::scenes {

namespace {

// The band of the backdrop picture that holds the main page's buttons, as
// fractions of the picture.
constexpr float kBandLeft = 0.3887f;
constexpr float kBandRight = 0.62f;
constexpr float kBandTop = 0.8809f;
constexpr float kBandBottom = 0.9307f;
constexpr float kPanelHeightInText = 10.65f;
constexpr float kMinVersionText = 12.0f;

bool Inside(const LauncherRect& rect, float x, float y)
{
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

}  // namespace

LauncherLayout LayoutLauncherStage(float width, float height, BackdropCrop crop)
{
    LauncherLayout layout;
    if (width <= 0.0f || height <= 0.0f || crop.right <= crop.left || crop.bottom <= crop.top)
        return layout;
    const float W = width;
    const float H = height;
    const float t = std::min(H / 14.0f, std::max(0.05f * H, 22.0f));
    const float u = 0.5f * t;
    const float g = 0.4f * t;
    layout.textSize = t;
    layout.margin = u;

    // Main page: the pair centred on the band, kept inside the window.
    const float sy = H / (crop.bottom - crop.top);
    const float y1 = (kBandTop - crop.top) * sy;
    const float y2 = (kBandBottom - crop.top) * sy;
    const float a = 1.5f * (y2 - y1);
    const float bh = std::max(t, a);
    const float D = std::min(H - bh, (y1 + y2) / 2.0f - bh / 2.0f);
    const float sx = W / (crop.right - crop.left);
    const float x1 = (kBandLeft - crop.left) * sx;
    const float x2 = (kBandRight - crop.left) * sx;
    const float K = std::min(W - t, std::max(x2 - x1 + t, 7.0f * t + g));
    const float h = K / 2.0f;
    const float N = std::min(W - h, std::max(h, (x1 + x2) / 2.0f)) - h;
    const float Q = N + (K - g) / 2.0f;
    layout.play = {N, D, Q, D + bh};
    layout.options = {Q + g, D, N + K, D + bh};

    // Options page: margin, title, choices, label, list, buttons, margin.
    const float e = std::min(W - t, 10.0f * t) / 2.0f;
    const float V = (H - kPanelHeightInText * t) / 2.0f;
    layout.panel = {W / 2.0f - e, V, W / 2.0f + e, V + kPanelHeightInText * t};
    const float c = layout.panel.left + u;
    const float r = layout.panel.right - u;
    layout.title = {c, V + u, r, V + u + t};
    const float y3 = layout.title.bottom + 0.25f * t;
    const float y4 = y3 + t;
    const float hw = (r - c - 0.3f * t) / 2.0f;
    layout.windowed = {c, y3, c + hw, y4};
    layout.fullscreen = {r - hw, y3, r, y4};
    const float rh = 0.8f * t;
    layout.resolutionLabel = {c, y4 + g, r, y4 + g + rh};
    const float lt = layout.resolutionLabel.bottom;
    const float lb = lt + 4.8f * t;
    layout.list = {c, lt, r, lb};
    float rowTop = lt;
    for (LauncherRect& row : layout.rows) {
        row = {c, rowTop, r, std::min(lb, rowTop + rh)};
        rowTop = row.bottom;
    }
    const float bt = lb + g;
    layout.apply = {c, bt, c + hw, bt + t};
    layout.back = {r - hw, bt, r, bt + t};

    const float s = 0.35f * t;
    layout.versionTextSize = s > kMinVersionText ? s : kMinVersionText;
    const float versionWidth = s > kMinVersionText ? 14.0f * s : 168.0f;
    layout.version = {g, H - g - layout.versionTextSize, g + versionWidth, H - g};
    return layout;
}

std::pair<LauncherControl, int> LauncherHitTest(const LauncherLayout& layout, const LauncherStage& stage, float x,
                                                float y)
{
    if (stage.page == 1) {
        if (Inside(layout.windowed, x, y))
            return {LauncherControl::Windowed, -1};
        if (Inside(layout.fullscreen, x, y))
            return {LauncherControl::Fullscreen, -1};
        if (Inside(layout.apply, x, y))
            return {LauncherControl::ApplyButton, -1};
        if (Inside(layout.back, x, y))
            return {LauncherControl::Back, -1};
        const int shown = std::min(LauncherStage::kVisibleRows,
                                   static_cast<int>(stage.modes.size()) - stage.firstVisible);
        for (int row = 0; row < shown; ++row) {
            if (Inside(layout.rows[static_cast<std::size_t>(row)], x, y))
                return {LauncherControl::ModeRow, row};
        }
        return {LauncherControl::None, -1};
    }
    if (Inside(layout.play, x, y))
        return {LauncherControl::Play, -1};
    if (Inside(layout.options, x, y))
        return {LauncherControl::Options, -1};
    return {LauncherControl::None, -1};
}

}  // namespace vaar::scenes
