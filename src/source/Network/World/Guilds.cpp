#include "Network/World/Guilds.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "Core/Input/LegacyMouse.h"
#include "Core/Input/LegacyTextInput.h"
#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Packets/GuildRelationship.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/GuildWars.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Guild/GuildMembers.h"
#include "UI/Siege/Siege.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr unsigned kGuildInfoWindow = 6;
constexpr unsigned kGuildCreateWindow = 23;
constexpr int kSiegeMap = 30;
constexpr std::uint8_t kNoGuild = 255;
constexpr int kSearchedMarks = 1999;

CHARACTER& CharacterOfKey(int key)
{
    // A key that is not live lands in the spare record behind the table.
    return CharactersClient[FindCharacterIndex(key & 0x7FFF)];
}

std::wstring GuildText(Frame frame, std::size_t at)
{
    return Utf8Field(frame, at, 8);
}

void AnswerGuildInvitation(std::uint8_t accepted, std::uint16_t key)
{
    Send("SendGuildJoinResponse " + std::to_string(accepted) + " " + std::to_string(key),
         [accepted, key](const PacketFunctions_ClientToServer& requests) {
             requests.SendGuildJoinResponse(accepted, key);
         });
}

void HeroLeavesGuild()
{
    if (Hero != nullptr) {
        Hero->GuildStatus = kNoGuild;
        Hero->GuildRelationship = 0;
    }
    EnableGuildWar = false;
    g_nGuildMemberCount = -1;
    HideWindow(kGuildInfoWindow);
}

const wchar_t* JoinResultText(int code)
{
    switch (code) {
    case 0: return I18N::Game::GuildMasterHasRefusedYourRequestToJoinTheGuild;
    case 1: return I18N::Game::YouHaveJustJoinedTheGuild;
    case 2: return I18N::Game::TheGuildIsFull;
    case 3: return I18N::Game::TheUserHasLeftTheGame;
    case 4: return I18N::Game::TheUserIsNotAGuildMaster;
    case 5: return I18N::Game::YouCannotJoinMoreThanOneGuild;
    case 6: return I18N::Game::TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild;
    case 7: return I18N::Game::ChractersOverLevel6CanJoinAGuild;
    case 161: return I18N::Game::TheGuildMasterHasNotJoinedTheDude;
    case 162: return I18N::Game::TheGuildMasterIsWithADifferentDude;
    case 163: return I18N::Game::YouMustBelongToTheSame;
    default: return nullptr;
    }
}

const wchar_t* CreateResultText(int code)
{
    switch (code) {
    case 0: return I18N::Game::TheGuildNameAlreadyExists;
    case 2: return I18N::Game::GuildNameMustBeAtLeast4Characters;
    case 3: return I18N::Game::YouAreAlreadyInAGuild518;
    case 4: return I18N::Game::NoSpaceAllowedInGuildNames;
    case 5: return I18N::Game::NoSymbolsAllowedInGuildNames;
    case 6: return I18N::Game::ReservedName;
    default: return nullptr;
    }
}

std::array<std::uint8_t, 64> MarkAt(Frame frame, std::size_t at)
{
    return UI::Guild::UnpackMark(std::span<const std::uint8_t, 32>(frame.subspan(at, 32)));
}

}  // namespace

void GuildTeam(CHARACTER& c)
{
    if (!c.Object.Live)
        return;
    c.GuildWarSide = 0;
    if (Hero != nullptr && Hero->GuildMarkIndex != -1 && Hero->GuildMarkIndex == c.GuildMarkIndex)
        c.GuildWarSide = 1;
    if (!EnableGuildWar)
        return;
    if (GuildWarIndex == -1 && !GuildWarName.empty())
        GuildWarIndex = FindGuildName(GuildWarName);
    if (GuildWarIndex >= 0 && GuildWarIndex == c.GuildMarkIndex)
        c.GuildWarSide = 2;
}

int FindGuildName(const std::wstring& name)
{
    for (int i = 0; i < kSearchedMarks; ++i) {
        if (GuildMark[static_cast<std::size_t>(i)].guildName == name)
            return i;
    }
    return -1;
}

void ReceiveGuild(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 5))
        return;
    GuildPlayerKey = Fields::Be16(frame, 3);
    // The answer names the inviter of this dialog, not a later one.
    const auto key = static_cast<std::uint16_t>(GuildPlayerKey);
    UI::Dialogs::ConfirmRequest request;
    request.lines.push_back({CharacterOfKey(key).Name, 0, 0});
    request.lines.push_back({I18N::Game::YouHaveReceivedAnOfferToJoinAGuild, 0, 0});
    request.showCancel = 1;
    request.onAccept = [key] { AnswerGuildInvitation(1, key); };
    request.onCancel = [key] { AnswerGuildInvitation(0, key); };
    UI::Dialogs::ShowConfirm(std::move(request));
}

