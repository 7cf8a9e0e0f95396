// The map model step: the extra models, textures, sounds and fixed objects
// each world needs besides its numbered object models, and the common tail
// (bubbles, water frames, light) every world loads.

#include <cstdio>
#include <initializer_list>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/MonsterModelLoader.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr std::uint32_t kNear = 9728;
constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kClamp = 33071;
constexpr int kNoNumber = -1;

constexpr std::uint32_t kFirstWaterFrame = 30318;
constexpr int kWaterFrames = 32;

void Texture(std::uint32_t slot, const wchar_t* file, std::uint32_t filter, std::uint32_t wrap, bool report = true)
{
    (void)LoadBitmap(file, slot, filter, wrap, report);
}

void Clouds()
{
    Texture(32146, L"Effect\\clouds.jpg", kLinear, kClamp);
}

void MapSmoke1()
{
    Texture(32044, L"Effect\\Map_Smoke1.jpg", kLinear, kRepeat);
}

void MapSmoke2()
{
    Texture(32045, L"Effect\\Map_Smoke2.tga", kLinear, kRepeat);
}

// A model and its textures; the textures come from the model's folder
// without "Data\" unless another folder is named.
void Model(int slot, const wchar_t* folder, const wchar_t* name, int number = kNoNumber,
           const wchar_t* textureFolder = nullptr, std::int32_t wrap = kRepeat)
{
    (void)gLoadData.AccessModel(slot, folder, name, number);
    std::wstring textures = textureFolder != nullptr ? textureFolder : folder;
    if (textureFolder == nullptr && textures.rfind(L"Data\\", 0) == 0)
        textures.erase(0, 5);
    gLoadData.OpenTexture(slot, textures.c_str(), wrap);
}

void Sounds(int first, int last)
{
    for (int id = first; id <= last; ++id)
        LoadGameSound(static_cast<ESound>(id));
}

void Fixed(int type, float x, float y, float z, float angleZ)
{
    const float position[3] = {x, y, z};
    const float angle[3] = {0.0f, 0.0f, angleZ};
    (void)CreateObject(type, position, angle, 1.0f);
}

void Warps(int first)
{
    Model(first, L"Data\\Npc\\", L"warp01", kNoNumber, L"Npc\\");
    Model(first + 1, L"Data\\Npc\\", L"warp02", kNoNumber, L"Npc\\");
    Model(first + 2, L"Data\\Npc\\", L"warp03", kNoNumber, L"Npc\\");
}

std::wstring WaterFrameName(int frame)
{
    wchar_t name[32];
    std::swprintf(name, 32, frame < 10 ? L"wt0%d.jpg" : L"wt%d.jpg", frame);
    return name;
}

void WaterFrames(bool recordBareName)
{
    for (int frame = 0; frame < kWaterFrames; ++frame) {
        const std::wstring bare = WaterFrameName(frame);
        const std::uint32_t slot = kFirstWaterFrame + static_cast<std::uint32_t>(frame);
        Texture(slot, (L"Object8\\" + bare).c_str(), kLinear, kRepeat, false);
        if (!recordBareName)
            continue;
        if (BITMAP_t* texture = Bitmaps.GetTexture(slot))
            std::swprintf(texture->FileName, BITMAP_t::kFileNameChars, L"%ls", bare.c_str());
    }
}

void FireWorldTextures()
{
    Clouds();
    Texture(32368, L"Effect\\firered.jpg", kLinear, kClamp);
    Texture(32239, L"Effect\\FireSnuff.jpg", kLinear, kClamp);
}

void RevuzuzCommon()
{
    Model(405, L"Data\\SKill\\", L"boswind", kNoNumber, L"SKill\\");
    Model(407, L"Data\\Skill\\", L"vazeditonedo", kNoNumber, L"Skill\\");
}

