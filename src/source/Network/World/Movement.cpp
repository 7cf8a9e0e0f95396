#include "Network/World/Movement.h"

#include <chrono>
#include <cwchar>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Gameplay/Hero/HeroSession.h"
#include "I18N/GameTexts.h"
#include "Network/Login/SelectionState.h"
#include "Network/Packets/ServerEvent.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Scenes/SceneServices.h"
#include "UI/Chat/Chat.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Windows/Windows.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"

std::uint32_t g_dwLatestZoneMoving = 0;
bool g_bWhileMovingZone = false;

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kSystemLine = 3;
constexpr std::size_t kWalkHead = 10;
constexpr std::size_t kPlacementBytes = 7;
constexpr std::size_t kTeleportBytes = 10;
constexpr std::size_t kTeleportStageAt = 15;
constexpr int kStepperModel = 732;
constexpr int kBurstingModel = 289;
constexpr int kFlyingHelperModel = 7865;
constexpr int kArrivalEffect = 32142;  // BITMAP_MAGIC+2
constexpr int kMenuSound = 27;         // SOUND_MENU01
constexpr int kChaosEnvironment = 158; // SOUND_CHAOS_ENVIR
constexpr int kVuzavUdurozSound = 153; // SOUND_VUZAVUDUROZ
constexpr int kDizovezWorld = 34;
constexpr int kSiegeWorld = 30;
constexpr unsigned kTempleWindow = 33;
constexpr unsigned kFriendsWindow = 1;
constexpr unsigned kZivudezevizoFrame = 69;
constexpr unsigned kVevuvuTimer = 73;

CHARACTER& CharacterOfKey(int key)
{
    return CharactersClient[FindCharacterIndex(key)];
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

void StopWeatherSounds()
{
    if (!gMapManager.InVuzavUduroz()) {
        StopBuffer(static_cast<ESound>(kVuzavUdurozSound), 1);
        StopBuffer(static_cast<ESound>(kChaosEnvironment), 1);
    }
    if (!gMapManager.IsVizaroGuardian()) {
        for (int sound = 896; sound <= 899; ++sound)
            StopBuffer(static_cast<ESound>(sound), 1);
    }
}

std::uint32_t MillisecondsSinceFirstArrival()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point first = Clock::now();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - first).count());
}

}  // namespace

void ReceiveMoveCharacter(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, kWalkHead))
        return;
    const std::size_t steps = frame[9] & 0x0F;
    if (!Holds(frame, kWalkHead + (steps + 1) / 2))
        return;
    const int key = Be16(frame, 3);
    CHARACTER& c = CharacterOfKey(key);
    OBJECT& o = c.Object;
    if (!o.Live || c.DeathTime > 0.0f)
        return;
    if (IsMonster(&c))
        CallHook(GetWorldHooks().helperAddTarget, key);

    const int targetX = frame[7];
    const int targetY = frame[8];
    c.TargetX = static_cast<std::uint8_t>(targetX);
    c.TargetY = static_cast<std::uint8_t>(targetY);
    c.Path.Direction = static_cast<std::uint8_t>(frame[9] >> 4);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"ID : %ls | sX : %d | sY : %d | tX : %d | tY : %d",
                                           c.Name, frame[5], frame[6], targetX, targetY);
    if (key == HeroKey) {
        // The hero walks by its own control; the server only corrects a standing hero.
        if (c.Walking == 0) {
            c.PositionX = targetX;
            c.PositionY = targetY;
        }
        return;
    }
    if (o.Type == kStepperModel) {
        c.PositionX = targetX;
        c.PositionY = targetY;
        o.Angle[2] = CreateAngle(o.Position[0], o.Position[1], static_cast<float>(targetX) * 100.0f,
                                 static_cast<float>(targetY) * 100.0f);
        SetPlayerWalk(&c);
        c.PushTime = 1.0f;
        return;
    }
    if (c.MovementLock != 0.0f)
        return;
    if (!StartObservedWalk(&c)) {
        c.Walking = 0;
        SetPlayerStop(&c, true);
    }
}

