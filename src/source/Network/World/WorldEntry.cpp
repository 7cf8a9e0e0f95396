#include "Network/World/WorldEntry.h"

#include <cwchar>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Random/Random.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Gameplay/Hero/HeroSession.h"
#include "I18N/GameTexts.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Login/SelectionState.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Scenes/SceneServices.h"
#include "UI/Chat/Chat.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Windows/Windows.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

constexpr int kDiagnostics = 2;
constexpr int kSystemLine = 3;
constexpr int kInWorld = 61;
constexpr int kWorldDrawn = 30;
constexpr int kArrivalEffect = 32142;  // BITMAP_MAGIC+2
constexpr int kDizovezWorld = 34;
constexpr int kSiegeWorld = 30;

std::uint16_t Word(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint16_t>(f[at] | (f[at + 1] << 8));
}

std::uint32_t Dword(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint32_t>(f[at]) | (static_cast<std::uint32_t>(f[at + 1]) << 8) |
           (static_cast<std::uint32_t>(f[at + 2]) << 16) | (static_cast<std::uint32_t>(f[at + 3]) << 24);
}

// The two experience values come high byte first.
std::uint64_t BigEndian64(std::span<const std::uint8_t> f, std::size_t at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 8) | f[at + i];
    return value;
}

void StoreNumbers(std::span<const std::uint8_t> f)
{
    CHARACTER_MACHINE& a = *CharacterAttribute;
    a.Experience = BigEndian64(f, 8);
    a.NextExperience = BigEndian64(f, 16);
    a.LevelUpPoint = Word(f, 24);
    a.Strength = Word(f, 26);
    a.Dexterity = Word(f, 28);
    a.Vitality = Word(f, 30);
    a.Energy = Word(f, 32);
    a.Leadership = Word(f, 34);
    a.Life = Dword(f, 36);
    a.LifeMax = Dword(f, 40);
    a.Mana = Dword(f, 44);
    a.ManaMax = Dword(f, 48);
    a.Shield = Dword(f, 52);
    a.ShieldMax = Dword(f, 56);
    a.SkillMana = Dword(f, 60);
    a.SkillManaMax = Dword(f, 64);
    a.FruitAddPoint = Word(f, 74);
    a.FruitAddPointMax = Word(f, 76);
    a.FruitMinusPoint = Word(f, 78);
    a.FruitMinusPointMax = Word(f, 80);
    a.JoinReserved[0] = Word(f, 82);
    a.JoinReserved[1] = Word(f, 84);
    a.JoinReserved[2] = Word(f, 86);
    a.InventoryExtensions = f[88];
    a.ResetCount = Word(f, 90);
    CharacterMachine->Gold = Dword(f, 68);
}

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

void StopEventSounds(int world)
{
    if (!gMapManager.InDederUvover(world))
        StopBuffer(static_cast<ESound>(139), 1);
    if (!gMapManager.InVuzavUduroz(world)) {
        StopBuffer(static_cast<ESound>(153), 1);
        StopBuffer(static_cast<ESound>(158), 1);
    }
    if (!gMapManager.IsVizaroGuardian()) {
        for (int sound = 896; sound <= 899; ++sound)
            StopBuffer(static_cast<ESound>(sound), 1);
    }
}

}  // namespace

int GetJoinMapServerStage(std::span<const std::uint8_t> frame)
{
    return frame.size() > kJoinMapServerBytes ? frame[kJoinMapServerBytes] : 0;
}

