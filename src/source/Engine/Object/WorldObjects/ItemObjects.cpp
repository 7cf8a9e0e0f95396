#include "Engine/Object/WorldObjects/ItemObjects.h"

#include <memory>

#include "Engine/Object/Object.h"

namespace {

std::unique_ptr<OBJECT[]>& Templates()
{
    static std::unique_ptr<OBJECT[]> templates;
    return templates;
}

}  // namespace

OBJECT* ItemObjectOf(int modelType)
{
    if (modelType < 0 || modelType >= kItemObjectCount)
        return nullptr;
    std::unique_ptr<OBJECT[]>& templates = Templates();
    if (!templates)
        templates = std::make_unique<OBJECT[]>(kItemObjectCount);
    return &templates[modelType];
}

void ItemObjectAttribute(OBJECT* object)
{
    if (object == nullptr)
        return;
    OBJECT& o = *object;
    o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
    o.AlphaEnable = false;
    o.ForceShadow = false;
    o.LightEnable = true;
    o.AnimationFrame = 0.0f;
    o.PriorAnimationFrame = 0.0f;
    o.Velocity = 0.0f;
    o.CollisionRange = 50.0f;
    o.CurrentAction = 0;
    o.PriorAction = 0;
    o.HiddenMesh = -1;
    o.Gravity = 0.0f;
    o.Alpha = 1.0f;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.BlendMeshTexCoordU = 0.0f;
    o.BlendMeshTexCoordV = 0.0f;
    o.Buff.ClearBuff();
    const int type = o.Type;
    if ((type >= 2742 && type <= 3779) || type == 8886)
        o.Scale = 0.7f;
    else if (type == 7353 || type == 8395)
        o.Scale = 0.5f;
    else if (type == 8375)
        o.Scale = 1.0f;
    else
        o.Scale = 0.8f;
}

namespace Engine::Object::WorldObjects {

void ResetItemObjectsForTests()
{
    Templates().reset();
}

}  // namespace Engine::Object::WorldObjects
