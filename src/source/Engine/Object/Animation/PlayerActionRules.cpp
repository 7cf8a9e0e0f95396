#include "Engine/Object/Animation/PlayerActionRules.h"

#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace Engine::Object::ActionRules {

BMD* PlayerBody()
{
    return Models == nullptr ? nullptr : &Models[kPlayerModelType];
}

bool HasExtendedActions()
{
    const BMD* body = PlayerBody();
    return body != nullptr && body->NumActions > 313;
}

int RidingKind(const CHARACTER& c)
{
    if (c.SafeZone != 0)
        return 0;
    const int mount = c.Companion.Type;
    if (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))
        return 1;
    if (mount == ItemModel(13, 37))
        return 2;
    if (mount == ItemModel(13, 4))
        return 3;
    return 0;
}

bool IsTwoHanded(int modelType)
{
    const int item = modelType - ItemModel(0, 0);
    if (ItemAttribute == nullptr || item < 0 || item >= 16 * 512)
        return false;
    return ItemAttribute[item].twoHanded;
}

std::uint16_t TileAttribute(int x, int y)
{
    if (x < 0 || x > 255 || y < 0 || y > 255)
        return 0;
    return TerrainWall[static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)];
}

}  // namespace Engine::Object::ActionRules