void ReceiveGuildResult(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 4))
        return;
    if (const wchar_t* text = JoinResultText(frame[3]))
        Post(text, kErrorLine);
}

void ReceiveGuildList(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kHead = 24;
    constexpr std::size_t kEntry = 13;
    if (!Fields::Holds(frame, kHead))
        return;
    const int count = frame[5];
    g_nGuildMemberCount = count;
    const auto score = static_cast<std::int32_t>(Fields::Le32(frame, 8));
    GuildTotalScore = score < 0 ? 0 : score;
    UI::Guild::ResetMembers(GuildText(frame, 13));
    for (int i = 0; i < count && i < kGuildListSize; ++i) {
        const std::size_t at = kHead + kEntry * static_cast<std::size_t>(i);
        if (at + kEntry > frame.size())
            break;
        GUILD_LIST_t& member = GuildList[static_cast<std::size_t>(i)];
        member.Name = Utf8Field(frame, at, 10);
        member.Number = frame[at + 10];
        const std::uint8_t server = frame[at + 11];
        member.Server = (server & 0x80) != 0 ? static_cast<std::uint8_t>(server & 0x7F) : 255;
        member.GuildStatus = frame[at + 12];
        UI::Guild::AddMember(i);
    }
}

void ReceiveGuildLeave(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 4))
        return;
    switch (frame[3]) {
    case 0: Post(I18N::Game::ThePasswordYouHaveEnteredIsIncorrect, kErrorLine); break;
    case 1:
        Post(I18N::Game::YouHaveLeftTheGuild, kErrorLine);
        HeroLeavesGuild();
        break;
    case 2: Post(I18N::Game::OnlyAGuildMasterCanDisbandAGuild, kErrorLine); break;
    case 3: Post(I18N::Game::YouHaveFailedFromTheGuild, kErrorLine); break;
    case 4:
        Post(I18N::Game::TheGuildHasBeenDissolved, kErrorLine);
        if (Hero != nullptr && Hero->GuildMarkIndex >= 0 &&
            Hero->GuildMarkIndex < static_cast<int>(CGuildCache::kRecords)) {
            GuildMark[static_cast<std::size_t>(Hero->GuildMarkIndex)] = GuildMarkRecord{};
            Hero->GuildMarkIndex = -1;
        }
        HeroLeavesGuild();
        break;
    case 5:
        Post(I18N::Game::GuildMemberHasBeenWithdrawn, kErrorLine);
        Send("SendGuildListRequest",
             [](const PacketFunctions_ClientToServer& requests) { requests.SendGuildListRequest(); });
        break;
    default: break;
    }
}

void ReceiveCreateGuildInterface(std::span<const std::uint8_t> /*frame*/)
{
    ShowWindow(kGuildCreateWindow);
}

void ReceiveCreateGuildMasterInterface(std::span<const std::uint8_t> /*frame*/) {}

void ReceiveCreateGuildResult(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 4))
        return;
    const int code = frame[3];
    if (code == 1) {
        InputText[0][0] = L'\0';
        InputLength[0] = 0;
        InputTextMax[0] = 10;
        HideWindow(kGuildCreateWindow);
        MouseUpdateTime = 0;
        MouseUpdateTimeMax = 6;
        return;
    }
    if (const wchar_t* text = CreateResultText(code))
        Post(text, kErrorLine);
}

void ReceiveDeleteGuildViewport(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 5))
        return;
    CHARACTER& c = CharacterOfKey(Fields::Be16(frame, 3));
    c.GuildStatus = kNoGuild;
    c.GuildType = 0;
    c.GuildRelationship = 0;
    c.GuildMarkIndex = -1;
    g_nGuildMemberCount = -1;
    HideWindow(kGuildInfoWindow);
}

void ReceiveGuildIDViewport(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kHead = 5;
    constexpr std::size_t kEntry = 12;
    if (!Fields::Holds(frame, kHead))
        return;
    const int count = frame[4];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kHead + kEntry * static_cast<std::size_t>(i);
        if (at + kEntry > frame.size())
            break;
        const auto guildKey = static_cast<std::int32_t>(Fields::Le32(frame, at));
        CHARACTER& c = CharacterOfKey(Fields::Be16(frame, at + 7));
        c.GuildStatus = frame[at + 4];
        c.GuildType = frame[at + 5];
        c.GuildRelationship = frame[at + 6];
        if (g_GuildCache.IsExistGuildMark(guildKey)) {
            c.GuildMarkIndex = static_cast<std::int16_t>(g_GuildCache.GetGuildMarkIndex(guildKey));
        } else {
            const auto key = static_cast<std::uint32_t>(guildKey);
            Send("SendGuildInfoRequest " + std::to_string(key),
                 [key](const PacketFunctions_ClientToServer& requests) { requests.SendGuildInfoRequest(key); });
            c.GuildMarkIndex = static_cast<std::int16_t>(g_GuildCache.MakeGuildMarkIndex(guildKey));
        }
        GuildTeam(c);
        if (gMapManager.WorldActive == kSiegeMap)
            UI::Siege::EnsureLocalPlayerMiniMap();
    }
}

