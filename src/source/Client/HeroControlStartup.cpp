#include "Client/HeroControlStartup.h"

#include "Core/Input/KeyState.h"
#include "Core/Input/UiRouting.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "Engine/Object/Selection/Selection.h"
#include "GameLogic/HeroControl/ArrivalActions.h"
#include "GameLogic/HeroControl/HeroControl.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/WorldHooks.h"
#include "Scenes/World/WorldScene.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Windows/WindowSystem.h"
#include "World/MapManager/MapManager.h"

namespace vaar::client {

namespace {

constexpr int kAltKey = 18;

const PacketFunctions_ClientToServer* Requests()
{
    return SocketClient != nullptr ? SocketClient->ToGameServer() : nullptr;
}

// Other characters walk with the wider wall limit in worlds 65 to 68.
int ObservedWallLimit()
{
    const int world = gMapManager.WorldActive;
    return world >= 65 && world <= 68 ? 4 : 2;
}

bool MouseOverInterface()
{
    auto& system = vaar::ui::window::CSystem::GetInstance();
    const auto* frame = system.GetUI_NewMainFrameWindow();
    return (frame != nullptr && frame->IsMouseOverHud()) || system.CheckMouseUse() || Core::Input::IsMouseOverUI();
}

void InstallRequests(GameLogic::HeroControl::HeroControlServices& s)
{
    using GameLogic::HeroControl::WalkRequest;
    s.sendWalk = [](const WalkRequest& r) {
        if (const auto* q = Requests())
            q->SendWalkRequest(r.x, r.y, r.stepCount, r.direction, r.steps.data(), r.stepBytes);
    };
    s.sendInstantMove = [](std::uint8_t x, std::uint8_t y) {
        if (const auto* q = Requests())
            q->SendInstantMoveRequest(x, y);
    };
    s.sendPickUp = [](std::uint16_t item) {
        if (const auto* q = Requests())
            q->SendPickupItemRequest(item);
    };
    s.sendEnterGate = [](std::uint16_t gate) {
        if (const auto* q = Requests())
            q->SendEnterGateRequest(gate, 0, 0);
    };
    s.sendHit = [](std::uint16_t target, std::uint8_t action, std::uint8_t direction) {
        if (const auto* q = Requests())
            q->SendHitRequest(target, action, direction);
    };
    s.sendTargetedSkill = [](std::uint16_t skill, std::uint16_t target) {
        if (const auto* q = Requests())
            q->SendTargetedSkill(skill, target);
    };
    s.sendAreaSkill = [](std::uint16_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t direction,
                         std::uint16_t target, std::uint8_t serial) {
        if (const auto* q = Requests())
            q->SendAreaSkill(skill, x, y, direction, target, serial);
    };
    s.sendAnimation = [](std::uint8_t direction, std::uint8_t action) {
        if (const auto* q = Requests())
            q->SendAnimationRequest(direction, action);
    };
}

}  // namespace

void InstallHeroControl()
{
    InitPath();

    auto& animation = Engine::Object::GetAnimationServices();
    animation.movePath = [](CHARACTER& c) { return MovePath(&c, true); };
    animation.findPath = [](CHARACTER& c, int wallLimit) {
        return PathFinding2(c.PositionX, c.PositionY, c.TargetX, c.TargetY, &c.Path, 0.0f, wallLimit);
    };
    Network::World::GetWorldHooks().findPath = [](int fromX, int fromY, int toX, int toY, PATH_t& path) {
        return PathFinding2(fromX, fromY, toX, toY, &path, 0.0f, ObservedWallLimit());
    };

    auto& hero = GameLogic::HeroControl::GetHeroControlServices();
    InstallRequests(hero);
    hero.mouseOverInterface = &MouseOverInterface;
    hero.stopHero = [](CHARACTER& c) { SetPlayerStop(&c); };
    hero.walkForbidden = [] { return vaar::ui::window::CSystem::GetInstance().IsImpossibleSendMoveInterface(); };
    hero.walkSent = [] { vaar::ui::window::CSystem::GetInstance().UpdateSendMoveInterface(); };
    hero.itemOnCursor = &UI::Inventory::HasPickedItem;
    hero.restorePickedItem = &UI::Inventory::RestorePickedItem;
    hero.keyHeld = &Core::Input::IsKeyDown;
    GameLogic::HeroControl::InstallArrivalActions();

    auto& selection = Input::Selection::GetSelectionServices();
    selection.mouseOverInterface = &MouseOverInterface;
    selection.altHeld = [] { return Core::Input::IsKeyDown(kAltKey); };
    selection.itemOnCursor = &UI::Inventory::HasPickedItem;

    auto& scene = GetWorldSceneServices();
    scene.selectObjects = &Input::Selection::SelectObjects;
    scene.moveHero = &MoveHero;
}

}  // namespace vaar::client
