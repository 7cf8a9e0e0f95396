#include "Data/Loading/PlayerModels.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Data/Config/GameConfig.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/PlayerSkeleton.h"
#include "Data/Loading/StartupSeams.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"
#include "Text/Utf8.h"

namespace Engine::Object {
namespace {

constexpr std::array<PlayerBodyPart, 5> kBodyParts{{{9424, L"HelmClass"},
                                                    {9448, L"ArmorClass"},
                                                    {9472, L"PantClass"},
                                                    {9496, L"GloveClass"},
                                                    {9520, L"BootClass"}}};

std::wstring Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? Core::Text::FromUtf8(value) : std::wstring();
}

}  // namespace

std::span<const PlayerBodyPart> PlayerBodyParts()
{
    return kBodyParts;
}

bool HasPlayerBodyForm(int stage, int characterClass)
{
    return !(stage == 1 &&
             (characterClass == 3 || characterClass == 4 || characterClass == 6 || characterClass == 7));
}

std::wstring PreviewBodyName()
{
    return Environment("VAAR_PREVIEW_BODY");
}

std::wstring PreviewWeaponName()
{
    return Environment("VAAR_PREVIEW_WEAPON");
}

}  // namespace Engine::Object

namespace {

constexpr int kPlayerSkeleton = 1198;
constexpr int kShadow = 1199;
constexpr int kPreviewOffset = 23;
constexpr int kPreviewWeapon = 2842;
constexpr int kSkillModel = 195;
constexpr int kClothPants = 5832;
constexpr std::int32_t kRepeat = 10497;
constexpr std::int32_t kNearest = 9728;
constexpr std::uint32_t kClampToEdge = 33071;
constexpr int kClassCount = 8;
constexpr int kStageCount = 3;

constexpr const wchar_t* kPlayerFolder = L"Data\\Player\\";

struct NumberedModel {
    const wchar_t* name;
    int number;
    int slot;
};

constexpr std::array<NumberedModel, 5> kMaleMasks{{{L"MaskHelmMale", 1, 9646},
                                                   {L"MaskHelmMale", 6, 9651},
                                                   {L"MaskHelmMale", 7, 9652},
                                                   {L"MaskHelmMale", 9, 9654},
                                                   {L"MaskHelmMale", 10, 9655}}};

struct SlotBitmap {
    const wchar_t* file;
    std::uint32_t slot;
};

constexpr std::array<SlotBitmap, 10> kPlayerBitmaps{{{L"Player\\hair_r.jpg", 30526},
                                                     {L"Player\\Robe01.jpg", 30551},
                                                     {L"Player\\Robe02.jpg", 30552},
                                                     {L"Player\\Robe03.tga", 30553},
                                                     {L"Player\\VudodadoRobe.tga", 30558},
                                                     {L"Item\\msword03.tga", 30559},
                                                     {L"Item\\dl_redwings02.tga", 30560},
                                                     {L"Item\\dl_redwings03.tga", 30561},
                                                     {L"Item\\Item801_2_wing.tga", 30562},
                                                     {L"Item\\Item802_2_wing.tga", 30563}}};

constexpr std::array<SlotBitmap, 4> kInventoryPictures{{{L"Player\\Item312_Armoritem.tga", 30586},
                                                        {L"Player\\Item312_Pantitem.tga", 30587},
                                                        {L"Player\\SkinClass706_upperitem.tga", 30588},
                                                        {L"Player\\SkinClass706_loweritem.tga", 30589}}};

constexpr std::array<int, 16> kMonkTextureOrder{9408, 9412, 9416, 9420, 9409, 9413, 9417, 9421,
                                               9410, 9414, 9418, 9422, 9411, 9415, 9419, 9423};

void PlayerBitmap(const wchar_t* file, std::uint32_t slot)
{
    (void)LoadBitmap(file, slot, kNearest, kClampToEdge, true);
}

void Open(int slot, const wchar_t* folder, const wchar_t* name, int number)
{
    (void)gLoadData.AccessModel(slot, folder, name, number);
}

}  // namespace

std::wstring PlayerModelBaseName()
{
    const char* value = std::getenv("VAAR_PLAYER_MODEL");
    if (value == nullptr || *value == '\0')
        return L"Player";
    return Core::Text::FromUtf8(value);
}

