#include "UI/Map/MonsterPictures.h"

namespace UI::MonsterDrops {

std::string PictureAssetPath(int type)
{
    return "browser/MonsterPortrait/" + std::to_string(type) + ".jpg";
}

std::wstring PictureLoaderPath(int type)
{
    return L"browser\\MonsterPortrait\\" + std::to_wstring(type) + L".jpg";
}

bool HasMonsterPortrait(int /*type*/)
{
    return false;
}

bool PictureIndexKnown()
{
    return false;
}

bool ShouldCensusPicture(bool listed, bool indexKnown, bool fileExists)
{
    return !fileExists && (listed || !indexKnown);
}

}  // namespace UI::MonsterDrops
