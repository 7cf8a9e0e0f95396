#include "Data/SceneData/SceneData.h"

#include <cstdint>
#include <cwchar>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Audio/SoundNumbers.h"
#include "Core/Platform/DebugConsole.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/MonsterModelLoader.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/PlayerModels/PlayerBodyModels.h"
#include "Engine/Object/WorldObjects/ObjectFile.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr std::uint32_t kNearest = 9728;
constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kClamp = 33071;

constexpr int kDiagnostics = 2;
constexpr int kFirstMonsterSlot = 680;
constexpr int kLastMonsterSlot = 1079;
constexpr int kLastMonsterModelType = 216;
constexpr int kFirstNpcSlot = 1080;
constexpr int kLastNpcSlot = 1196;
constexpr int kSceneBackdropSlot = 164;
constexpr int kFirstFaceSlot = 168;
constexpr int kClassFaces = 8;
constexpr int kFirstSceneBitmap = 31002;
constexpr int kLastSceneBitmap = 31021;

struct SceneBitmap {
    const wchar_t* name;  // below Data\ .
    std::uint32_t slot;
    std::uint32_t filter;
    std::uint32_t wrap;
};

constexpr SceneBitmap kLoginSceneBitmaps[] = {
    {L"Interface\\cha_bt.tga", 31002, kNearest, kClamp},
    {L"Interface\\server_b2_all.tga", 31003, kNearest, kClamp},
    {L"Interface\\server_b2_loding.jpg", 31004, kNearest, kClamp},
    {L"Interface\\server_deco_all.tga", 31005, kNearest, kClamp},
    {L"Interface\\server_menu_b_all.tga", 31006, kNearest, kClamp},
    {L"Interface\\server_credit_b_all.tga", 31007, kNearest, kClamp},
    {L"Interface\\deco.tga", 31008, kNearest, kClamp},
    {L"Interface\\login_back.tga", 31009, kNearest, kClamp},
    {L"Interface\\login_me.tga", 31010, kNearest, kClamp},
    {L"Interface\\server_ex03.tga", 31013, kNearest, kRepeat},
    {L"Interface\\server_ex01.tga", 31014, kNearest, kClamp},
    {L"Interface\\server_ex02.jpg", 31015, kNearest, kRepeat},
    {L"Interface\\cr_vaar_lo.tga", 31016, kLinear, kClamp},
};

constexpr SceneBitmap kCharacterSceneBitmaps[] = {
    {L"Interface\\cha_id.tga", 31002, kNearest, kClamp},
    {L"Interface\\cha_bt.tga", 31003, kNearest, kClamp},
    {L"Interface\\deco.tga", 31004, kNearest, kClamp},
    {L"Interface\\b_create.tga", 31005, kNearest, kClamp},
    {L"Interface\\server_menu_b_all.tga", 31006, kNearest, kClamp},
    {L"Interface\\b_connect.tga", 31007, kNearest, kClamp},
    {L"Interface\\b_delete.tga", 31008, kNearest, kClamp},
    {L"Interface\\character_ex.tga", 31009, kNearest, kClamp},
    {L"Interface\\server_ex03.tga", 31013, kNearest, kRepeat},
    {L"Interface\\server_ex01.tga", 31014, kNearest, kClamp},
    {L"Interface\\server_ex02.jpg", 31015, kNearest, kRepeat},
    {L"Effect\\Impack03.jpg", 31108, kNearest, kClamp},
    {L"Logo\\chasellight.jpg", 32292, kNearest, kClamp},
};

// The sound ids the NPC and monster models load their sounds into.
constexpr int kFirstNpcSound = 160;
constexpr int kLastNpcSound = 209;
constexpr int kMonsterSoundRanges[][2] = {{210, 449}, {752, 781}};

ReleaseRecord g_record;

bool LoadSceneBitmaps(std::span<const SceneBitmap> bitmaps)
{
    bool last = false;
    for (const SceneBitmap& bitmap : bitmaps)
        last = LoadBitmap(bitmap.name, bitmap.slot, bitmap.filter, bitmap.wrap);
    return last;
}

void UnloadSceneBitmaps()
{
    for (int slot = kFirstSceneBitmap; slot <= kLastSceneBitmap; ++slot)
        DeleteBitmap(static_cast<std::uint32_t>(slot));
}

BMD* Slot(int slot)
{
    return Models == nullptr ? nullptr : &Models[slot];
}

void ReleaseLoaded(int first, int last)
{
    if (Models == nullptr)
        return;
    for (int slot = first; slot <= last; ++slot) {
        if (Models[slot].Loaded)
            Models[slot].Release();
    }
}

void ReleaseSounds(int first, int last)
{
    for (int id = first; id <= last; ++id)
        ReleaseBuffer(id);
}

}  // namespace

bool OpenLogoSceneData()
{
    return LoadSceneBitmaps(kLoginSceneBitmaps);
}