void ReceiveGuildInfo(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 57))
        return;
    g_GuildCache.SetGuildMark(static_cast<std::int32_t>(Fields::Le32(frame, 4)),
                              std::span<const std::uint8_t, 8>(frame.subspan(9, 8)),
                              std::span<const std::uint8_t, 8>(frame.subspan(17, 8)),
                              std::span<const std::uint8_t, 32>(frame.subspan(25, 32)));
}

void ReceiveUnionViewportNotify(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kHead = 5;
    constexpr std::size_t kEntry = 20;
    if (!Fields::Holds(frame, kHead))
        return;
    const int count = frame[4];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kHead + kEntry * static_cast<std::size_t>(i);
        if (at + kEntry > frame.size())
            break;
        const int record = g_GuildCache.GetGuildMarkIndex(static_cast<std::int32_t>(Fields::Le32(frame, at + 4)));
        if (record >= 0)
            GuildMark[static_cast<std::size_t>(record)].unionName = GuildText(frame, at + 9);
        CharacterOfKey(Fields::Be16(frame, at)).GuildRelationship = frame[at + 8];
    }
}

void ReceiveGuildAssign(std::span<const std::uint8_t> frame)
{
    if (!Fields::Holds(frame, 5))
        return;
    const int kind = frame[3];
    const wchar_t* text = L"Invalid GuildAssign";
    switch (frame[4]) {
    case 1:
        if (kind == 1)
            text = I18N::Game::Appointed;
        else if (kind == 2)
            text = I18N::Game::Changed;
        else if (kind == 3)
            text = I18N::Game::Cancelled;
        break;
    case 16: text = I18N::Game::ThatGuildDoesNotExist; break;
    case 17: text = I18N::Game::NoAuthorization; break;
    case 18: text = I18N::Game::CanNoLongerBeAppointed; break;
    case 19: text = I18N::Game::WrongAppointment; break;
    default: break;
    }
    Post(text, kSystemLine);
}

void ReceiveGuildRelationShip(std::span<const std::uint8_t> frame)
{
    const auto parsed = Network::Packets::ParseGuildRelationshipRequest(frame);
    if (!parsed) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: Invalid E5 guild relationship request packet dropped ({} bytes)",
                           frame.size());
        return;
    }
    UI::Guild::ShowRelationshipRequest(parsed->type, parsed->request, parsed->senderKey);
}

void ReceiveGuildRelationShipResult(std::span<const std::uint8_t> frame)
{
    const auto parsed = Network::Packets::ParseGuildRelationshipResult(frame);
    if (!parsed) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: Invalid E6 guild relationship result packet dropped ({} bytes)",
                           frame.size());
        return;
    }
    const auto text = UI::Guild::RelationshipResultText(parsed->type, parsed->request, parsed->result, parsed->key);
    if (!text) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"),
                           "NET: E6 guild relationship result with unknown codes ignored (type {}, request {}, result "
                           "0x{:02X})",
                           parsed->type, parsed->request, parsed->result);
        return;
    }
    Post(*text, kSystemLine);
    const bool forHero = Hero != nullptr && (parsed->key & 0x7FFF) == (static_cast<int>(Hero->Key) & 0x7FFF);
    if (forHero && parsed->result == 1 && parsed->type == 1 && parsed->request == 2 && Hero->GuildMarkIndex >= 0 &&
        Hero->GuildMarkIndex < static_cast<int>(CGuildCache::kRecords))
        GuildMark[static_cast<std::size_t>(Hero->GuildMarkIndex)].unionName.clear();
}

void ReceiveUnionList(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kHead = 8;
    constexpr std::size_t kEntry = 41;
    if (!Fields::Holds(frame, kHead))
        return;
    UI::Guild::ClearAllianceGuilds();
    if (frame[5] != 1)
        return;
    const int count = frame[4];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kHead + kEntry * static_cast<std::size_t>(i);
        if (at + kEntry > frame.size())
            break;
        UI::Guild::AddAllianceGuild(MarkAt(frame, at + 1), GuildText(frame, at + 33), frame[at]);
    }
}

void ReceiveBanUnionGuildResult(std::span<const std::uint8_t> frame)
{
    const auto parsed = Network::Packets::ParseRemoveAllianceGuildResult(frame);
    if (!parsed) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"),
                           "NET: Invalid EB 01 remove-alliance-guild result packet dropped ({} bytes)", frame.size());
        return;
    }
    if (parsed->result != 1) {
        Post(I18N::Game::Failed, kSystemLine);
        return;
    }
    if (UI::Guild::AllianceGuildCount() > 2) {
        Send("SendRequestAllianceList",
             [](const PacketFunctions_ClientToServer& requests) { requests.SendRequestAllianceList(); });
    }
    UI::Guild::ClearAllianceGuilds();
}

}  // namespace Network::World
