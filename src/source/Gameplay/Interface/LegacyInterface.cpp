#include "Gameplay/Interface/LegacyInterface.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <utility>

#include "Audio/DSPlaySound.h"
#include "Core/Input/Ime.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Platform/WindowsCompat.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Render/Drawing/ColorPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Text/LegacyText/UIRenderText.h"

std::uint32_t OldTime = 0;
std::uint32_t TotalPacketSize = 0;
int g_iChatInputType = 0;
bool WhisperEnable = true;
int g_iGoalEffect = 0;
int SelectModel = 0;

namespace {

// The legacy chat input buttons, in UI units.
constexpr int kChatButtonTop = 415;
constexpr int kChatButtonBottom = 443;
constexpr int kClickSound = 25;

constexpr int kScreenWidth = 640;
constexpr int kBarBottomLimit = 433;

constexpr int kGoalJoints = 36;
constexpr int kShiftKey = 16;
constexpr int kNoRememberedSlot = 0xFF;

int g_rememberedSkillSlot = kNoRememberedSlot;
constexpr float kGoalRadius = 100.0f;

template <typename F, typename... A>
auto Call(const F& f, A&&... args)
{
    using R = decltype(f(std::forward<A>(args)...));
    if (!f)
        return R{};
    return f(std::forward<A>(args)...);
}

void ConsumeChatClick()
{
    MouseLButtonPush = false;
    MouseUpdateTime = 0;
    MouseUpdateTimeMax = 6;
    PlayBuffer(static_cast<ESound>(kClickSound));
}

/// Clicks on the classic chat input's line and whisper buttons.
void ChatInputButtons()
{
    if (!MouseLButtonPush || MouseY < kChatButtonTop || MouseY > kChatButtonBottom || g_iChatInputType != 0)
        return;
    if (MouseX >= 186 && MouseX <= 375) {
        InputIndex = 0;
    } else if (MouseX >= 376 && MouseX <= 433) {
        InputIndex = 1;
    } else if (MouseX >= 434 && MouseX <= 453) {
        WhisperEnable = !WhisperEnable;
    } else {
        return;
    }
    ConsumeChatClick();
}

void Draw(const InterfaceQuad& quad)
{
    RenderColorQuadARGB(quad.x, quad.y, quad.width, quad.height, quad.color);
}

void RestoreBlend(std::int32_t type)
{
    switch (type) {
    case 1: EnableLightMap(); break;
    case 2: EnableAlphaTest(); break;
    case 3: EnableAlphaBlend(); break;
    case 4: EnableAlphaBlendMinus(); break;
    case 5: EnableAlphaBlend2(); break;
    default: DisableAlphaBlend(); break;
    }
}

void StepSelectModel(std::span<const bool> inUse, int step)
{
    for (int distance = 1; distance <= 19; ++distance) {
        const int model = SelectModel + step * distance;
        if (model >= 0 && static_cast<std::size_t>(model) < inUse.size() && inUse[static_cast<std::size_t>(model)]) {
            SelectModel = model;
            return;
        }
    }
}

}  // namespace

LegacyInterfaceServices& GetLegacyInterfaceServices()
{
    static LegacyInterfaceServices services;
    return services;
}

void MoveInterface()
{
    const LegacyInterfaceServices& s = GetLegacyInterfaceServices();
    if (Call(s.isDirection))
        return;
    if (s.siegeSkillSlot && s.heroSkillSlot) {
        if (int* slot = s.heroSkillSlot())
            SiegeSkillSwitch(Core::Input::IsKeyDown(kShiftKey), s.siegeSkillSlot(), *slot);
    }
    if (s.macroKeys)
        s.macroKeys();
    if (Call(s.inputEnabled))
        ChatInputButtons();
}

void SiegeSkillSwitch(bool shiftHeld, std::optional<int> siegeSlot, int& skillSlot)
{
    if (!siegeSlot)
        return;
    if (shiftHeld) {
        if (g_rememberedSkillSlot == kNoRememberedSlot)
            g_rememberedSkillSlot = skillSlot;
        skillSlot = *siegeSlot;
    } else if (g_rememberedSkillSlot != kNoRememberedSlot) {
        skillSlot = g_rememberedSkillSlot;
        g_rememberedSkillSlot = kNoRememberedSlot;
    }
}

void ResetSiegeSkillSwitch()
{
    g_rememberedSkillSlot = kNoRememberedSlot;
}

void RenderInterface(bool)
{
    const LegacyInterfaceServices& s = GetLegacyInterfaceServices();
    CUIRenderText::GetInstance().SetTextColor(255, 255, 255, 255);
    if (Call(s.nameWindowRecordsOverlays)) {
        if (s.renderMapName)
            s.renderMapName();
        return;
    }
    RenderPartyHP();
    if (s.renderCastleBuildTimes)
        s.renderCastleBuildTimes();
    if (s.renderMapName)
        s.renderMapName();
    if (s.renderRevuzuz3rdInterface)
        s.renderRevuzuz3rdInterface();
}

