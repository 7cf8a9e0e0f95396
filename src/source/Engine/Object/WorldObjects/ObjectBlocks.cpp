#include "Engine/Object/WorldObjects/ObjectBlocks.h"

#include "Core/Shell/SceneState.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectDefaults.h"
#include "Engine/Object/WorldObjects/ObjectDrawList.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Platform/Assets/AssetHooks.h"

std::array<_OBJECT_BLOCK, kObjectBlockCount> ObjectBlock;
std::array<OPERATE, kMaxOperates> Operates;

namespace Engine::Object::WorldObjects {

int BlockIndexAt(float x, float y)
{
    // Truncation toward zero, as the grid always did: -1 .. -1599 lands in
    // column 0 by the division, so negative coordinates are refused first.
    if (!(x >= 0.0f) || !(y >= 0.0f))
        return -1;
    const int bx = static_cast<int>(x / kObjectBlockUnits);
    const int by = static_cast<int>(y / kObjectBlockUnits);
    if (bx < 0 || bx >= kObjectBlockSide || by < 0 || by >= kObjectBlockSide)
        return -1;
    return bx * kObjectBlockSide + by;
}

int CountWorldObjects()
{
    int count = 0;
    for (const _OBJECT_BLOCK& block : ObjectBlock)
        for (const OBJECT* o = block.Head; o != nullptr; o = o->Next)
            ++count;
    return count;
}

}  // namespace Engine::Object::WorldObjects

OBJECT* CreateObject(int type, const float position[3], const float angle[3], float scale)
{
    using namespace Engine::Object::WorldObjects;
    if (vaar::assets::IsAssetCensusActive())
        return nullptr;
    const int blockIndex = BlockIndexAt(position[0], position[1]);
    if (blockIndex < 0)
        return nullptr;

    auto* o = new OBJECT();
    o->Initialize();
    _OBJECT_BLOCK& block = ObjectBlock[static_cast<std::size_t>(blockIndex)];
    o->Prev = block.Tail;
    o->Next = nullptr;
    if (block.Tail != nullptr)
        block.Tail->Next = o;
    else
        block.Head = o;
    block.Tail = o;

    o->Live = true;
    o->LightEnable = true;
    o->Type = type;
    o->Velocity = 0.16f;
    o->HiddenMesh = -1;
    o->Block = static_cast<std::uint8_t>(blockIndex);
    o->BlendMesh = -1;
    o->BlendMeshLight = 1.0f;
    o->AlphaTarget = 1.0f;
    o->Alpha = 1.0f;
    o->Scale = scale;
    o->Buff.ClearBuff();
    o->CollisionRange = -30.0f;
    for (int i = 0; i < 3; ++i) {
        o->Position[i] = position[i];
        o->StartPosition[i] = position[i];
        o->Angle[i] = angle[i];
    }
    o->BoundingBoxMin[0] = -40.0f;
    o->BoundingBoxMin[1] = -40.0f;
    o->BoundingBoxMax[0] = 40.0f;
    o->BoundingBoxMax[1] = 40.0f;
    o->BoundingBoxMax[2] = 80.0f;

    ApplySceneLook(*o, SceneFlag);
    ApplyWorldDefaults(*o);
    return o;
}

void DeleteObject(OBJECT* object, _OBJECT_BLOCK* block)
{
    if (object == nullptr || block == nullptr)
        return;
    if (object->Prev != nullptr)
        object->Prev->Next = object->Next;
    else
        block->Head = object->Next;
    if (object->Next != nullptr)
        object->Next->Prev = object->Prev;
    else
        block->Tail = object->Prev;
    for (OPERATE& operate : Operates)
        if (operate.Owner == object) {
            operate.Live = false;
            operate.Owner = nullptr;
        }
    Engine::Object::WorldObjects::ReleaseObjectPose(*object);
    Engine::Object::WorldObjects::ForgetDrawn(object);
    delete object;
}

void DeleteObjectTile(int x, int y)
{
    for (_OBJECT_BLOCK& block : ObjectBlock) {
        OBJECT* o = block.Head;
        while (o != nullptr) {
            OBJECT* next = o->Next;
            if (o->Live && static_cast<int>(o->Position[0] / 100.0f) == x &&
                static_cast<int>(o->Position[1] / 100.0f) == y)
                DeleteObject(o, &block);
            o = next;
        }
    }
}

void DeleteAllObjects()
{
    Engine::Object::WorldObjects::ForgetAllDrawn();
    for (_OBJECT_BLOCK& block : ObjectBlock) {
        while (block.Head != nullptr)
            DeleteObject(block.Head, &block);
        block.Visible = false;
    }
    for (OPERATE& operate : Operates)
        operate = OPERATE{};
}

void CreateOperate(OBJECT* object)
{
    for (OPERATE& operate : Operates) {
        if (!operate.Live) {
            operate.Live = true;
            operate.Owner = object;
            return;
        }
    }
}
