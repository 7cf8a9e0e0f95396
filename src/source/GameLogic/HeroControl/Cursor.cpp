#include "GameLogic/HeroControl/Cursor.h"

#include <cmath>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "GameLogic/HeroControl/AttackRules.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "UI/Scaling/LayoutRules.h"
#include "World/MapManager/MapManager.h"

bool g_bRenderGameCursor = true;

namespace GameLogic::HeroControl {

namespace {

constexpr int kArrow = 30006;
constexpr int kArrowHeld = 30007;
constexpr int kAttack = 30008;
constexpr int kSiegeOrStageNpc = 30005;
constexpr int kItem = 30009;
constexpr int kNpc = 30010;
constexpr int kRepair = 30011;
constexpr int kPose = 30012;
constexpr int kOperate = 30013;
constexpr int kNoEntry = 30014;
constexpr int kCommandNine = 31238;

CursorWindowState g_windowState;

CursorDraw At(const CursorInputs& in, int texture)
{
    CursorDraw d;
    d.draw = true;
    d.texture = texture;
    d.x = static_cast<float>(in.mouseX - 2);
    d.y = static_cast<float>(in.mouseY - 2);
    return d;
}

CursorDraw Turned(const CursorInputs& in)
{
    CursorDraw d;
    d.draw = true;
    d.texture = kRepair;
    d.rotated = true;
    d.x = static_cast<float>(in.mouseX + 5);
    d.y = static_cast<float>(in.mouseY + 18);
    return d;
}

bool PoseObject(int world, int type)
{
    return (world == 0 && type == 133) || (world == 1 && type == 60) || (world == 2 && type == 91) ||
           (world == 3 && type == 38);
}

}  // namespace

void SetCursorWindowState(CursorWindowState state)
{
    g_windowState = std::move(state);
}

CursorDraw ChooseCursor(const CursorInputs& in)
{
    if (in.keypadOrError)
        return At(in, kArrow);
    if (in.selectedItem != -1)
        return At(in, kItem);
    if (in.selectedNpc != -1) {
        if (in.revuzuzSecondStage)
            return At(in, kSiegeOrStageNpc);
        const int frame = static_cast<int>(0.01f * in.worldTime) % 6;
        CursorDraw d = At(in, kNpc);
        d.u = (frame == 1 || frame == 3 || frame == 5) ? 0.5f : 0.0f;
        d.v = (frame == 2 || frame == 3 || frame == 4) ? 0.5f : 0.0f;
        d.uWidth = d.vHeight = 0.5f;
        return d;
    }
    if (in.selectedOperate != -1)
        return At(in, PoseObject(in.world, in.operateType) ? kPose : kOperate);
    if (!in.safeZone && in.selectedCharacter != -1) {
        if (in.attackAllowed && !in.overWindow)
            return At(in, in.siegeMap ? kSiegeOrStageNpc : kAttack);
        return At(in, kArrow);
    }
    if (in.commandWindowShown) {
        switch (in.commandCursor) {
        case 9: return At(in, kCommandNine);
        case 1: return At(in, kArrowHeld);
        case 0: return At(in, kArrow);
        default: return CursorDraw{};
        }
    }
    if (in.repairMode)
        return in.leftHeld ? Turned(in) : At(in, kRepair);
    if (in.repairEnable == 2) {
        if (std::sin(0.02f * in.worldTime) > 0.0f) {
            CursorDraw d = At(in, kRepair);
            d.x = static_cast<float>(in.mouseX + 10);
            d.y = static_cast<float>(in.mouseY + 10);
            return d;
        }
        return Turned(in);
    }
    if (!in.leftHeld)
        return At(in, kArrow);
    return At(in, in.dontMove ? kNoEntry : kArrowHeld);
}

}  // namespace GameLogic::HeroControl

void RenderCursor()
{
    using namespace GameLogic::HeroControl;
    if (!g_bRenderGameCursor)
        return;
    const UI::Scaling::ScopedPointerUnits units(640, 480, g_fWindowMouseX, g_fWindowMouseY,
                                                static_cast<float>(MouseX), static_cast<float>(MouseY));
    EnableAlphaTest();
    CursorInputs in;
    in.selectedItem = SelectedItem;
    in.selectedNpc = SelectedNpc;
    in.selectedOperate = SelectedOperate;
    if (SelectedOperate >= 0 && SelectedOperate < static_cast<int>(Operates.size()) &&
        Operates[static_cast<std::size_t>(SelectedOperate)].Owner != nullptr)
        in.operateType = Operates[static_cast<std::size_t>(SelectedOperate)].Owner->Type;
    in.selectedCharacter = SelectedCharacter;
    in.world = gMapManager.WorldActive;
    in.safeZone = Hero != nullptr && Hero->SafeZone != 0;
    in.attackAllowed = SelectedCharacter != -1 && CheckAttack();
    in.overWindow = MouseOnWindow;
    in.repairEnable = RepairEnable;
    in.leftHeld = MouseLButton;
    in.dontMove = DontMove;
    in.worldTime = static_cast<float>(WorldTime);
    in.mouseX = MouseX;
    in.mouseY = MouseY;
    if (g_windowState)
        g_windowState(in);
    const CursorDraw d = ChooseCursor(in);
    if (!d.draw)
        return;
    if (d.rotated)
        RenderBitmapRotate(d.texture, d.x, d.y, kCursorSize, kCursorSize, 45.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    else
        RenderBitmap(d.texture, d.x, d.y, kCursorSize, kCursorSize, d.u, d.v, d.uWidth, d.vHeight);
}
