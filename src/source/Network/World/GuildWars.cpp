#include "Network/World/GuildWars.h"

#include "Engine/Object/CharacterTable.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/Guilds.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Hud/Hud.h"

bool EnableGuildWar = false;
bool EnableSoccer = false;
std::wstring GuildWarName;
int GuildWarIndex = -1;
std::uint8_t HeroSoccerTeam = 0;

namespace Network::World {
namespace {

using namespace Feature;

constexpr unsigned kSoccerScoreWindow = 47;

void AllTeams()
{
    for (int slot = 0; slot < kMaxCharactersClient; ++slot)
        GuildTeam(CharactersClient[slot]);
}

void Notice(const std::wstring& text)
{
    if (const auto& hook = GetFeatureHooks().notice)
        hook(text, 1);
}

void Gesture(int action, int gesture)
{
    if (const auto& hook = GetFeatureHooks().heroGesture)
        hook(action, gesture);
}

void AnswerWar(std::uint8_t accepted)
{
    Send("SendGuildWarResponse " + std::to_string(accepted),
         [accepted](const PacketFunctions_ClientToServer& requests) { requests.SendGuildWarResponse(accepted); });
}

const wchar_t* DeclareResultText(int result)
{
    switch (result) {
    case 0:
    case 3: return I18N::Game::ThatGuildDoesNotExist;
    case 1: return I18N::Game::YouHaveDeclaredAGuildWar;
    case 2: return I18N::Game::TheOpposingGuildMasterIsNotInTheGame;
    case 4: return I18N::Game::YouCanNotDeclareAGuildWarNow;
    case 5: return I18N::Game::OnlyGuildMastersCanDeclareAGuildWar;
    case 6: return I18N::Game::YourRequestForAGuildWarIsRefused;
    default: return nullptr;
    }
}

}  // namespace

void InitGuildWar()
{
    EnableGuildWar = false;
    GuildWarIndex = -1;
    GuildWarName.clear();
    AllTeams();
}

void ReceiveDeclareWarResult(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 4))
        return;
    const int result = frame[3];
    if (const wchar_t* text = DeclareResultText(result))
        Post(text, kErrorLine);
    if (result != 1 && !EnableGuildWar)
        InitGuildWar();
}

void ReceiveDeclareWar(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 12))
        return;
    GuildWarName = Utf8Field(frame, 3, 8);
    UI::Dialogs::ConfirmRequest request;
    request.lines.push_back({Format(127, I18N::Game::SGuildChallengesYou, GuildWarName.c_str()), 0, 0});
    request.lines.push_back(
        {frame[11] == 1 ? I18N::Game::YouHaveBeenChallengedToBattleSoccer : I18N::Game::ToAGuildWar, 0, 0});
    request.showCancel = 1;
    request.onAccept = [] { AnswerWar(1); };
    request.onCancel = [] {
        AnswerWar(0);
        InitGuildWar();
    };
    UI::Dialogs::ShowConfirm(std::move(request));
}

void ReceiveGuildBeginWar(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 13))
        return;
    GuildWarName = Utf8Field(frame, 3, 8);
    EnableGuildWar = true;
    if (frame[11] != 0) {
        Notice(Format(99, I18N::Game::ABattleSoccerHasStartedWithSGuild, GuildWarName.c_str()));
        EnableSoccer = true;
    } else {
        Notice(Format(99, I18N::Game::AGuildWarAgainstSGuildHasStarted, GuildWarName.c_str()));
    }
    HeroSoccerTeam = frame[12];
    const int found = FindGuildName(GuildWarName);
    if (found >= 0) {
        GuildWarIndex = found;
        AllTeams();
    } else if (GuildWarIndex >= 0) {
        AllTeams();
    }
    Gesture(228, 148);
    ShowWindow(kSoccerScoreWindow);
    Trace(L"0x62 [ReceiveGuildBeginWar(%d)]", frame[12]);
}

void ReceiveGuildWarScore(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 5))
        return;
    EnableGuildWar = true;
    GuildWarScore[0] = frame[3];
    GuildWarScore[1] = frame[4];
}

void ReceiveGuildEndWar(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 4))
        return;
    enum class Reaction { None, Victory, Defeat };
    const wchar_t* text = L"";
    Reaction reaction = Reaction::Defeat;
    switch (frame[3]) {
    case 0: text = I18N::Game::YouHaveLostTheGuildWar; break;
    case 1: text = I18N::Game::YouHaveWonTheGuildWar; reaction = Reaction::Victory; break;
    case 2: text = I18N::Game::YouHaveWonTheGuildWarOpposingGuildMasterLeft; reaction = Reaction::Victory; break;
    case 3: text = I18N::Game::YouHaveLostTheGuildWarGuildMasterLeft; break;
    case 4: text = I18N::Game::YouHaveWonTheGuildWarOpposingGuildDisbanded; reaction = Reaction::Victory; break;
    case 5: text = I18N::Game::YouHaveLostTheGuildWarGuildDisbanded; break;
    case 6: text = I18N::Game::Tied; reaction = Reaction::None; break;
    default: break;
    }
    g_wtMatchTimeLeft.seconds = 0;
    Notice(text);
    EnableGuildWar = false;
    EnableSoccer = false;
    GuildWarIndex = -1;
    GuildWarName.clear();
    AllTeams();
    if (reaction == Reaction::Defeat)
        Gesture(201, 137);
    else if (reaction == Reaction::Victory)
        Gesture(207, 141);
    HideWindow(kSoccerScoreWindow);
}

}  // namespace Network::World
