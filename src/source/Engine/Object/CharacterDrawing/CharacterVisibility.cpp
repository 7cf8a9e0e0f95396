#include "Engine/Object/CharacterDrawing/CharacterVisibility.h"

#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kBuffInvisible = 18;
constexpr int kBuffHidden = 27;

// The siege's side groups of head marks; -1 for a mark in none.
int SideGroupOf(int headMark)
{
    switch (headMark) {
    case 6:
    case 9:
        return 0;
    case 7:
    case 10:
        return 1;
    case 8:
    case 11:
        return 2;
    case 12:
    case 13:
        return 3;
    default:
        return -1;
    }
}

bool IsModelLoaded(int type)
{
    return Models != nullptr && type >= 0 && type < kModelSlotCount && Models[type].NumActions != 0;
}

}  // namespace

bool IsCharacterDrawn(const CHARACTER* c)
{
    if (c == nullptr)
        return false;
    const OBJECT& o = c->Object;
    if (!o.Live || !o.Visible)
        return false;
    if (c != Hero && o.Buff.isBuff(kBuffInvisible) && Engine::Object::GetCharacterEffectServices().battleCastleRunning()) {
        const int heroGroup = Hero != nullptr ? SideGroupOf(Hero->HeadMarkType) : -1;
        if (heroGroup >= 0 && SideGroupOf(c->HeadMarkType) != heroGroup)
            return false;
    }
    if (c == Hero && (c->GmFlags & 0x04) != 0 && SceneFlag == 5)
        return false;
    if (o.Buff.isBuff(kBuffHidden))
        return false;
    return IsModelLoaded(o.Type);
}

void SpawnBrightSprite(const BMD* model, const float (*bones)[3][4], int spriteType, int bone, float scale,
                       const float* light, OBJECT* owner, float rotation)
{
    if (model == nullptr || bones == nullptr || bone < 0 || bone >= kMaxBones)
        return;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    float position[3];
    model->TransformPosition(bones[bone], origin, position, true);
    Engine::Object::GetCharacterEffectServices().createSprite(spriteType, position, scale, light, rotation, owner);
}
