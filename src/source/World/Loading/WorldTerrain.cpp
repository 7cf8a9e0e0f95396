// The terrain steps of a world load: the terrain files (mapping, attribute
// and objects), the height and light maps, and the tile textures.

#include <cstdio>
#include <string>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Engine/Object/WorldObjects/ObjectFile.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/Events/DizOvez.h"
#include "World/Events/EventMaps.h"
#include "World/Loading/WorldLoadServices.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr std::uint32_t kNear = 9728;
constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kClamp = 33071;
constexpr int kLoginSceneWorld = 73;
constexpr int kCharacterSceneWorld = 74;
constexpr int kDizovezFortress = 34;
constexpr int kRefineryTower = 39;
constexpr int kPKField = 63;

std::wstring Format(const wchar_t* format, const std::wstring& folder, int number)
{
    wchar_t text[260];
    std::swprintf(text, 260, format, folder.c_str(), number);
    return text;
}

std::wstring InFolder(const wchar_t* format, const std::wstring& folder)
{
    wchar_t text[260];
    std::swprintf(text, 260, format, folder.c_str());
    return text;
}

// A file whose recorded map number is neither the folder's nor -1 is
// corrupt: the load stops with the fatal error.
bool Corrupted(CMapManager::WorldLoad& load, int recorded, const std::wstring& path)
{
    if (recorded == load.FilesFolder || recorded == -1)
        return false;
    wchar_t message[300];
    std::swprintf(message, 300, L"%ls file corrupted.", path.c_str());
    g_ErrorReport.Write(L"%ls\r\n", message);
    Core::Platform::ShowFatalError(L"Error", message);
    load.Failed = true;
    return true;
}

void Tile(std::uint32_t slot, const std::wstring& file, std::uint32_t filter = kNear, std::uint32_t wrap = kRepeat)
{
    (void)LoadBitmap(file.c_str(), slot, filter, wrap, false);
}

}  // namespace

void CMapManager::LoadWorldTerrainFiles(WorldLoad& load)
{
    const int folder = GetFilesFolder(load.World);
    load.FilesFolder = folder;
    battleCastle::Init();
    wchar_t folderName[32];
    std::swprintf(folderName, 32, L"World%d", folder);
    load.FolderName = folderName;
    const std::wstring& name = load.FolderName;

    const std::wstring mapping = Format(L"Data\\%ls\\EncTerrain%d.map", name, folder);
    if (Corrupted(load, OpenTerrainMapping(mapping.c_str()), mapping))
        return;

    if (WorldActive == kLoginSceneWorld) {
        const auto& services = World::Loading::Services();
        if (services.loadCameraWalkScript)
            services.loadCameraWalkScript(Format(L"Data\\%ls\\CWScript%d.cws", name, folder));
    }

    load.DizovezState = M34DizOvez1st::IsDizOvez1stMVPStart();

    int attribute = folder;
    if (InBattleCastle()) {
        if (battleCastle::IsBattleCastleStart())
            attribute = folder * 10 + 2;
    } else if (WorldActive == kDizovezFortress) {
        // Occupation states outside 1 and 2 use the state-0 files.
        if (load.DizovezState == 1 || load.DizovezState == 2)
            attribute = folder * 10 + load.DizovezState;
    } else if (WorldActive == kRefineryTower) {
        if (M39Revuzuz3rd::IsSuccessBattle())
            attribute = folder * 10 + 1;
    }
    const std::wstring attributes = Format(L"Data\\%ls\\EncTerrain%d.att", name, attribute);
    if (Corrupted(load, OpenTerrainAttribute(attributes.c_str()), attributes))
        return;

    const std::wstring objects = Format(L"Data\\%ls\\EncTerrain%d.obj", name, folder);
    (void)Corrupted(load, OpenObjectsEnc(objects.c_str()), objects);
}

