#pragma once
// Where the monster portraits of the drop list live, and whether a census
// should list one. The portrait index is not read in this client yet: no
// type is listed and the index counts as unread.

#include <string>

namespace UI::MonsterDrops {

/// "browser/MonsterPortrait/<type>.jpg", the asset path (UTF-8).
[[nodiscard]] std::string PictureAssetPath(int type);
/// The same picture as the bitmap loader names it (backslashes).
[[nodiscard]] std::wstring PictureLoaderPath(int type);
/// Whether the portrait index lists a picture for `type`.
[[nodiscard]] bool HasMonsterPortrait(int type);
/// Whether the portrait index has been read.
[[nodiscard]] bool PictureIndexKnown();
/// A census lists the picture when its file is not there and it is listed
/// or the index is still unknown.
[[nodiscard]] bool ShouldCensusPicture(bool listed, bool indexKnown, bool fileExists);

}  // namespace UI::MonsterDrops