// The rows of the per-world table.
void LoadWorldRow(const CMapManager& manager, int world)
{
    switch (world) {
    case 0:
        Model(176, L"Data\\Object1\\", L"Bird", 1);
        Model(181, L"Data\\Object1\\", L"Fish", 1);
        break;
    case 1:
    case 4:
        Model(266, L"Data\\Object2\\", L"DungeonStone", 1);
        Model(178, L"Data\\Object2\\", L"Bat", 1);
        Model(179, L"Data\\Object2\\", L"Rat", 1);
        break;
    case 2:
        Model(1139, L"Data\\Npc\\", L"obj_donkey", kNoNumber, L"Npc\\");
        Model(1140, L"Data\\Npc\\", L"obj_flag", kNoNumber, L"Npc\\");
        Warps(374);
        Fixed(1139, 19100, 1600, 270, 0);
        Fixed(1140, 19100, 1700, 270, 0);
        Fixed(374, 5350, 9220, 0, 10);
        break;
    case 3:
        Model(177, L"Data\\Object1\\", L"Butterfly", 1);
        Warps(374);
        Fixed(374, 22300, 3000, 0, 10);
        break;
    case 5:
        for (int n = 1; n <= 5; ++n)
            Model(278 + n, L"Data\\Object6\\", L"Meteo", n, nullptr, static_cast<std::int32_t>(kClamp));
        Model(287, L"Data\\Object6\\", L"BossHead", 1, nullptr, static_cast<std::int32_t>(kClamp));
        Model(288, L"Data\\Object6\\", L"Princess", 1, nullptr, static_cast<std::int32_t>(kClamp));
        break;
    case 6:
        Model(180, L"Data\\Object7\\", L"Bug", 1);
        break;
    case 7:
    case 67:
        for (int n = 2; n <= 9; ++n)
            Model(180 + n, L"Data\\Object8\\", L"Fish", n);
        WaterFrames(true);
        break;
    case 8:
        Model(181, L"Data\\Object9\\", L"Bug", 2);
        Texture(32044, L"Object9\\sand01.jpg", kLinear, kRepeat);
        Texture(32045, L"Object9\\sand02.jpg", kLinear, kRepeat);
        Texture(32291, L"Object9\\Impack03.jpg", kLinear, kClamp);
        break;
    case 10:
        Model(190, L"Data\\Object11\\", L"cloud");
        Texture(32146, L"Effect\\clouds.jpg", kLinear, kClamp);
        Texture(32147, L"Effect\\cloudLight.jpg", kLinear, kClamp);
        break;
    case 30:
        MapSmoke1();
        MapSmoke2();
        Texture(31197, L"World31\\Map1.jpg", kLinear, kClamp);
        Texture(31198, L"World31\\Map2.jpg", kLinear, kClamp);
        Sounds(482, 494);
        Sounds(677, 689);
        break;
    case 31:
        Model(177, L"Data\\Object1\\", L"Butterfly", 1);
        Clouds();
        Texture(32244, L"Monster\\bossmap1_R.jpg", kLinear, kClamp);
        Texture(32245, L"Monster\\bosswing.tga", kNear, kRepeat);
        Texture(32246, L"Skill\\bossrock1_R.JPG", kLinear, kClamp);
        Sounds(495, 526);
        break;
    case 33:
        Model(177, L"Data\\Object1\\", L"Butterfly", 1);
        Model(373, L"Data\\Object34\\", L"tree_eff");
        Model(181, L"Data\\Object9\\", L"Bug", 2);
        Clouds();
        Sounds(582, 582);
        break;
    case 34:
        Model(383, L"Data\\Object35\\", L"scorpion");
        MapSmoke1();
        MapSmoke2();
        Texture(32259, L"Effect\\mhoujin_R.jpg", kLinear, kClamp);
        Texture(31108, L"Effect\\Impack03.jpg", kNear, kClamp);
        Texture(32292, L"Logo\\chasellight.jpg", kNear, kClamp);
        Sounds(527, 581);
        break;
    case 37:
        Model(177, L"Data\\Object1\\", L"Butterfly", 1);
        break;
    case 38:
        Model(1148, L"Data\\Npc\\", L"c_mon", kNoNumber, L"Npc\\");
        RevuzuzCommon();
        Texture(32301, L"Object39\\k_effect_01.JPG", kLinear, kClamp);
        Texture(32302, L"Npc\\khs_kan2gate001.jpg", kLinear, kClamp);
        Texture(32303, L"Npc\\khs_kan2gate003.jpg", kLinear, kClamp);
        Texture(32304, L"Npc\\khs_kan2gate004.jpg", kLinear, kClamp);
        break;
    case 39:
        RevuzuzCommon();
        Model(408, L"Data\\Skill\\", L"arrowsre05", kNoNumber, L"Skill\\");
        for (int n = 1; n <= 5; ++n)
            Model(408 + n, L"Data\\Skill\\", L"vazedistone", n, L"Skill\\");
        Model(414, L"Data\\Skill\\", L"vazedistonebluefire", kNoNumber, L"Skill\\");
        Model(415, L"Data\\Skill\\", L"hendlight", 2, L"Skill\\");
        Texture(32247, L"Monster\\dedevoviz_R.jpg", kLinear, kClamp);
        Texture(32248, L"Monster\\nightmaresward_R.jpg", kLinear, kClamp);
        Texture(32249, L"Monster\\dedevoviz_cloth.tga", kNear, kClamp);
        Texture(32355, L"Object40\\rezo01_R.jpg", kLinear, kClamp);
        Texture(32357, L"Object40\\Mtowereffe.JPG", kLinear, kClamp);
        Texture(32361, L"Effect\\bluering0001_R.jpg", kLinear, kClamp);
        Texture(32362, L"Effect\\bluewave0001_R.jpg", kLinear, kClamp);
        Sounds(701, 720);
        break;
    case 41:
        FireWorldTextures();
        Sounds(731, 734);
        Sounds(553, 557);
        Sounds(572, 576);
        Sounds(548, 552);
        break;
    case 42:
        FireWorldTextures();
        Sounds(731, 734);
        break;
    case 51:
        Model(193, L"Data\\Object52\\", L"sos3bi", 1);
        Model(194, L"Data\\Object52\\", L"typhoonall");
        Clouds();
        MapSmoke1();
        Sounds(775, 781);
        break;
    case 55:
        Model(183, L"Data\\Object56\\", L"Dragon");
        Fixed(183, 5600, 23000, 0, 0);
        break;
    case 56:
        MapSmoke1();
        MapSmoke2();
        Texture(32381, L"Monster\\red_shadows.jpg", kLinear, kRepeat);
        Texture(32382, L"Monster\\blue_shadows.jpg", kLinear, kRepeat);
        Texture(32383, L"Monster\\green_shadows.jpg", kLinear, kRepeat);
        break;
    case 57:
    case 58:
        Model(421, L"Data\\Object47\\", L"Stoneeffec");
        Warps(374);
        Warps(377);
        Model(406, L"Data\\SKill\\", L"nightmaresum", kNoNumber, L"SKill\\");
        Model(405, L"Data\\SKill\\", L"boswind", kNoNumber, L"SKill\\");
        MapSmoke1();
        Texture(32045, L"Object9\\sand02.jpg", kLinear, kRepeat);
        Texture(32273, L"Effect\\Chrome08.jpg", kLinear, kClamp);
        Sounds(706, 706);
        if (world == 57) {
            Fixed(374, 16200, 8300, 0, 35);
            Fixed(377, 17100, 2400, 0, 80);
        } else {
            Fixed(377, 16900, 2400, 0, 85);
            Fixed(377, 17000, 2400, 0, 85);
        }
        break;
    case 65:
        Clouds();
        MapSmoke1();
        Texture(32045, L"Object9\\sand02.jpg", kLinear, kRepeat);
        Texture(32273, L"Effect\\Chrome08.jpg", kLinear, kClamp);
        break;
    case 66:
        Clouds();
        Texture(32239, L"Effect\\FireSnuff.jpg", kLinear, kClamp);
        Texture(32267, L"Effect\\WATERFALL2.jpg", kLinear, kClamp);
        Texture(32260, L"Effect\\clud64.jpg", kLinear, kClamp);
        break;
    case 68:
        Model(177, L"Data\\Object1\\", L"Butterfly", 1);
        Clouds();
        Texture(32300, L"effect\\water.jpg", kLinear, kClamp);
        break;
    case 69:
    case 70:
    case 71:
    case 72:
        Model(518, L"Data\\Effect\\", L"choarms_06", kNoNumber, L"Effect\\");
        for (int n = 1; n <= 8; ++n)
            Model(519 + n, L"Data\\Effect\\", L"piece01_", n, L"Effect\\");
        Model(528, L"Data\\Effect\\", L"newdoor_break_01", kNoNumber, L"Effect\\");
        for (int n = 1; n <= 3; ++n)
            Model(533 + n, L"Data\\Effect\\", L"NpcGagoil_Crack", n, L"Effect\\");
        Model(537, L"Data\\Effect\\", L"NpcGagoil_Ruin", kNoNumber, L"Effect\\");
        Model(529, L"Data\\Effect\\", L"sojghmoon", 2, L"Effect\\");
        for (int n = 1; n <= 3; ++n)
            Model(529 + n, L"Data\\Effect\\", L"sojghmj", n, L"Effect\\");
        Clouds();
        Texture(32131, L"Effect\\flare.jpg", kLinear, kClamp);
        MapSmoke1();
        Sounds(896, 899);
        Sounds(930, 930);
        break;
    case 73:
    case 74:
        LoadLoginSceneLogoBitmaps();
        break;
    case 80:
    case 81:
        Texture(32045, L"Object9\\sand02.jpg", kLinear, kRepeat);
        Clouds();
        Sounds(974, 976);
        break;
    default:
        if (manager.InDederUvover(world)) {
            Model(191, L"Data\\Object12\\", L"Crow", 1);
            gLoadData.OpenTexture(320, L"Monster\\");
            gLoadData.OpenTexture(321, L"Monster\\");
            Clouds();
            Sounds(139, 139);
        } else if (manager.IsDevoduRedore(world)) {
            Model(421, L"Data\\Object47\\", L"Stoneeffec");
            Clouds();
            Texture(32260, L"Effect\\clud64.jpg", kLinear, kClamp);
            Texture(31746, L"Effect\\ghosteffect01.jpg", kLinear, kClamp);
            Texture(31747, L"Effect\\ghosteffect02.jpg", kLinear, kClamp);
            Texture(31748, L"Effect\\torchfire.jpg", kLinear, kClamp);
            Texture(31749, L"Effect\\clouds2.jpg", kLinear, kClamp);
            Sounds(735, 747);
        }
        break;
    }
}

}  // namespace

void LoadLoginSceneLogoBitmaps()
{
    (void)LoadBitmap(L"Logo\\VAAR-logo.tga", 31018, kLinear, kClamp, true);
    (void)LoadBitmap(L"Logo\\VAAR-logo_g.jpg", 31019, kLinear, kClamp, true);
}

void CMapManager::LoadMapModels()
{
    Texture(32214, L"Object8\\drop01.jpg", kNear, kClamp);
    const int world = WorldActive;
    LoadWorldRow(*this, world);

    if (HidesPlayerIdentity(world))
        Model(1125, L"Data\\Player\\", L"Angel", kNoNumber, L"Npc\\");
    if (InVuzavUduroz(world)) {
        Clouds();
        Sounds(153, 153);
    }
    if (InRuzivu(world)) {
        Texture(30256, L"Object25\\water1.tga", kLinear, kRepeat, false);
        Texture(30257, L"Object25\\water2.jpg", kNear, kClamp);
        Sounds(467, 469);
        Sounds(471, 481);
    }
    Data::Monsters::ModelLoader::OpenMapParts(GetServerMap(), GetServerStage());
    if (world != 7)
        WaterFrames(false);
    Texture(30356, L"Object8\\light01.jpg", kLinear, kRepeat);
}
