#include "Engine/Object/Selection/Selection.h"

#include <cwchar>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Drawing/Picking.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "World/MapManager/MapManager.h"

namespace Input::Selection {

namespace {

constexpr int kCharacterScene = 4;
constexpr float kFarthest = 999'999'995'904.0f;
constexpr eBuffState kUnpickableBuff = 27;

SelectionServices g_services;

template <typename F, typename... A>
auto Ask(const F& f, decltype(f(std::declval<A>()...)) fallback, A... args)
{
    return f ? f(args...) : fallback;
}

bool Dying(const CHARACTER& c)
{
    return c.DeathTime > 0.0f;
}

bool MatchesMask(std::uint8_t kind, std::uint8_t mask)
{
    return kind != 0 && (kind & ~mask) == 0;
}

void SetLight(OBJECT& o, float r, float g, float b)
{
    o.Light[0] = r;
    o.Light[1] = g;
    o.Light[2] = b;
}

// Wide names are equal when no difference shows over the longer length.
bool SameName(const wchar_t* a, const wchar_t* b)
{
    const std::size_t length = std::max<std::size_t>({std::wcslen(a), std::wcslen(b), 1});
    return std::wcsncmp(a, b, length) == 0;
}

OBB_t PickBox(const OBJECT& o)
{
    OBB_t box = o.OBB;
    switch (o.Type) {
    case 1149:
        box.origin[2] += 300.0f;
        break;
    case 798:
    case 799:
        box.origin[2] += 200.0f;
        break;
    case 1147:
        box.origin[0] -= 100.0f;
        box.origin[2] += 100.0f;
        box.edge0[0] += 100.0f;
        box.edge2[2] += 100.0f;
        break;
    default:
        break;
    }
    return box;
}

bool IndoorHidden(const OBJECT& o)
{
    if (gMapManager.WorldActive != 2)
        return false;
    const int x = static_cast<int>(o.Position[0] / 100.0f);
    const int y = static_cast<int>(o.Position[1] / 100.0f);
    if (x < 0 || y < 0 || x > 255 || y > 255)
        return false;
    if (TerrainMappingLayer1[y * 256 + x] != 3)
        return false;
    return (Engine::Object::WorldObjects::HeroTile() & ~8) != 3;
}

bool HasPartyWindowSelection()
{
    return Ask(g_services.partyWindowSelection, -1) != -1;
}

bool AutoAttackKeepsTarget()
{
    return Ask(g_services.autoAttack, false) && gMapManager.WorldActive != 6 && !Ask(g_services.keepsNoTarget, false);
}

void KeepOrDropTarget()
{
    if (!(AutoAttackKeepsTarget() && SelectedCharacter >= 0 && SelectedCharacter < kMaxCharactersClient)) {
        SelectedCharacter = -1;
        Attacking = -1;
        return;
    }
    const CHARACTER& t = CharactersClient[SelectedCharacter];
    if (Dying(t) || t.Object.Kind != 2) {
        SelectedCharacter = -1;
        Attacking = -1;
        return;
    }
    const bool buttons = MouseLButton || MouseLButtonPush || MouseRButton || MouseRButtonPush;
    if (Attacking == -1 || buttons || (Hero != nullptr && Dying(*Hero)))
        SelectedCharacter = -1;
}

void FinishPartySearch()
{
    if (g_services.searchPartyMembers)
        g_services.searchPartyMembers();
    if (SelectedCharacter == -1)
        Attacking = -1;
}

}  // namespace

SelectionServices& GetSelectionServices()
{
    return g_services;
}

void ResetSelectionServices()
{
    g_services = SelectionServices{};
}

bool AimsAtAllies(int baseClass, int skill)
{
    if (baseClass != 0 && baseClass != 2)
        return false;
    switch (skill) {
    case 15: case 16: case 26: case 27: case 28: case 403: case 404:
    case 413: case 417: case 420: case 422: case 423:
        return true;
    default:
        return false;
    }
}

int SelectCharacter(std::uint8_t mask)
{
    if (CharactersClient == nullptr)
        return -1;
    const bool characterScene = SceneFlag == kCharacterScene;
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        OBJECT& o = c.Object;
        if (o.Live == 0 || !o.Visible || o.Alpha <= 0.0f || !MatchesMask(o.Kind, mask))
            continue;
        o.LightEnable = true;
        SetLight(o, 0.2f, 0.2f, 0.2f);
        if (c.PkLevel > 5)
            SetLight(o, -0.4f, -0.4f, -0.4f);
    }
    int best = -1;
    float bestDistance = kFarthest;
    for (int i = 0; i < kMaxCharactersClient; ++i) {
        CHARACTER& c = CharactersClient[i];
        OBJECT& o = c.Object;
        if (o.Live == 0 || !o.Visible || o.Alpha <= 0.0f || Dying(c) || o.Buff.isBuff(kUnpickableBuff))
            continue;
        if (o.Kind == 1) {
            for (int p = 0; p < PartyNumber && p < kMaxPartyMembers; ++p)
                if (Party[p].CharacterIndex == kPartyUnresolved && SameName(Party[p].Name, c.Name))
                    Party[p].CharacterIndex = i;
        }
        if ((&c == Hero && !characterScene) || !MatchesMask(o.Kind, mask))
            continue;
        if (!CollisionDetectLineToOBB(MousePosition, MouseTarget, PickBox(o)))
            continue;
        if (IndoorHidden(o))
            continue;
        float squared = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float d = o.Position[k] - g_Camera.position[k];
            squared += d * d;
        }
        if (squared < bestDistance) {
            bestDistance = squared;
            best = i;
        }
    }
    for (int p = 0; p < PartyNumber && p < kMaxPartyMembers; ++p) {
        if (Party[p].CharacterIndex >= 0)
            continue;
        Party[p].CharacterIndex = Hero != nullptr && SameName(Party[p].Name, Hero->Name) ? kPartyIsHero : -1;
    }
    return best;
}

