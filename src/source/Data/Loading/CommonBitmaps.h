#pragma once
// The first two basic data steps: the textures the game draws by fixed slot
// from the first frame on (cursors, window parts, message boxes, options,
// and the effect, skill, monster and item textures that effects and item
// looks share). A file that does not load is reported by the texture layer
// and the step goes on. Main thread, inside the start-up load's texture
// batch.

#include <string>
#include <string_view>
#include <vector>

/// Every file the start-up's bitmap loads name (steps 0, 1 and 3 and the
/// item step's capes), below Data\, with `language` as the data language:
/// what a data set must hold for the start-up to load without a report.
[[nodiscard]] std::vector<std::wstring> StartupBitmapFiles(std::wstring_view language);

/// Step 0 "common bitmaps", with the sound data and the duel sounds, and
/// the Christmas effect textures, at their places in the list.
void OpenCommonBitmaps();

/// Step 1 "item and effect bitmaps", then "> First Load Files OK." in the
/// error report (not during an asset census).
void OpenItemAndEffectBitmaps();
