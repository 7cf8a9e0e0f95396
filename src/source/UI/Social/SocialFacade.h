#pragma once
// The social facade the friend packets hand their values to: the friend
// list, the letter list and cached letter bodies, the chat room requests
// and the friend window's notices.
//
// Least form: the friend, letter and chat room windows do not take these
// yet, so the facade keeps what it is handed in `State()`, where the
// windows (and tests) read it. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The mailbox capacity from the last friend list.
extern int g_iMaxLetterCount;

namespace UI::Social {

struct FriendEntry {
    std::wstring name;
    std::uint8_t state = 0;
};

struct LetterSummary {
    std::uint32_t index = 0;
    std::wstring sender;
    std::wstring subject;
    std::wstring date;
    std::wstring time;
};

struct LetterBody {
    std::uint32_t index = 0;
    std::wstring text;
    std::uint8_t characterClass = 0;  ///< the client's class numbering
    std::array<std::uint8_t, 25> equipment{};
    std::int32_t animation = 0;
    float angle = 0.0f;  ///< degrees
    float zoom = 0.0f;
};

struct ChatRoomTicket {
    std::wstring address;
    std::int32_t room = 0;
    std::uint32_t ticket = 0;
};

enum class ChatRoomArrival : std::uint8_t { Requested = 0, Reconnect = 1, Invited = 2 };
enum class ChatInviteOutcome : std::uint8_t { Offline = 0, Invited = 1, LimitReached = 2 };

struct ListedLetter {
    LetterSummary summary;
    bool read = false;
};

struct OpenedChatRoom {
    std::wstring name;
    int arrival = 0;
    ChatRoomTicket ticket;
};

/// What the facade was handed.
struct SocialState {
    std::vector<FriendEntry> friends;
    std::vector<ListedLetter> letters;
    std::map<std::uint32_t, LetterBody> bodies;
    std::vector<std::wstring> notices;
    std::vector<std::wstring> friendRequests;  ///< the requesters' names
    std::vector<std::uint32_t> lettersSent;    ///< window ids
    std::vector<std::uint32_t> letterFailures;
    std::vector<OpenedChatRoom> chatRooms;
    std::vector<std::wstring> endedRequests;
    std::vector<std::pair<std::uint32_t, int>> invites;  ///< window id, outcome
    std::vector<std::pair<std::wstring, bool>> roomLocks;
    int newMailAlerts = 0;
    bool friendServiceLost = false;
};

[[nodiscard]] SocialState& State();
/// Empties the kept state: for tests and a new session.
void ClearState();

void ReplaceFriendList(std::vector<FriendEntry> friends);
void FriendAdded(const std::wstring& name, std::uint8_t state);
void FriendRemoved(const std::wstring& name);
void FriendStateChanged(const std::wstring& name, std::uint8_t state, bool lock);
void FriendServerLost(std::uint8_t state);
void ShowFriendRequest(const std::wstring& text, const std::wstring& name);
void ShowNotice(const std::wstring& text);
void LetterSent(std::uint32_t windowId);
void LetterSendFailed(std::uint32_t windowId, const std::wstring& text);
void LetterListed(const LetterSummary& letter, bool read);
void NewLetterArrived(const LetterSummary& letter);
[[nodiscard]] int LetterCount();
void LetterDeleted(std::uint32_t index);
void LetterBodyReceived(const LetterBody& body);
void ChatRoomOpened(const std::wstring& name, ChatRoomArrival arrival, const ChatRoomTicket& ticket);
void EndChatRoomRequest(const std::wstring& name);
void ChatRoomRefused(const std::wstring& name, const std::wstring& text);
void ChatInviteAnswered(std::uint32_t windowId, ChatInviteOutcome outcome);

}  // namespace UI::Social
