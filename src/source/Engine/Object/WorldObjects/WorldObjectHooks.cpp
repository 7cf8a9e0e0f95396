#include "Engine/Object/WorldObjects/WorldObjectHooks.h"

namespace Engine::Object::WorldObjects {

namespace {
WorldObjectHooks s_hooks;
}

WorldObjectHooks& Hooks()
{
    return s_hooks;
}

void ResetWorldObjectHooks()
{
    s_hooks = WorldObjectHooks{};
}

int HeroLevel()
{
    return s_hooks.heroLevel != nullptr ? s_hooks.heroLevel() : 0;
}

int HeroBaseClass()
{
    return s_hooks.heroBaseClass != nullptr ? s_hooks.heroBaseClass() : 0;
}

int HeroTile()
{
    return s_hooks.heroTile != nullptr ? s_hooks.heroTile() : 0;
}

bool IsRezoScene()
{
    return s_hooks.isRezoScene != nullptr && s_hooks.isRezoScene();
}

bool CameraSeesAll()
{
    return s_hooks.cameraSeesAll != nullptr && s_hooks.cameraSeesAll();
}

void PlayObjectSound(int sound, OBJECT* object)
{
    if (s_hooks.playSound != nullptr)
        s_hooks.playSound(sound, object);
}

void CreateObjectEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner, float scale)
{
    if (s_hooks.createEffect != nullptr)
        s_hooks.createEffect(type, position, angle, light, subType, owner, scale);
}

void CreateObjectParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale)
{
    if (s_hooks.createParticle != nullptr)
        s_hooks.createParticle(type, position, angle, light, subType, scale);
}

void CreateObjectFire(int kind, const OBJECT& object, const float position[3])
{
    if (s_hooks.createFire != nullptr)
        s_hooks.createFire(kind, object, position);
}

void DeleteObjectEffect(int type, OBJECT* owner, int subType)
{
    if (s_hooks.deleteEffect != nullptr)
        s_hooks.deleteEffect(type, owner, subType);
}

}  // namespace Engine::Object::WorldObjects
