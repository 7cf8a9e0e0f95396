#pragma once
// The picture behind the login scene: two images side by side (1024 and
// 796 pixels wide, 1024 high), cropped to cover the window while the logo
// region at the top centre stays in view. The login scene polls it every
// update and draws it first in its 2D pass; while its images are not up
// nothing is drawn. Once up they stay loaded for the rest of the program.
//
// Main thread only.

#include <cstddef>
#include <string_view>

namespace vaar::scenes {

/// One step of the images' load: 0 loading, 1 up, 2 given up.
int PollLoginBackdrop();
/// Draws the backdrop into the caller's 2D pass, or nothing.
void DrawLoginBackdrop();
/// A whole frame of the backdrop alone over a black clear.
void DrawLoginBackdropFrame();
/// Whether a bitmap's file name is the loader path of a row (0 or 1),
/// ignoring case.
[[nodiscard]] bool IsLoginBackdropBitmap(std::wstring_view fileName, std::size_t row);

}  // namespace vaar::scenes