void CMapManager::LoadWorldTerrain(WorldLoad& load)
{
    if (load.Failed)
        return;
    const std::wstring& name = load.FolderName;
    const std::wstring height = InFolder(L"%ls\\TerrainHeight.bmp", name);
    CreateTerrain(height.c_str(), IsTerrainHeightExtFile(height.c_str()));

    const wchar_t* light = L"%ls\\TerrainLight.jpg";
    if (InBattleCastle()) {
        if (battleCastle::IsBattleCastleStart())
            light = L"%ls\\TerrainLight2.jpg";
    } else if (WorldActive == kDizovezFortress) {
        if (load.DizovezState == 1)
            light = L"%ls\\TerrainLight1.jpg";
        else if (load.DizovezState == 2)
            light = L"%ls\\TerrainLight2.jpg";
    }
    OpenTerrainLight(InFolder(light, name).c_str());
}

void CMapManager::LoadWorldTextures(WorldLoad& load)
{
    if (load.Failed)
        return;
    if (CreateWaterTerrain(WorldActive))
        return;

    const std::wstring& name = load.FolderName;
    const int world = WorldActive;
    const bool backdrop = world == kLoginSceneWorld || world == kCharacterSceneWorld;
    const bool lava = world == kPKField || IsZivudeZevizo2();
    const auto in = [&name](const wchar_t* format) { return InFolder(format, name); };

    Tile(30256, in(L"%ls\\TileGrass01.jpg"));
    Tile(30257, in(L"%ls\\TileGrass02.jpg"));
    Tile(30258, in(world == 51 ? L"%ls\\AlphaTileGround01.Tga" : L"%ls\\TileGround01.jpg"));
    Tile(30259, in(world == kRefineryTower ? L"%ls\\AlphaTileGround02.Tga" : L"%ls\\TileGround02.jpg"));
    Tile(30260, in(IsDevoduRedore() ? L"%ls\\AlphaTileGround03.Tga" : L"%ls\\TileGround03.jpg"));
    Tile(30261, in(L"%ls\\TileWater01.jpg"));
    Tile(30262, in(L"%ls\\TileWood01.jpg"));
    Tile(30263, in(L"%ls\\TileRock01.jpg"));
    Tile(30264, in(L"%ls\\TileRock02.jpg"));
    Tile(30265, in(L"%ls\\TileRock03.jpg"));
    Tile(30266, in(backdrop ? L"%ls\\AlphaTile01.Tga" : L"%ls\\TileRock04.jpg"));
    Tile(30267, lava ? std::wstring(L"Object64\\song_lava1.jpg") : in(L"%ls\\TileRock05.jpg"));
    Tile(30268, in(IsDovezezMap() ? L"%ls\\AlphaTile01.Tga" : L"%ls\\TileRock06.jpg"));
    Tile(30269, in(L"%ls\\TileRock07.jpg"));
    for (int n = 1; n <= 16; ++n)
        Tile(30269 + static_cast<std::uint32_t>(n), Format(n < 10 ? L"%ls\\ExtTile0%d.jpg" : L"%ls\\ExtTile%d.jpg", name, n));
    if (lava)
        Tile(30287, in(L"%ls\\TileGrass01_R.jpg"), kLinear);
    else
        Tile(30287, in(L"%ls\\TileGrass01.tga"));
    Tile(30288, in(L"%ls\\TileGrass02.tga"));
    Tile(30289, in(L"%ls\\TileGrass03.tga"));

    const bool tgaLeaf = world == 0 || world == 3 || world == kPKField;
    Tile(30357, in(tgaLeaf ? L"%ls\\leaf01.tga" : L"%ls\\leaf01.jpg"), kNear, kClamp);
    Tile(30358, in(L"%ls\\leaf02.jpg"), kNear, kClamp);
    Tile(30359, InFolder(M34DizOvez1st::IsDuvIdiv1st() ? L"%ls\\rain011.tga" : L"%ls\\rain01.tga", L"World1"), kNear,
         kClamp);
    Tile(30354, InFolder(L"%ls\\rain02.tga", L"World1"), kNear, kClamp);
    Tile(30355, InFolder(L"%ls\\rain03.tga", L"World10"), kNear, kClamp);

    if (IsVizaroGuardian())
        Tile(30266, in(L"%ls\\AlphaTile01.Tga"));
}
