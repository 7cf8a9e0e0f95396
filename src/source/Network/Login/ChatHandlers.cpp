#include "Network/Login/ChatHandlers.h"

#include <cwchar>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "I18N/GameTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Network/Login/ChatFrames.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "UI/Chat/Chat.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Hud/Hud.h"
#include "UI/LoginScene/LoginScene.h"

namespace Network::Login {

std::wstring ChatWhisperID;

namespace {

constexpr int kDiagnostics = 2;
constexpr int kCharacterScene = 4;
constexpr int kPlayerKind = 1;
constexpr int kSystemLine = 3;
constexpr std::size_t kWhisperRing = 10;
constexpr std::uint8_t kGuildMaster = 0x80;
constexpr std::size_t kGuildNoticeCharacters = 300;
constexpr wchar_t kGuildMasterNpc[] = L"길드 마스터";

void Call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

bool NamedLike(const CHARACTER& character, const std::wstring& name)
{
    return name == character.Name;
}

// Game masters carry control flag 8 or 32.
bool HasGameMasterFlags(const CHARACTER& character)
{
    return character.GmFlags == 0x08 || character.GmFlags == 0x20;
}

bool IsLiveGameMaster(const std::wstring& speaker)
{
    for (const CHARACTER& character : Engine::Object::CharacterSlots()) {
        if (character.Object.Live && character.Object.Kind == kPlayerKind && NamedLike(character, speaker) &&
            HasGameMasterFlags(character))
            return true;
    }
    return false;
}

bool SpeaksAsGameMaster(const std::wstring& speaker)
{
    for (const CHARACTER& character : Engine::Object::CharacterSlots()) {
        if (NamedLike(character, speaker) && HasGameMasterFlags(character))
            return true;
    }
    return false;
}

const CHARACTER* FindByKey(int key)
{
    for (const CHARACTER& character : Engine::Object::CharacterSlots()) {
        if (character.Object.Live && character.Key == static_cast<std::int16_t>(key))
            return &character;
    }
    return nullptr;
}

}  // namespace

ChatHooks& GetChatHooks()
{
    static ChatHooks hooks;
    return hooks;
}

void ReceiveChat(std::span<const std::uint8_t> frame)
{
    const std::optional<ChatMessage> message = ParseChatMessage(frame);
    if (!message) {
        LogSafeCastSizeMismatch("PCHATING", frame.size(), kChatTextStart);
        return;
    }
    const ClassifiedChat chat = ClassifyChatText(message->text);
    const auto type = static_cast<int>(chat.kind);
    if (chat.gameMasterAnnouncement) {
        if (IsLiveGameMaster(message->speaker)) {
            UI::Chat::AssignChat(message->speaker, chat.text, 0);
            UI::Chat::PostChat(message->speaker, chat.text, type);
        } else {
            UI::Chat::AssignChat(message->speaker, chat.text, 1);
        }
        return;
    }
    if (chat.kind != ChatLineKind::Normal) {
        UI::Chat::PostChat(message->speaker, chat.text, type);
        return;
    }
    const bool gameMaster = SpeaksAsGameMaster(message->speaker);
    UI::Chat::AssignChat(message->speaker, chat.text, 0);
    UI::Chat::PostChat(message->speaker, chat.text,
                       static_cast<int>(gameMaster ? ChatLineKind::GameMaster : ChatLineKind::Normal));
}

void ReceiveChatKey(std::span<const std::uint8_t> frame)
{
    const std::optional<KeyedChat> chat = ParseKeyedChat(frame);
    if (!chat) {
        LogSafeCastSizeMismatch("PCHATING_KEY", frame.size(), kChatKeyTextStart);
        return;
    }
    const CHARACTER* speaker = FindByKey(chat->key);
    if (Hero != nullptr && Hero->GuildStatus == kGuildMaster && speaker != nullptr &&
        std::wcscmp(speaker->Name, kGuildMasterNpc) == 0) {
        Call(GetChatHooks().openGuildCreation);
        return;
    }
    UI::Chat::CreateChat(chat->key, chat->text, 0);
}

void ReceiveChatWhisper(std::span<const std::uint8_t> frame)
{
    const std::optional<ChatMessage> message = ParseChatMessage(frame);
    if (!message) {
        LogSafeCastSizeMismatch("PCHATING_WHISPER", frame.size(), kChatTextStart);
        return;
    }
    if (UI::Chat::IsWhisperBlocked())
        return;
    UI::Chat::Whisper::Register(kWhisperRing, message->speaker);
    Call(GetChatHooks().whisperSound);
    UI::Chat::PostChat(message->speaker, message->text, static_cast<int>(ChatLineKind::Whisper));
}

void ReceiveChatWhisperResult(std::span<const std::uint8_t> frame)
{
    const std::optional<std::uint8_t> result = ParseWhisperResult(frame);
    if (!result) {
        LogSafeCastSizeMismatch("PCHATING_WHISPER_RESULT", frame.size(), kWhisperResultBytes);
        return;
    }
    if (*result == 0)
        UI::Chat::PostChat(ChatWhisperID, I18N::Game::NoUsers, static_cast<int>(ChatLineKind::WhisperFailure), 2);
}

void ReceiveNotice(std::span<const std::uint8_t> frame)
{
    const std::optional<Notice> notice = ParseNotice(frame);
    if (!notice) {
        LogSafeCastSizeMismatch("PNOTICE", frame.size(), kNoticeTextStart);
        return;
    }
    switch (notice->kind) {
    case 0:
        UI::Notices::Add(notice->text);
        break;
    case 1:
        if (SceneFlag == kCharacterScene) {
            UI::LoginScene::AddServerMessage(notice->text);
        } else {
            UI::Chat::PostSystem(notice->text, kSystemLine);
            Call(GetChatHooks().releaseItemUseLock);
        }
        break;
    case 2: {
        std::wstring text = Core::Platform::FormatWide(kGuildNoticeCharacters + 64, I18N::Game::NoticeForGuildMembersS,
                                                       notice->text.c_str());
        if (text.size() > kGuildNoticeCharacters)
            text.resize(kGuildNoticeCharacters);
        UI::Notices::Clear();
        UI::Notices::Add(text);
        UI::Guild::ClearNotices();
        UI::Guild::AddNotice(notice->text);
        break;
    }
    default:
        if (notice->kind >= 10 && notice->kind <= 15 && !notice->text.empty()) {
            UI::Hud::AddSlideNotice(UI::Hud::SlideNotice{notice->slideFirst, notice->slideSecond, notice->text,
                                                         notice->kind - 10, notice->slideSpeedTenths / 10,
                                                         notice->slideColour});
        }
        break;
    }
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x0D [ReceiveNotice(%ls)]", notice->text.c_str());
}

}  // namespace Network::Login