int ShopTitleOwnerUnderCursor()
{
    const int slot = Ask(g_services.shopTitleOwnerAt, -1, g_fWindowMouseX, g_fWindowMouseY);
    if (slot < 0 || slot >= kMaxCharactersClient || CharactersClient == nullptr)
        return -1;
    const CHARACTER& c = CharactersClient[slot];
    if (&c == Hero || c.Object.Live == 0 || !c.Object.Visible || Dying(c))
        return -1;
    return slot;
}

int SelectItem()
{
    const auto items = Engine::Object::GroundItems();
    for (auto& item : items) {
        if (item.Object.Live != 0 && item.Object.Visible) {
            item.Object.LightEnable = true;
            SetLight(item.Object, 0.2f, 0.2f, 0.2f);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        OBJECT& o = items[i].Object;
        if (o.Live == 0 || !o.Visible || !CollisionDetectLineToOBB(MousePosition, MouseTarget, o.OBB))
            continue;
        o.LightEnable = false;
        SetLight(o, 1.5f, 1.5f, 1.5f);
        return static_cast<int>(i);
    }
    return -1;
}

int SelectOperate()
{
    for (auto& operate : Operates)
        if (operate.Owner != nullptr && operate.Owner->Visible && operate.Owner->HiddenMesh == -1)
            SetLight(*operate.Owner, 0.2f, 0.2f, 0.2f);
    if (gMapManager.WorldActive == 30 && Ask(g_services.siegeRunning, false))
        return -1;
    for (std::size_t i = 0; i < Operates.size(); ++i) {
        OBJECT* o = Operates[i].Owner;
        if (!Operates[i].Live || o == nullptr || !o->Visible ||
            !CollisionDetectLineToOBB(MousePosition, MouseTarget, o->OBB))
            continue;
        SetLight(*o, 1.5f, 1.5f, 1.5f);
        return static_cast<int>(i);
    }
    return -1;
}

void SelectObjects()
{
    CameraProjection::ScreenToWorldRay(g_Camera, MouseX, MouseY, MouseTarget, true);
    SelectObjectsWithRay();
}

void SelectObjectsWithRay()
{
    if (SceneFlag == kCharacterScene) {
        SelectedCharacter = SelectCharacter(kPlayers);
        SelectedItem = SelectedNpc = SelectedOperate = Attacking = -1;
        return;
    }
    KeepOrDropTarget();
    SelectedItem = SelectedNpc = SelectedOperate = -1;

    const bool itemHeld = Ask(g_services.itemOnCursor, false);
    bool searchParty = false;
    if (MouseOnWindow || Ask(g_services.mouseOverInterface, false)) {
        searchParty = true;
    } else if (Ask(g_services.altHeld, false)) {
        if (!itemHeld)
            SelectedItem = SelectItem();
        if (SelectedItem != -1) {
            searchParty = true;
        } else if ((SelectedNpc = SelectCharacter(kNpcs)) != -1) {
            if (SelectedCharacter == -1)
                Attacking = -1;
        } else {
            SelectedCharacter = SelectCharacter(kMonsters);
            if (SelectedCharacter == -1)
                SelectedCharacter = SelectCharacter(kPlayers);
            if (SelectedCharacter == -1) {
                SelectedOperate = SelectOperate();
                Attacking = -1;
            }
        }
    } else {
        const bool alliesFirst =
            AimsAtAllies(Ask(g_services.heroBaseClass, 0), Ask(g_services.heroBaseSkill, 0));
        const std::uint8_t first = alliesFirst ? kPlayers : kMonsters;
        const std::uint8_t second = alliesFirst ? kMonsters : kPlayers;
        if (HasPartyWindowSelection()) {
            searchParty = true;
        } else if (SelectedCharacter != -1) {
            searchParty = Attacking != -1;
        } else if ((SelectedCharacter = SelectCharacter(first)) != -1) {
            searchParty = Attacking != -1;
        } else {
            SelectedCharacter = SelectCharacter(second);
            if (SelectedCharacter == -1)
                SelectedCharacter = ShopTitleOwnerUnderCursor();
            if (SelectedCharacter == -1)
                SelectedNpc = SelectCharacter(kNpcs);
            if (SelectedCharacter == -1 && SelectedNpc == -1) {
                if (!itemHeld)
                    SelectedItem = SelectItem();
                if (SelectedItem == -1)
                    SelectedOperate = SelectOperate();
            }
            if (SelectedCharacter == -1)
                Attacking = -1;
        }
    }
    if (searchParty)
        FinishPartySearch();
    if (g_services.refreshPartyColours)
        g_services.refreshPartyColours();
}

}  // namespace Input::Selection
