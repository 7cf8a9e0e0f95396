#include "Network/World/Quests.h"

#include <array>
#include <vector>

#include "Audio/DSPlaySound.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Gameplay/Quests/QuestState.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Npc/NpcDialogue.h"
#include "UI/Quest/QuestProgress.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr unsigned kNpcQuestWindow = 5;
constexpr unsigned kQuestProgressWindow = 70;
constexpr unsigned kQuestProgressByEtcWindow = 71;
constexpr int kChangeUpSound = 102;  // SOUND_CHANGE_UP
constexpr std::size_t kRecordBytes = CQuestMng::kRecordBytes;

/// The whole quest indices of a list whose count says `count`.
std::vector<std::uint32_t> Indices(Frame frame, std::size_t at, std::size_t count)
{
    const std::size_t whole = frame.size() > at ? (frame.size() - at) / 4 : 0;
    if (count > whole)
        count = whole;
    std::vector<std::uint32_t> indices;
    indices.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        indices.push_back(Fields::Le32(frame, at + 4 * i));
    return indices;
}

void Request(Render::EffectPools::RequestKind kind, std::string_view symbol, const OBJECT& at, int subType,
             float scale, float raise = 0.0f)
{
    Render::EffectPools::EffectRequest request;
    request.kind = kind;
    request.symbol = symbol;
    request.owner = &at;
    request.subType = subType;
    request.scale = scale;
    for (int i = 0; i < 3; ++i)
        request.position[i] = at.Position[i];
    request.position[2] += raise;
    Render::EffectPools::Request(request);
}

void FlareBurst(CHARACTER& c, bool paired)
{
    using Render::EffectPools::RequestKind;
    for (int i = 0; i < 15; ++i) {
        Request(RequestKind::CreateJoint, "BITMAP_FLARE", c.Object, 0, 40.0f);
        if (paired)
            Request(RequestKind::CreateJoint, "BITMAP_FLARE", c.Object, 10, 40.0f, 200.0f);
    }
    Request(RequestKind::CreateEffect, "BITMAP_MAGIC+1", c.Object, 0, 1.0f);
}

void ChangeClass(CHARACTER& c, std::uint8_t clientClass)
{
    c.Class = clientClass;
    const int skin = Engine::Object::GetSkinModelIndex(clientClass);
    c.Skin = static_cast<std::uint8_t>(skin < 0 ? 0 : skin);
    if (&c == Hero && CharacterAttribute != nullptr)
        CharacterAttribute->Class = clientClass;
}

void ChangeLook(CHARACTER& c, int action)
{
    if (const auto& hook = GetFeatureHooks().changeClass)
        hook(c);
    SetAction(&c.Object, action, false);
    (void)PlayBuffer(static_cast<ESound>(kChangeUpSound), &c.Object);
}

void AddStatPoints(const CHARACTER& c, int value)
{
    if (&c == Hero && CharacterAttribute != nullptr)
        CharacterAttribute->LevelUpPoint += static_cast<std::uint32_t>(value);
}

void ShowQuestWindow()
{
    HideAllWindows();
    ShowWindow(kNpcQuestWindow);
}

}  // namespace

void ReceiveQuestHistory(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveQuestHistory"))
        return;
    const int count = frame[3];
    const std::size_t bytes = count > CSQuest::kQuests ? CSQuest::kStateBytes : static_cast<std::size_t>((count + 3) / 4);
    if (!HoldsOrReport(frame, 4 + bytes, "ReceiveQuestHistory"))
        return;
    g_csQuest.setQuestLists(frame.subspan(4, bytes), count, Hero != nullptr ? Hero->Class : 0);
}

void ReceiveQuestState(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveQuestState"))
        return;
    g_csQuest.setQuestList(frame[3], frame[4]);
    ShowQuestWindow();
}

void ReceiveQuestResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 6, "ReceiveQuestResult"))
        return;
    if (frame[4] != 0)
        return;
    g_csQuest.setQuestList(frame[3], frame[5]);
    ShowQuestWindow();
}

void ReceiveQuestPrize(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 7, "ReceiveQuestPrize"))
        return;
    const int slot = FindCharacterIndex(Fields::Be16(frame, 3) & 0x7FFF);
    if (slot == kNoCharacterSlot)
        return;
    CHARACTER& c = CharactersClient[slot];
    const int kind = frame[5];
    const int value = frame[6];
    const std::uint8_t newClass = Engine::Object::ChangeServerClassTypeToClientClassType(value >> 3);
    switch (kind) {
    case 200:
        AddStatPoints(c, value);
        FlareBurst(c, false);
        (void)PlayBuffer(static_cast<ESound>(kChangeUpSound), &c.Object);
        break;
    case 201:
        if (Engine::Object::GetStepClass(newClass) != 2)
            return;
        ChangeClass(c, newClass);
        FlareBurst(c, true);
        ChangeLook(c, 218);
        break;
    case 202:
        AddStatPoints(c, value);
        FlareBurst(c, true);
        ChangeLook(c, 218);
        break;
    case 203:
        FlareBurst(c, true);
        ChangeLook(c, 218);
        break;
    case 204: {
        if (Engine::Object::GetStepClass(newClass) != 3)
            return;
        ChangeClass(c, newClass);
        using Render::EffectPools::RequestKind;
        Request(RequestKind::CreateEffect, "MODEL_CHANGE_UP_EFF", c.Object, 0, 1.0f);
        Request(RequestKind::CreateEffect, "MODEL_CHANGE_UP_NASA", c.Object, 0, 1.0f);
        Request(RequestKind::CreateEffect, "MODEL_CHANGE_UP_CYLINDER", c.Object, 0, 1.0f);
        Request(RequestKind::CreateEffect, "MODEL_INFINITY_ARROW3", c.Object, 1, 1.0f);
        ChangeLook(c, 245);
        break;
    }
    default: break;
    }
}

