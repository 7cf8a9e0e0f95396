// The object model step: the world's numbered object models in slices of
// the 160 world-object model slots, and the common object set of the worlds
// that use it.

#include <cstdio>
#include <string>

#include "Data/Loading/LoadData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/Events/EventMaps.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kObjectModelSlots = 160;

struct CommonModel {
    int firstSlot;
    int lastSlot;
    const wchar_t* name;
};

// Slots and files of the common object set; numbers count from 1.
constexpr CommonModel kCommonSet[] = {
    {0, 12, L"Tree"},          {20, 27, L"Grass"},           {30, 34, L"Stone"},
    {40, 42, L"StoneStatue"},  {43, 43, L"SteelStatue"},     {44, 46, L"Tomb"},
    {50, 51, L"FireLight"},    {52, 52, L"Bonfire"},         {55, 55, L"DoungeonGate"},
    {58, 58, L"TreasureDrum"}, {59, 59, L"TreasureChest"},   {60, 60, L"Ship"},
    {69, 74, L"StoneWall"},    {75, 78, L"StoneMuWall"},     {65, 67, L"SteelWall"},
    {68, 68, L"SteelDoor"},    {121, 126, L"HouseWall"},     {140, 146, L"Furniture"},
    {151, 153, L"Beer"},       {91, 93, L"Cannon"},          {80, 80, L"Bridge"},
    {81, 84, L"Fence"},        {85, 85, L"BridgeStone"},     {90, 90, L"StreetLight"},
    {95, 95, L"Curtain"},      {98, 101, L"Carriage"},       {102, 103, L"Straw"},
    {96, 97, L"Sign"},         {56, 57, L"MerchantAnimal"},  {105, 105, L"Waterspout"},
    {106, 109, L"Well"},       {110, 110, L"Hanging"},       {115, 119, L"House"},
    {120, 120, L"Tent"},       {111, 111, L"Stair"},         {127, 129, L"HouseEtc"},
    {130, 132, L"Light"},      {133, 133, L"PoseBox"},       {150, 150, L"Candle"},
};

void OpenCommonSet()
{
    for (const CommonModel& model : kCommonSet) {
        for (int slot = model.firstSlot; slot <= model.lastSlot; ++slot)
            (void)gLoadData.AccessModel(slot, L"Data\\Object1\\", model.name, slot - model.firstSlot + 1);
    }
}

void SetSpeed(int model, int action, float speed)
{
    if (Models == nullptr)
        return;
    BMD& bmd = Models[model];
    if (bmd.Actions != nullptr && action < bmd.NumActions)
        bmd.Actions[action].PlaySpeed = speed;
}

void SetStreamMesh(int model)
{
    if (Models != nullptr)
        Models[model].ScrolledMesh = 0;
}

// The animation speeds and scrolling meshes some worlds set once all their
// object models are in.
void TuneObjectModels(int world)
{
    switch (world) {
    case 1:
        SetSpeed(40, 1, 0.4f);
        break;
    case 8:
        for (const int model : {11, 12, 13, 73, 75, 79})
            SetStreamMesh(model);
        break;
    case 51:
        SetSpeed(193, 0, 0.5f);
        SetSpeed(194, 0, 0.1f);
        return;
    case 57:
        SetSpeed(16, 0, 0.8f);
        SetSpeed(16, 1, 0.8f);
        SetSpeed(17, 0, 0.8f);
        SetSpeed(17, 1, 0.8f);
        SetSpeed(17, 2, 1.0f);
        SetSpeed(17, 3, 1.0f);
        SetSpeed(68, 0, 0.05f);
        return;
    default:
        break;
    }
    if (IsDovezezMap()) {
        SetSpeed(66, 0, 0.15f);
        SetSpeed(66, 1, 0.15f);
        SetSpeed(107, 0, 5.0f);
    }
}

}  // namespace

void CMapManager::LoadWorldObjects(int first, int end)
{
    const int world = WorldActive;
    if ((world == 0 || world == 82 || world == 83) && first == 0)
        OpenCommonSet();
    if (world == 0) {
        for (int slot = first; slot < end; ++slot)
            gLoadData.OpenTexture(slot, L"Object1\\");
        return;
    }
    const int folder = GetFilesFolder(world);
    wchar_t models[32];
    wchar_t textures[32];
    std::swprintf(models, 32, L"Data\\Object%d\\", folder);
    std::swprintf(textures, 32, L"Object%d\\", folder);
    for (int slot = first; slot < end; ++slot)
        (void)gLoadData.AccessModel(slot, models, L"Object", slot + 1, true);
    for (int slot = first; slot < end; ++slot)
        gLoadData.OpenTexture(slot, textures);
    if (end == kObjectModelSlots)
        TuneObjectModels(world);
}