PartyBar PartyBarAt(int screenX, int screenY, int tenths, int mouseX, int mouseY)
{
    PartyBar bar;
    const int x = screenX - 19;
    const int y = screenY;
    bar.hovered = mouseX >= x && mouseX < x + 38 && mouseY >= y - 2 && mouseY <= y + 5;
    bar.textX = x;
    bar.textY = y - 6;
    std::swprintf(bar.text, std::size(bar.text), L"HP : %d0%%", tenths);
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    bar.quads[0] = {fx + 1, fy + 1, 42, 5, 0x80000000u};
    bar.quads[1] = {fx, fy, 42, 5, 0xFF330000u};
    bar.quads[2] = {fx + 2, fy + 2, 38, 1, 0xFF320A00u};
    bar.quadCount = 3;
    const int cells = tenths < 0 ? 0 : (tenths > 10 ? 10 : tenths);
    for (int i = 0; i < cells; ++i)
        bar.quads[static_cast<std::size_t>(bar.quadCount++)] = {fx + 2 + 4.0f * static_cast<float>(i), fy + 2, 3, 2,
                                                                0xFFFA0A00u};
    return bar;
}

void RenderPartyHP()
{
    if (PartyNumber <= 0)
        return;
    const LegacyInterfaceServices& s = GetLegacyInterfaceServices();
    const int members = PartyNumber < kMaxPartyMembers ? PartyNumber : kMaxPartyMembers;
    for (int i = 0; i < members; ++i) {
        const PARTY_t& member = Party[i];
        int screenX = 0;
        int screenY = 0;
        if (member.CharacterIndex < 0 || !Call(s.partyMemberScreenPoint, member.CharacterIndex, screenX, screenY))
            continue;
        const PartyBar bar = PartyBarAt(screenX, screenY, member.LifeLevel, MouseX, MouseY);
        if (bar.hovered) {
            CUIRenderText::GetInstance().SetTextColor(255, 230, 210, 255);
            CUIRenderText::GetInstance().RenderText(bar.textX, bar.textY, bar.text);
        }
        EnableAlphaTest();
        Draw(bar.quads[0]);
        EnableAlphaBlend();
        for (int q = 1; q < bar.quadCount; ++q)
            Draw(bar.quads[static_cast<std::size_t>(q)]);
    }
    DisableAlphaBlend();
}

std::array<InterfaceQuad, 4> BarQuads(float x, float y, float width, float height, float fill, bool red,
                                      bool keepOnScreen)
{
    if (keepOnScreen) {
        if (x < 0)
            x = 0;
        if (y < 0)
            y = 0;
        if (x + width + 4 > kScreenWidth)
            x = kScreenWidth - (width + 5);
        if (y + height + 4 > kBarBottomLimit)
            y = kBarBottomLimit - (height + 5);
    }
    const std::uint32_t frame = red ? 0xFF330000u : 0xFF003333u;
    const std::uint32_t track = red ? 0xFF320A00u : 0xFF003232u;
    const std::uint32_t filled = red ? 0xFFC83200u : 0xFF00C832u;
    return {InterfaceQuad{x + 1, y + 1, width + 4, height + 4, 0x80000000u},
            InterfaceQuad{x, y, width + 4, height + 4, frame}, InterfaceQuad{x + 2, y + 2, width, height, track},
            InterfaceQuad{x + 2, y + 2, fill, height, filled}};
}

void RenderBar(float x, float y, float width, float height, float fill, bool red, bool keepOnScreen)
{
    const auto quads = BarQuads(x, y, width, height, fill, red, keepOnScreen);
    Draw(quads[0]);
    EnableAlphaBlend();
    for (std::size_t i = 1; i < quads.size(); ++i)
        Draw(quads[i]);
    DisableAlphaBlend();
}

void RenderTipText(int x, int y, const wchar_t* text)
{
    if (text == nullptr)
        return;
    const std::int32_t blend = AlphaBlendType;
    auto& renderText = CUIRenderText::GetInstance();
    const tagSIZE size = renderText.MeasureText(text, static_cast<int>(std::wcslen(text)));
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto w = static_cast<float>(size.cx);
    const auto h = static_cast<float>(size.cy);
    EnableAlphaTest();
    RenderColorQuadARGB(fx - 2, fy - 3, w + 4, 1, 0xFF000000u);
    RenderColorQuadARGB(fx - 2, fy + h, w + 4, 1, 0xFF000000u);
    RenderColorQuadARGB(fx - 2, fy - 3, 1, h + 4, 0xFF000000u);
    RenderColorQuadARGB(fx + w + 1, fy - 3, 1, h + 4, 0xFF000000u);
    RenderColorQuadARGB(fx - 1, fy - 2, w + 2, h + 2, 0xCC000000u);
    renderText.SetTextColor(255, 255, 255, 255);
    renderText.SetBgColor(0, 0, 0, 0);
    renderText.RenderText(x, y, text);
    RestoreBlend(blend);
}

