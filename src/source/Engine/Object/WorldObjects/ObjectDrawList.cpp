#include "Engine/Object/WorldObjects/ObjectDrawList.h"

#include <array>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"

namespace Engine::Object::WorldObjects {

namespace {

std::vector<OBJECT*> s_objectsToDraw;
std::array<bool, kObjectBlockCount> s_blockDrawn{};
int s_objectCullFrame = 0;
int s_cullingBlock = 0;

}  // namespace

void BeginCull()
{
    ++s_objectCullFrame;
    s_objectsToDraw.clear();
}

void SetCullingBlock(int block)
{
    s_cullingBlock = block;
}

void ClearBlockDrawn(int block)
{
    s_blockDrawn[static_cast<std::size_t>(block)] = false;
}

std::span<OBJECT* const> ObjectsToDraw()
{
    return s_objectsToDraw;
}

bool BlockDrawn(int block)
{
    return block >= 0 && block < kObjectBlockCount && s_blockDrawn[static_cast<std::size_t>(block)];
}

int ObjectCullFrame()
{
    return s_objectCullFrame;
}

void ForgetDrawn(const OBJECT* object)
{
    std::erase(s_objectsToDraw, object);
}

void ForgetAllDrawn()
{
    s_objectsToDraw.clear();
    s_blockDrawn.fill(false);
}

void ResetDrawListForTests()
{
    s_objectsToDraw.clear();
    s_blockDrawn.fill(false);
    s_objectCullFrame = 0;
    s_cullingBlock = 0;
}

void AppendDrawn(OBJECT* object)
{
    object->DrawnCullFrame = s_objectCullFrame;
    s_blockDrawn[static_cast<std::size_t>(s_cullingBlock)] = true;
    s_objectsToDraw.push_back(object);
}

}  // namespace Engine::Object::WorldObjects

void MarkDrawn(OBJECT* object)
{
    if (object == nullptr)
        return;
    Engine::Object::WorldObjects::AppendDrawn(object);
    float origin[3];
    ObjectModelOrigin(object, origin);
    PlaceObjectBounds(object, origin);
}

void ObjectModelOrigin(const OBJECT* object, float origin[3])
{
    for (int i = 0; i < 3; ++i)
        origin[i] = object->Position[i];
    if (object->Type == 741)
        origin[1] += 60.0f;
    else if (object->Type == 740)
        origin[1] += 120.0f;
}

void PlaceObjectBounds(OBJECT* object, const float origin[3])
{
    OBB_t& box = object->OBB;
    for (int i = 0; i < 3; ++i) {
        box.origin[i] = origin[i] + object->BoundingBoxMin[i];
        box.edge0[i] = box.edge1[i] = box.edge2[i] = 0.0f;
    }
    box.edge0[0] = object->BoundingBoxMax[0] - object->BoundingBoxMin[0];
    box.edge1[1] = object->BoundingBoxMax[1] - object->BoundingBoxMin[1];
    box.edge2[2] = object->BoundingBoxMax[2] - object->BoundingBoxMin[2];
}