void OpenPlayers()
{
    const bool census = vaar::assets::IsAssetCensusActive();
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    if (!census)
        AllocateModelSlots();
    const std::wstring skeleton = PlayerModelBaseName();
    Open(kPlayerSkeleton, kPlayerFolder, skeleton.c_str(), -1);
    if (!census && Models != nullptr && Models[kPlayerSkeleton].NumMeshes > 0) {
        g_ErrorReport.Write(L"Player.bmd file error.\r\n");
        Core::Platform::ShowFatalError(L"Error", L"Player.bmd file error!!!");
    }
    if (census)
        vaar::assets::RecordAssetCensusFile("Data\\Player\\PlayerExtraActions.bmd");
    else
        seams.openPlayerExtraActions();
    const bool newerModels = GameConfig::GetInstance().Values().useE6PlayerModels;
    for (int characterClass = 0; characterClass < kClassCount; ++characterClass)
        seams.openPlayerClassBodyParts(characterClass, newerModels);

    if (const std::wstring preview = Engine::Object::PreviewBodyName(); !preview.empty()) {
        for (const Engine::Object::PlayerBodyPart& part : Engine::Object::PlayerBodyParts())
            Open(part.firstSlot + kPreviewOffset, kPlayerFolder, (part.partName + preview).c_str(), -1);
    }
    if (const std::wstring weapon = Engine::Object::PreviewWeaponName(); !weapon.empty())
        Open(kPreviewWeapon, L"Data\\Item\\", weapon.c_str(), -1);

    for (const NumberedModel& mask : kMaleMasks)
        Open(mask.slot, kPlayerFolder, mask.name, mask.number);
    for (int n = 1; n <= 2; ++n) {
        Open(9397 + n, kPlayerFolder, L"HelmElfC", n);
        Open(9399 + n, kPlayerFolder, L"ArmorElfC", n);
        Open(9401 + n, kPlayerFolder, L"PantElfC", n);
        Open(9403 + n, kPlayerFolder, L"GloveElfC", n);
        Open(9405 + n, kPlayerFolder, L"BootElfC", n);
    }
    for (int n = 1; n <= 4; ++n) {
        Open(9407 + n, kPlayerFolder, L"HelmMonk", n);
        Open(9411 + n, kPlayerFolder, L"ArmorMonk", n);
        Open(9415 + n, kPlayerFolder, L"PantMonk", n);
        Open(9419 + n, kPlayerFolder, L"BootMonk", n);
    }
    Open(kShadow, kPlayerFolder, L"Shadow", 1);

    if (!census && Models != nullptr) {
        // After the extra actions are appended, before the hero's speeds.
        Data::Loading::SetUpPlayerSkeleton(Models[kPlayerSkeleton]);
        seams.setAttackSpeed();
    }
    Open(kSkillModel, L"Data\\Skill\\", L"youngza", -1);
}

std::vector<std::wstring> PlayerBitmapFiles()
{
    std::vector<std::wstring> files;
    for (const SlotBitmap& bitmap : kPlayerBitmaps)
        files.emplace_back(bitmap.file);
    for (int n = 40; n <= 45; ++n) {
        files.push_back(L"Player\\InvenArmorMale" + std::to_wstring(n) + L".tga");
        files.push_back(L"Player\\InvenPantsMale" + std::to_wstring(n) + L".tga");
    }
    for (const SlotBitmap& bitmap : kInventoryPictures)
        files.emplace_back(bitmap.file);
    return files;
}

void OpenPlayerTextures()
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    for (const SlotBitmap& bitmap : kPlayerBitmaps)
        PlayerBitmap(bitmap.file, bitmap.slot);
    for (int stage = 0; stage < kStageCount; ++stage)
        for (int characterClass = 0; characterClass < kClassCount; ++characterClass)
            if (Engine::Object::HasPlayerBodyForm(stage, characterClass))
                seams.openPlayerBodyTextures(stage, characterClass);
    if (!Engine::Object::PreviewBodyName().empty())
        for (const Engine::Object::PlayerBodyPart& part : Engine::Object::PlayerBodyParts())
            gLoadData.OpenTexture(part.firstSlot + kPreviewOffset, L"Player\\", kRepeat, kNearest);
    if (!Engine::Object::PreviewWeaponName().empty())
        gLoadData.OpenTexture(kPreviewWeapon, L"Item\\", kRepeat, kNearest);
    for (const NumberedModel& mask : kMaleMasks)
        gLoadData.OpenTexture(mask.slot, L"Player\\", kRepeat, kNearest);
    gLoadData.OpenTexture(kShadow, L"Player\\", kRepeat, kNearest);

    for (int n = 40; n <= 45; ++n) {
        wchar_t name[64];
        std::swprintf(name, std::size(name), L"Player\\InvenArmorMale%d.tga", n);
        PlayerBitmap(name, static_cast<std::uint32_t>(n + 30529));
        std::swprintf(name, std::size(name), L"Player\\InvenPantsMale%d.tga", n);
        PlayerBitmap(name, static_cast<std::uint32_t>(n + 30538));
    }
    for (const SlotBitmap& bitmap : kInventoryPictures)
        PlayerBitmap(bitmap.file, bitmap.slot);

    for (const int slot : {9398, 9400, 9402, 9404, 9406, 9399, 9401, 9403, 9405, 9407})
        gLoadData.OpenTexture(slot, L"Player\\", kRepeat, kNearest);
    gLoadData.OpenTexture(kSkillModel, L"Skill\\", kRepeat, kNearest);
    for (const int slot : kMonkTextureOrder)
        gLoadData.OpenTexture(slot, L"Player\\", kRepeat, kNearest);
}

void PrepareGrandSoulPantsClothMesh()
{
    if (!Data::Loading::GetStartupSeams().prepareClothMesh(kClothPants, 2, 5, 8))
        g_ErrorReport.Write(L"The Grand Soul pants model does not fit the cloth grid; its cloth is not prepared.\r\n");
}
