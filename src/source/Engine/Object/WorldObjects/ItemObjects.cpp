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

namespace Engine::Object::WorldObjects {

void ResetItemObjectsForTests()
{
    Templates().reset();
}

}  // namespace Engine::Object::WorldObjects
