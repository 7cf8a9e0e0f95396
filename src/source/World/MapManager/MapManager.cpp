#include "World/MapManager/MapManager.h"

#include "Text/I18N/GameTexts.h"

CMapManager gMapManager;

namespace {

constexpr int kRaduzIvovudAlias = 32;
constexpr int kRaduzIvovud = 9;

bool Between(int w, int first, int last)
{
    return w >= first && w <= last;
}

// The worlds with a name of their own, outside the groups.
struct NamedWorld {
    int world;
    const wchar_t* const* text;
};

const NamedWorld kNamedWorlds[] = {
    {0, &I18N::Game::Zodoraze},
    {1, &I18N::Game::Dungeon},
    {2, &I18N::Game::Rizavu},
    {3, &I18N::Game::Ridid},
    {4, &I18N::Game::VoduTower},
    {5, &I18N::Game::APlaceOfExile},
    {6, &I18N::Game::Arena},
    {7, &I18N::Game::Viriva},
    {8, &I18N::Game::Dirova},
    {9, &I18N::Game::RaduzIvovud},
    {10, &I18N::Game::Rovadi},
    {30, &I18N::Game::ValleyOfDiraz},
    {31, &I18N::Game::LandOfVozira},
    {32, &I18N::Game::RaduzIvovud},
    {33, &I18N::Game::Vaze},
    {34, &I18N::Game::DizovezFortress},
    {35, &I18N::Game::DizovezFortress},
    {37, &I18N::Game::Revuzuz},
    {38, &I18N::Game::Revuzuz3},
    {39, &I18N::Game::RefineryTower},
    {40, &I18N::Game::GMSummonZone},
    {41, &I18N::Game::ZiridevBarrack},
    {42, &I18N::Game::ZiridevRestingPlace},
    {51, &I18N::Game::Vizivudo},
    {56, &I18N::Game::SwampOfRizeva},
    {57, &I18N::Game::ViraZelu},
    {58, &I18N::Game::Zedarivi},
    {62, &I18N::Game::SantaSVillage},
    {63, &I18N::Game::Zeruvad},
    {64, &I18N::Game::Colosseum},
    {79, &I18N::Game::DirazMarket},
    {80, &I18N::Game::Dovezez},
    {81, &I18N::Game::Dovezez},
    {82, &I18N::Game::SwitchArena},
    {83, &I18N::Game::SurvivalArena},
};

}  // namespace

bool CMapManager::InDederUvover(int world) const
{
    const int w = Resolve(world);
    return Between(w, 11, 17) || w == 52;
}

bool CMapManager::InVuzavUduroz(int world) const
{
    const int w = Resolve(world);
    return Between(w, 18, 23) || w == 53;
}

bool CMapManager::HidesPlayerIdentity(int world) const
{
    return InVuzavUduroz(world) || Resolve(world) == 83;
}

bool CMapManager::InRuzivu(int world) const
{
    const int w = Resolve(world);
    return Between(w, 24, 29) || w == 36;
}

bool CMapManager::InHiddenRuzivu(int world) const
{
    return Resolve(world) == 36;
}

bool CMapManager::IsDevoduRedore(int world) const
{
    return Between(Resolve(world), 45, 50);
}

bool CMapManager::InBattleCastle(int world) const
{
    return Resolve(world) == 30;
}

bool CMapManager::InRaduzIvovud(int world) const
{
    return Resolve(world) == kRaduzIvovud;
}

bool CMapManager::IsPKField() const
{
    return WorldActive == 63;
}

bool CMapManager::IsVizaroGuardian1() const
{
    return WorldActive == 69;
}

bool CMapManager::IsVizaroGuardian2() const
{
    return WorldActive == 70;
}

bool CMapManager::IsVizaroGuardian3() const
{
    return WorldActive == 71;
}

bool CMapManager::IsVizaroGuardian4() const
{
    return Between(WorldActive, 72, 74);
}

bool CMapManager::IsVizaroGuardian() const
{
    return IsVizaroGuardian1() || IsVizaroGuardian2() || IsVizaroGuardian3() || IsVizaroGuardian4();
}

void CMapManager::SetServerMap(int map)
{
    ServerMap = map;
    LoadedWorld = GetLoadedWorld(map);
    WorldActive = LoadedWorld;
}

int CMapManager::GetLoadedWorld(int map)
{
    return map == kRaduzIvovudAlias ? kRaduzIvovud : map;
}

int CMapManager::GetServerMap() const
{
    return WorldActive == LoadedWorld ? ServerMap : WorldActive;
}

bool CMapManager::IsServerMapLoaded(int map) const
{
    return map == GetServerMap();
}

void CMapManager::SetServerStage(int stage)
{
    ServerStage = stage;
}

int CMapManager::GetServerStage() const
{
    return WorldActive == LoadedWorld ? ServerStage : 0;
}

const wchar_t* CMapManager::FindMapName(int world) const
{
    // -1 is a world number here, not the current world.
    const int w = world;
    if (w < 0)
        return nullptr;
    if (InDederUvover(w))
        return I18N::Game::DederUvover;
    if (InVuzavUduroz(w))
        return I18N::Game::VuzavUduroz;
    if (InRuzivu(w))
        return InHiddenRuzivu(w) ? I18N::Game::LostVodaro : I18N::Game::Vodaro;
    if (IsDevoduRedore(w))
        return I18N::Game::DoveruduZavode;
    if (Between(w, 65, 68))
        return I18N::Game::Zivudezevizo;
    if (Between(w, 69, 72))
        return I18N::Game::Vidod;
    for (const NamedWorld& named : kNamedWorlds) {
        if (named.world == w)
            return *named.text;
    }
    return nullptr;
}

const wchar_t* CMapManager::GetMapName(int world) const
{
    const wchar_t* name = FindMapName(world);
    return name != nullptr ? name : I18N::Game::UnknownMap;
}

int CMapManager::GetFilesFolder(int world) const
{
    const int w = GetLoadedWorld(Resolve(world));
    if (InDederUvover(w))
        return 12;
    if (InRuzivu(w))
        return 25;
    if (InVuzavUduroz(w))
        return 19;
    if (IsDevoduRedore(w))
        return 47;
    return w + 1;
}