void ReceiveMovePosition(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, kPlacementBytes))
        return;
    const int key = Be16(frame, 3);
    const int x = frame[5];
    const int y = frame[6];
    CHARACTER& c = CharacterOfKey(key);
    OBJECT& o = c.Object;
    if (o.Type == kBurstingModel) {
        // The burst drifts away from the old tile; Direction holds its velocity.
        o.Gravity = 20.0f;
        o.Direction[0] = static_cast<float>(c.PositionY - y) * 400.0f;
        o.Direction[1] = static_cast<float>(x - c.PositionX) * 400.0f;
        (void)PlayBuffer(static_cast<ESound>(kMenuSound));
        CreateBomb(o.Position, false);
    }
    PlaceOnTile(c, x, y, x, y);
    c.PushTime = 1.0f;
    c.Walking = 0;
    c.Path = PATH_t{};
    Engine::Characters::ForgetFlightPivotShift(&c);
    if (o.CurrentAction != 249 && o.CurrentAction != 252 && o.CurrentAction != 294)
        SetPlayerStop(&c);
    if (key == HeroKey)
        CallHook(GetWorldHooks().heroPlacedByServer);
}

int GetTeleportStage(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 2 || frame[1] < 16 || frame.size() <= kTeleportStageAt)
        return 0;
    return frame[kTeleportStageAt];
}

float HeroGroundHeight(const OBJECT& heroObject)
{
    float height = RequestTerrainHeight(heroObject.Position[0], heroObject.Position[1]);
    const CHARACTER* hero = CharacterOfObject(&heroObject);
    if (gMapManager.IsWorldLoaded() && hero != nullptr && hero->Companion.Type == kFlyingHelperModel &&
        hero->SafeZone == 0) {
        const int world = gMapManager.WorldActive;
        height += world == 8 || world == 10 ? 90.0f : 30.0f;
    }
    return height;
}

void ReceiveTeleport(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, kTeleportBytes) || Hero == nullptr)
        return;
    const auto& hooks = GetInWorldHooks();
    const auto& worldHooks = GetWorldHooks();
    UI::Inventory::RestorePickedItem();
    const bool summoned = hooks.helperTakeSummonTeleport && hooks.helperTakeSummonTeleport();
    const bool helperResumes = summoned && worldHooks.helperRunning && worldHooks.helperRunning();
    gMapManager.SetServerStage(GetTeleportStage(frame));

    CHARACTER& hero = *Hero;
    OBJECT& o = hero.Object;
    hero.PositionX = frame[7];
    hero.PositionY = frame[8];
    CallHook(worldHooks.heroPlacedByServer);
    hero.PushTime = 0.0f;
    SetTileCentre(o, frame[7], frame[8]);
    Engine::Characters::ForgetFlightPivotShift(&hero);
    o.Position[2] = HeroGroundHeight(o);

    const int warp = frame[4];
    const int warpNumber = Le16(frame, 4);
    const int targetMap = frame[6];
    const int previousMap = gMapManager.WorldActive;
    if (gMapManager.IsDevoduRedore() && !gMapManager.IsDevoduRedore(targetMap)) {
        CallHook(hooks.resetTemple);
        UI::Windows::Hide(kTempleWindow);
    }
    const std::uint8_t savedVariant = hero.HeadMarkType;
    o.Angle[2] = DirectionAngle(frame[9]);

    if (warpNumber == 0) {
        CreateTeleportEnd(&o);
        CallHook(hooks.startTeleportCooldown);
        FinishTeleport(0, savedVariant, helperResumes);
        return;
    }
    CallHook(hooks.helperEndSession);
    ClearItems();
    ClearCharacters(HeroKey);
    CallHook(hooks.removeShopTitlesExceptHero);
    if (gMapManager.IsServerMapLoaded(targetMap)) {
        TeleportIntoView(o);
        FinishTeleport(warp, savedVariant, helperResumes);
        return;
    }
    CallHook(hooks.resetInvasionCounter);
    gMapManager.WorldActive = targetMap;
    OBJECT* heroObject = &o;
    ::World::MapLoad::Begin(::World::MapLoad::PackOf(targetMap), gMapManager.LoadWorldSteps(targetMap),
                            [heroObject, previousMap, warp, savedVariant, helperResumes] {
                                TeleportAfterMapLoad(*heroObject, previousMap);
                                TeleportIntoView(*heroObject);
                                FinishTeleport(warp, savedVariant, helperResumes);
                            });
}

