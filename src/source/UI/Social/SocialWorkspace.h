#pragma once
// The friend windows' workspace, in the friend windows' coordinates: the
// legacy 640 x 480 screen until the friend windows lay themselves out.

namespace UI::Social {

/// The workspace's width.
[[nodiscard]] inline int WorkspaceWidth()
{
    return 640;
}
/// The bottom of the area the HUD leaves free.
[[nodiscard]] inline int FreeAreaBottom()
{
    return 480;
}

}  // namespace UI::Social