void ReleaseLogoSceneData()
{
    UnloadSceneBitmaps();
    for (std::uint32_t slot = 32176; slot <= 32205; ++slot)
        DeleteBitmap(slot);
    gMapManager.DeleteObjects();
    ClearCharacters(-1);
}

void OpenCharacterSceneData()
{
    (void)LoadSceneBitmaps(kCharacterSceneBitmaps);
    (void)gLoadData.AccessModel(kSceneBackdropSlot, L"Data\\Logo\\", L"Logo", 5);
    for (int c = 0; c < kClassFaces; ++c)
        (void)gLoadData.AccessModel(kFirstFaceSlot + c, L"Data\\Logo\\", L"NewFace", c + 1);
    gLoadData.OpenTexture(kSceneBackdropSlot, L"Logo\\", kRepeat, kLinear);
    for (int c = 0; c < kClassFaces; ++c)
        gLoadData.OpenTexture(kFirstFaceSlot + c, L"Logo\\", kRepeat, kNearest);
    if (vaar::assets::IsAssetCensusActive() || Models == nullptr)
        return;
    for (int c = 0; c < kClassFaces; ++c)
        Engine::Object::SetFaceModelPlaySpeed(Models[kFirstFaceSlot + c], 0.3f);
    BMD& face = Models[kFirstFaceSlot + 5];
    if (face.Actions != nullptr && face.NumActions > 0)
        face.Actions[0].PlaySpeed = 0.25f;
}

void ReleaseCharacterSceneData(int keepClass)
{
    ++g_record.characterScene;
    g_record.lastKeptFace = keepClass;
    UnloadSceneBitmaps();
    gMapManager.DeleteObjects();
    if (Models != nullptr) {
        for (int c = 0; c < kClassFaces; ++c) {
            if (c != keepClass)
                Models[kFirstFaceSlot + c].Release();
        }
    }
    ClearCharacters(-1);
}

void ReleaseMainData()
{
    ++g_record.mainData;
    gMapManager.DeleteObjects();
    DeleteNpcs();
    DeleteMonsters();
    ClearItems();
    ClearCharacters(-1);
}

void DeleteNpcs()
{
    ReleaseLoaded(kFirstNpcSlot, kLastNpcSlot);
    ReleaseSounds(kFirstNpcSound, kLastNpcSound);
}

void DeleteMonsters()
{
    ReleaseLoaded(kFirstMonsterSlot, kLastMonsterSlot);
    for (const auto& range : kMonsterSoundRanges)
        ReleaseSounds(range[0], range[1]);
    Audio::SoundNumbers::ReleaseAll();
    Data::Monsters::ModelLoader::ForgetMissingFiles();
}

BMD* OpenNpc(int slot)
{
    BMD* model = slot >= kFirstNpcSlot && slot <= kLastNpcSlot ? Slot(slot) : nullptr;
    if (model == nullptr)
        return nullptr;
    if (model->NumActions > 0)
        return model;
    return Data::Monsters::ModelLoader::Open(slot) ? model : nullptr;
}

bool OpenMonsterModel(int type)
{
    const std::wstring name = [type] {
        const std::string_view narrow = Data::Monsters::GetMonsterModelTypeName(type);
        return std::wstring(narrow.begin(), narrow.end());
    }();
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"OpenMonsterModel(%ls = %d)", name.c_str(), type);
    if (type < 0 || type > kLastMonsterModelType)
        return false;
    const int slot = kFirstMonsterSlot + type;
    const BMD* model = Slot(slot);
    if (model == nullptr || model->NumActions > 0 || model->NumMeshes > 0)
        return false;
    return Data::Monsters::ModelLoader::Open(slot);
}

void OpenBoidDragonModel()
{
    constexpr int kDragonModelType = 31;
    (void)OpenMonsterModel(kDragonModelType);
}

void OpenWorldBoidModels()
{
    constexpr int kDragonWorld = 10;
    if (gMapManager.WorldActive == kDragonWorld)
        OpenBoidDragonModel();
}

bool SaveWorld(int world)
{
    wchar_t folder[32];
    std::swprintf(folder, 32, L"World%d", world);
    wchar_t path[64];
    bool saved = true;
    std::swprintf(path, 64, L"Data2\\%ls\\TerrainLight.jpg", folder);
    SaveTerrainLight(path);
    std::swprintf(path, 64, L"Data2\\%ls\\TerrainHeight.bmp", folder);
    saved = SaveTerrainHeight(path) && saved;
    std::swprintf(path, 64, L"Data\\%ls\\Terrain.map", folder);
    saved = SaveTerrainMapping(path, world) && saved;
    std::swprintf(path, 64, L"Data\\%ls\\Terrain.att", folder);
    saved = SaveTerrainAttribute(path, world) && saved;
    std::swprintf(path, 64, L"Data\\%ls\\Terrain.obj", folder);
    saved = SaveObjects(path, world) == 1 && saved;
    return saved;
}

const ReleaseRecord& Releases()
{
    return g_record;
}
