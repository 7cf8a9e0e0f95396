#pragma once
// The document that shows the item held on the cursor. It joins here with
// the item windows; until then releasing it only counts. Main thread only.

namespace UI::Items {

/// Releases the cursor item's document; nothing when there is none.
void ReleaseCursorItemLayer();
/// How often ReleaseCursorItemLayer ran since start.
[[nodiscard]] int CursorItemLayerReleases();

}  // namespace UI::Items