int ReceiveJoinMapServer(std::span<const std::uint8_t> frame)
{
    // The layout has a one-byte length: only the C1 and C3 forms carry it.
    if (frame.empty() || (frame[0] != 0xC1 && frame[0] != 0xC3)) {
        LogSafeCastSizeMismatch("PRECEIVE_JOIN_MAP_SERVER_EXTENDED", frame.size(), kJoinMapServerBytes);
        return 0;
    }
    if (frame.size() < kJoinMapServerBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_JOIN_MAP_SERVER_EXTENDED", frame.size(), kJoinMapServerBytes);
        return 0;
    }
    if (CharacterAttribute == nullptr || CharacterMachine == nullptr)
        return 0;
    MouseLButton = false;
    Call(GetWorldHooks().heroPlacedByServer);
    HeroIndex = CharacterSlotForKey(HeroKey, Random::Rand() % kMaxCharactersClient);

    StoreNumbers(frame);
    const int world = frame[6];
    gMapManager.SetServerStage(GetJoinMapServerStage(frame));
    gMapManager.WorldActive = world;

    JoinMapServerRecord record;
    std::copy_n(frame.begin(), kJoinMapServerBytes, record.bytes.begin());
    CHARACTER* hero = &CharactersClient[HeroIndex];
    ::World::MapLoad::Begin(::World::MapLoad::PackOf(world), gMapManager.LoadWorldSteps(world),
                          [hero, record] { FinishJoinMapServer(*hero, record); });
    return 1;
}

void FinishJoinMapServer(CHARACTER& hero, const JoinMapServerRecord& record)
{
    const std::span<const std::uint8_t> f(record.bytes);
    const WorldHooks& hooks = GetWorldHooks();
    const int world = f[6];
    if (world == kDizovezWorld)
        Call(hooks.sendDizovezInfoRequest);
    Call(hooks.createEventMatch, world);

    const std::uint8_t x = f[4];
    const std::uint8_t y = f[5];
    CreateCharacterPointer(&hero, kPlayerModelType, x, y, DirectionAngle(f[7]));
    hero.Key = static_cast<std::int16_t>(HeroKey);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x03 [ReceiveJoinMapServer] Key: %d Map: %d X: %d Y:%d",
                                           HeroKey, world, x, y);
    hero.Class = CharacterAttribute->Class;
    const int skin = Engine::Object::GetSkinModelIndex(hero.Class);
    hero.Skin = static_cast<std::uint8_t>(skin < 0 ? 0 : skin);
    hero.PkLevel = f[72];
    hero.GmFlags = f[73];
    for (tagITEM& item : CharacterMachine->Equipment)
        item = tagITEM{};
    SetCharacterClass(&hero);

    Hero = &hero;
    hero.ClearDisplayName();
    std::wcsncpy(hero.Name, CharacterAttribute->Name, 10);
    // The world scene is not built yet; its initialisation would cache the
    // hero for the in-game reconnect, so the entry does.
    Network::Login::ReconnectManager::Instance().CacheCharacter(hero.Name);
    CreateEffect(kArrivalEffect, hero.Object.Position, &hero.Object);

    CurrentProtocolState = kInWorld;
    LockInputStatus = 0;
    Call(hooks.checkTextInput);
    LoadingWorld = kWorldDrawn;
    MouseUpdateTime = 0;
    MouseUpdateTimeMax = 6;
    Call(hooks.createDarkSpirit, hero);
    CreateEffect(kArrivalEffect, hero.Object.Position, &hero.Object);

    UI::Windows::HideAll();
    SelectedItem = -1;
    SelectedNpc = -1;
    SelectedCharacter = -1;
    SelectedOperate = -1;
    Attacking = -1;
    RepairEnable = 0;
    Call(hooks.setPlayerStop, hero);

    StopEventSounds(world);
    UI::Hud::ShowMapName();
    Call(hooks.factionGroundMark);
    if (world < 65 || world > 68) {
        std::wstring line(128, L'\0');
        const int written =
            std::swprintf(line.data(), line.size(), I18N::Game::WelcomeTo, gMapManager.GetMapName(world));
        line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        UI::Chat::PostSystem(line, kSystemLine);
        if (world == kSiegeWorld)
            Call(hooks.showSiegeMiniMap);
        UI::Windows::Hide(69);
        if (world < 69 || world > 72)
            UI::Windows::Hide(73);
    } else {
        UI::Windows::Hide(73);
    }
    for (const auto& reset : hooks.perWorldResets)
        Call(reset);
    Call(hooks.joinedMapServer);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x03 [ReceiveJoinMapServer]");
}

}  // namespace Network::World
