#include "UI/Scaling/Scaling.h"

#include <algorithm>

namespace UI::Scaling {

Viewport FullReferenceViewport()
{
    return {0, 0, 640, 480};
}

Viewport WorldViewport(int windowWidth, int windowHeight, bool /*topView*/)
{
    Viewport viewport;
    viewport.width = std::max(windowWidth, 1);
    viewport.height = std::max(windowHeight, 1);
    return viewport;
}

float WorldViewportAspect(int windowWidth, int windowHeight, bool topView)
{
    const Viewport viewport = WorldViewport(windowWidth, windowHeight, topView);
    return static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
}

}  // namespace UI::Scaling
