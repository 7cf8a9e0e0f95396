#include "Gameplay/Hero/GameMaster.h"

#include "Engine/Object/CharacterTable.h"

namespace {

constexpr int kPlayerKind = 1;
constexpr int kPlayerModel = 1198;
constexpr int kGameMasterLook = 195;
constexpr int kGameMasterBuff = 28;

}  // namespace

bool IsGMCharacter()
{
    if (Hero == nullptr)
        return false;
    const OBJECT& body = Hero->Object;
    if (body.Kind == kPlayerKind && body.Type == kPlayerModel && body.SubType == kGameMasterLook)
        return true;
    if (body.Buff.isBuff(eBuffState{kGameMasterBuff}))
        return true;
    return (Hero->GmFlags & (0x20 | 0x08)) != 0;
}