void ReceiveQuestMonKillInfo(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 40, "ReceiveQuestMonKillInfo"))
        return;
    std::array<std::int32_t, 8> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = static_cast<std::int32_t>(Fields::Le32(frame, 8 + 4 * i));
    g_csQuest.SetKillMobInfo(pairs);
}

void ReceiveQuestByEtcEPList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveQuestByEtcEPList"))
        return;
    const auto indices = Indices(frame, 8, Fields::Le16(frame, 6));
    g_QuestMng.SetQuestIndexByEtcList(indices);
}

void ReceiveQuestByNPCEPList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveQuestByNPCEPList"))
        return;
    UI::Npc::ShowQuestList(Indices(frame, 8, Fields::Le16(frame, 6)));
}

void ReceiveQuestQSSelSentence(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveQuestQSSelSentence"))
        return;
    g_QuestMng.SetCurQuestProgress(Fields::Le32(frame, 4));
}

void ReceiveQuestQSRequestReward(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kRecordBytes, "ReceiveQuestQSRequestReward"))
        return;
    const std::uint32_t quest = Fields::Le32(frame, 8);
    (void)g_QuestMng.SetQuestRequestReward(frame);
    g_QuestMng.SetCurQuestProgress(quest);
    g_QuestMng.SetEPRequestRewardState(quest, true);
}

void ReceiveQuestCompleteResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 9, "ReceiveQuestCompleteResult"))
        return;
    const std::uint32_t quest = Fields::Le32(frame, 4);
    switch (frame[8]) {
    case 1:
        if (WindowVisible(kQuestProgressWindow))
            HideWindow(kQuestProgressWindow);
        if (WindowVisible(kQuestProgressByEtcWindow))
            HideWindow(kQuestProgressByEtcWindow);
        g_QuestMng.SetEPRequestRewardState(quest, false);
        g_QuestMng.RemoveCurQuestIndexList(quest);
        break;
    case 2:
        UI::Quest::DisableCompleteButton();
        Post(I18N::Game::YouHaveReachedYourZudLimit, kErrorLine);
        break;
    case 3:
        UI::Quest::DisableCompleteButton();
        Post(I18N::Game::InventoryIsFull, kErrorLine);
        Post(I18N::Game::TheSameItemThatYouWantToTrade, kErrorLine);
        break;
    default: break;
    }
}

void ReceiveQuestGiveUp(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveQuestGiveUp"))
        return;
    g_QuestMng.RemoveCurQuestIndexList(Fields::Le32(frame, 4));
}

void ReceiveProgressQuestList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveProgressQuestList"))
        return;
    const auto indices = Indices(frame, 5, frame[4]);
    g_QuestMng.SetCurQuestIndexList(indices);
}

void ReceiveProgressQuestRequestReward(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kRecordBytes, "ReceiveProgressQuestRequestReward"))
        return;
    const std::uint32_t quest = Fields::Le32(frame, 8);
    (void)g_QuestMng.SetQuestRequestReward(frame);
    g_QuestMng.SetEPRequestRewardState(quest, true);
    UI::Quest::RefreshSelectedQuestReward();
}

void ReceiveProgressQuestListReady(std::span<const std::uint8_t> /*frame*/)
{
    g_QuestMng.SetQuestIndexByEtcList({});
    Send("SendActiveQuestListRequest",
         [](const PacketFunctions_ClientToServer& requests) { requests.SendActiveQuestListRequest(); });
    Send("SendEventQuestStateListRequest",
         [](const PacketFunctions_ClientToServer& requests) { requests.SendEventQuestStateListRequest(); });
}

void ReceiveReward(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveReward"))
        return;
    if (frame[4] <= 6)
        UI::Npc::DudeRewardAnswered(frame[4]);
}

void ReceiveNPCDlgUIStart(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 12, "ReceiveNPCDlgUIStart"))
        return;
    if (UI::Npc::IsDialogueOpen())
        return;
    g_QuestMng.SetNPC(Fields::Le16(frame, 4));
    UI::Npc::OpenDialogue(Fields::Le32(frame, 8));
}

}  // namespace Network::World