void MoveBattleSoccerGoalEffect()
{
    if (g_iGoalEffect == 0)
        return;
    if (CharactersClient != nullptr)
        for (int i = 0; i < kMaxCharactersClient; ++i)
            MoveBattleSoccerEffect(&CharactersClient[i]);
    g_iGoalEffect = 0;
}

void MoveBattleSoccerEffect(CHARACTER* character)
{
    const LegacyInterfaceServices& s = GetLegacyInterfaceServices();
    if (character == nullptr || !character->Object.Live || g_iGoalEffect == 0 ||
        Call(s.warTeamOf, *character) != g_iGoalEffect || !s.createGoalJoint)
        return;
    const float* origin = character->Object.Position;
    for (int i = 0; i < kGoalJoints; ++i) {
        const double radians = static_cast<double>(i) * 10.0 * 3.14159265358979323846 / 180.0;
        const float position[3] = {origin[0] + kGoalRadius * static_cast<float>(std::cos(radians)),
                                   origin[1] + kGoalRadius * static_cast<float>(std::sin(radians)), origin[2]};
        s.createGoalJoint(*character, position);
    }
}

std::uint8_t GetDestValue(int x1, int y1, int x2, int y2)
{
    auto nibble = [](int delta) {
        if (delta > 7)
            delta = 7;
        return delta < -8 ? 0 : delta + 8;
    };
    return static_cast<std::uint8_t>(nibble(x2 - x1) * 16 + nibble(y2 - y1));
}

void CloseNPCGMWindow()
{
    const LegacyInterfaceServices& s = GetLegacyInterfaceServices();
    if (Call(s.isGmWindowOpen) && s.closeGmWindow)
        s.closeGmWindow();
}

void BackSelectModel(std::span<const bool> inUse)
{
    StepSelectModel(inUse, -1);
}

void ForwardSelectModel(std::span<const bool> inUse)
{
    StepSelectModel(inUse, 1);
}

std::wstring DisplayedInputText(int line)
{
    if (line < 0 || line >= kInputLines)
        return {};
    std::wstring text(InputText[line]);
    const std::uint8_t mode = InputTextHide[line];
    for (std::size_t i = 0; i < text.size(); ++i)
        if (mode == 1 || (mode == 2 && i >= 7))
            text[i] = L'*';
    return text;
}

std::wstring InputCaretText(int line)
{
    if (line >= 0 && line < kInputLines && InputTextHide[line] != 0)
        return L"**";
    if (line >= 0 && line < kInputLines && InputTextIME[line][0] != L'\0')
        return InputTextIME[line];
    return L"_";
}

void RenderInputText(int x, int y, int line, int)
{
    if (g_iChatInputType != 0 || line < 0 || line >= kInputLines)
        return;
    auto& renderText = CUIRenderText::GetInstance();
    const std::wstring text = DisplayedInputText(line);
    renderText.SetTextColor(255, 230, 210, 255);
    renderText.SetBgColor(0, 0, 0, 0);
    renderText.RenderText(x, y, text.c_str(), InputTextWidth, 0, 1);
    if (line != InputIndex)
        return;
    const tagSIZE size = renderText.MeasureText(text.c_str(), static_cast<int>(text.size()));
    const int width = size.cx < InputTextWidth ? size.cx : InputTextWidth;
    Input::IME::SetCompositionWindow(static_cast<float>(x + width), static_cast<float>(y));
    if (InputFrame++ % 2 == 0) {
        const std::wstring caret = InputCaretText(line);
        renderText.RenderText(x + width, y, caret.c_str());
    }
}

void RenderDebugWindow()
{
    auto& renderText = CUIRenderText::GetInstance();
    renderText.SetFont(g_hFont);
    renderText.SetTextColor(255, 255, 255, 255);
    renderText.SetBgColor(0, 0, 0, 255);
    const std::uint32_t now = GetTickCount();
    if (now - OldTime >= 1000) {
        TotalPacketSize = 0;
        OldTime = now;
    }
}

int DebugByteX(const std::uint8_t* line, int index)
{
    const bool shifted = line[0] != 0xC2 && line[2] == 0;
    if (shifted && index >= 2)
        return 64 + (index - 2) * 16;
    return index * 16;
}

void RenderDebugText(int y)
{
    auto& renderText = CUIRenderText::GetInstance();
    const int lines = DebugTextCount < kDebugTextSlots ? DebugTextCount : kDebugTextSlots;
    for (int line = 0; line < lines; ++line) {
        const auto& bytes = DebugText[static_cast<std::size_t>(line)];
        const int stored = DebugTextLength[static_cast<std::size_t>(line)];
        const int length = stored < kDebugTextBytes ? stored : kDebugTextBytes;
        for (int i = 0; i < length; ++i) {
            wchar_t pair[8] = {};
            std::swprintf(pair, std::size(pair), L"%0.2x", bytes[static_cast<std::size_t>(i)]);
            renderText.RenderText(DebugByteX(bytes.data(), i), y + line * 12, pair);
        }
    }
}