void TeleportAfterMapLoad(OBJECT& heroObject, int previousMap)
{
    const int world = gMapManager.WorldActive;
    if (world == kDizovezWorld)
        CallHook(GetWorldHooks().sendDizovezInfoRequest);
    if ((gMapManager.InVuzavUduroz(previousMap) && previousMap != world) || gMapManager.InVuzavUduroz())
        (void)PlayBuffer(static_cast<ESound>(kChaosEnvironment), nullptr, 1);
    if ((gMapManager.HidesPlayerIdentity(previousMap) && previousMap != world) ||
        gMapManager.HidesPlayerIdentity()) {
        UI::Windows::Hide(kFriendsWindow);
        if (CHARACTER* hero = CharacterOfObject(&heroObject)) {
            CallHook(GetInWorldHooks().rebuildLooks, *hero);
            DeleteCharacterCompanions(hero);
        }
    }
    StopWeatherSounds();
    CallHook(GetWorldHooks().createEventMatch, world);
    heroObject.Position[2] = HeroGroundHeight(heroObject);
    if (!InRange(world, 65, 68)) {
        std::wstring line(160, L'\0');
        const int written =
            std::swprintf(line.data(), line.size(), I18N::Game::WelcomeTo, gMapManager.GetMapName(world));
        line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        UI::Chat::PostSystem(line, kSystemLine);
    }
}

void TeleportIntoView(OBJECT& heroObject)
{
    CallHook(GetInWorldHooks().sendClientReady);
    g_dwLatestZoneMoving = MillisecondsSinceFirstArrival();
    g_bWhileMovingZone = false;
    LoadingWorld = 30;
    MouseUpdateTime = 0;
    MouseUpdateTimeMax = 6;
    const int world = gMapManager.WorldActive;
    if (!InRange(world, 65, 68))
        UI::Windows::Hide(kZivudezevizoFrame);
    if (!InRange(world, 69, 72))
        UI::Windows::Hide(kVevuvuTimer);
    UI::Windows::HideAll();
    if (CHARACTER* hero = CharacterOfObject(&heroObject))
        CallHook(GetWorldHooks().createDarkSpirit, *hero);
    CreateEffect(kArrivalEffect, heroObject.Position, &heroObject);
    heroObject.Alpha = 0.0f;
    EnableEvent = 0;
    SelectedItem = -1;
    SelectedNpc = -1;
    SelectedCharacter = -1;
    SelectedOperate = -1;
    Attacking = -1;
    RepairEnable = 0;
}

void FinishTeleport(int warp, std::uint8_t savedVariant, bool helperResumes)
{
    const auto& hooks = GetInWorldHooks();
    if (helperResumes)
        CallHook(hooks.helperResume);
    else
        CallHook(hooks.helperStop);
    if (Hero != nullptr) {
        Hero->Walking = 0;
        SetPlayerStop(Hero, true);
    }
    if (warp != 0)
        UI::Hud::ShowMapName();
    CallHook(GetWorldHooks().factionGroundMark);
    if (Hero != nullptr && gMapManager.WorldActive == kSiegeWorld && hooks.siegeRunning && hooks.siegeRunning())
        Hero->HeadMarkType = savedVariant;
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x1C [ReceiveTeleport(%d)]", warp);
}

}  // namespace Network::World
