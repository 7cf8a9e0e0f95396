#pragma once
// Where the title screen puts its logo and, under it, the column of server
// group buttons with the chosen group's servers below: the phone layout,
// which the server selection uses on every theme. Pure functions.

#include <vector>

namespace UI::Mobile {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TitleServerLayout {
    Rect logo;
    std::vector<Rect> groups;   ///< top to bottom
    std::vector<Rect> servers;  ///< the rows that fit, top to bottom
    int overflow = 0;           ///< requested servers that got no row
};

/// The logo's place on the title backdrop, which covers a window of that size.
[[nodiscard]] Rect LoginLogoRectInWindow(float width, float height);
/// The layout in layout units.
[[nodiscard]] TitleServerLayout TitleServerLayoutFor(float width, float height, int groupCount, int serverCount);
/// The layout for a window in pixels at `scale` (0 or less counts as 1);
/// every rectangle in pixels.
[[nodiscard]] TitleServerLayout TitleServerLayoutInPixels(float width, float height, float scale, int groupCount,
                                                          int serverCount);

}  // namespace UI::Mobile
